#pragma once

#include <QString>

// The window's run-time flags that the editing rules read and set.
struct EditingState {
    QString ModeText = QStringLiteral("0");  // the edit mode: "0" Normal, "1" Chicken
    bool WindowReady = false;                // true once start-up has loaded the stored file
    int LoadingFlag = 0;                     // 1 while a load or a mode change puts values in
};

#pragma once

#include <QByteArray>
#include <QString>

#include "rules/window/EditingState.h"
#include "savedata/SaveData.h"

// The file the window shows: its path and what the last successful load read from it.
struct LoadedSave {
    QString SavePath;         // empty when no file is chosen
    SaveData LoadedSaveData;  // the write goes out against it
    SaveOptions LoadedSaveOptions;
    QByteArray LoadedSaveImage;  // the bytes that load read, to tell a change by the game
    int LoadsStarted = 0;        // how many loads have begun, whatever their outcome
};

// All run-time state of the main window, private to it and handed to its load and write flows:
// the editing flags (which the rules take on their own) and the file shown.
struct WindowState : EditingState, LoadedSave {};

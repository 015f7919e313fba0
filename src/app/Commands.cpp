/*
 * Joins the window's buttons, menu action and file drop signal to the functions that load, write
 * and open save files.
 */
#include "app/Commands.h"

#include <QAction>
#include <QPushButton>

#include "app/OpenSaveFile.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/WriteSaveFile.h"
#include "ui/frmMain.h"

void ConnectCommands(frmMain& w) {
    // Captured by value in each handler and also passed as context object, so the connections end
    // when the window is destroyed.
    frmMain* window = &w;
    QObject::connect(w.cmdRead, &QPushButton::clicked, window, [window] { LoadSaveFile(*window); });
    QObject::connect(w.cmdUpdate, &QPushButton::clicked, window,
                     [window] { WriteSaveFile(*window); });
    QObject::connect(w.menus.open, &QAction::triggered, window,
                     [window] { OpenSaveFile(*window); });
    QObject::connect(window, &frmMain::SaveFileDropped, window,
                     [window](const QString& path) { OpenChosenSaveFile(*window, path); });
}

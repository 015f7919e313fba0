#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/StartUp.h"
#include "core/savedata/SaveFile.h"
#include "gui/window/frmMain.h"
#include "support/RecordingPrompts.h"
#include "support/RichSave.h"
#include "support/WindowProbe.h"

// A started window with the rich save loaded, its settings and save in a temporary folder; not
// shown, so that what is measured is the window's own work.
struct LoadedWindow {
    QTemporaryDir folder;
    RecordingPrompts prompts;
    std::unique_ptr<frmMain> window =
        std::make_unique<frmMain>(&prompts, folder.filePath(QStringLiteral("navarune.ini")));

    LoadedWindow() {
        const QString save = folder.filePath(QStringLiteral("SAVEDATA.CDS"));
        WriteFileBytes(save, RichSaveImage());
        StartMainWindow(*window, save);
        frmMainProbe::FinishBuilding(*window);  // as it is once on screen
    }
    int messages() const { return static_cast<int>(prompts.messages.size()); }
    OpenSave& save() { return Save(*window); }
    MainWindowControls& controls() { return frmMainProbe::Controls(*window); }
    WindowState& state() { return State(*window); }
};

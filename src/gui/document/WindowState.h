#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/savedata/SaveData.h"
#include "core/savedata/SaveDocument.h"
#include "gui/rules/EditingState.h"

// What a write would store: the window's values gathered onto the last load's records.
struct GatheredValues {
    SaveData data;
    SaveOptions options;
    bool operator==(const GatheredValues&) const = default;
};

// The file the window shows: its path and what the last successful load read from it.
struct LoadedSave {
    QString SavePath;  // empty when no file is chosen
    // The last successful load: its bytes (to tell a change by the game), its data and options
    // (the write goes out against them) and the rules for writing over the file; navarune-cli
    // writes through the same document.
    SaveDocument Loaded;
    // The window's values as gathered right after the last successful load (every write ends
    // with one), to tell unwritten edits; none while the window shows no file.
    std::optional<GatheredValues> ShownAfterLoad;
    int LoadsStarted = 0;  // how many loads have begun, whatever their outcome
};

// All run-time state of the main window, private to it and handed to its load and write flows:
// the editing flags (which the rules take on their own), the file shown, and the files opened
// before (newest first), which the settings keep between runs.
struct WindowState : EditingState, LoadedSave {
    QStringList RecentFiles;
};

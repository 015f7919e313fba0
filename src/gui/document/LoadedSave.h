#pragma once

#include <QString>
#include <optional>

#include "core/savedata/SaveData.h"
#include "core/savedata/SaveDocument.h"

// What a write would store: the window's values gathered onto the last load's records.
struct GatheredValues {
    SaveData data;
    SaveOptions options;
    bool operator==(const GatheredValues&) const = default;
};

// The file the window names and what the last successful load read from it, as the open save
// (OpenSave) keeps them.
struct LoadedSave {
    QString SavePath;  // empty when no file is chosen
    // What the last successful load read from the save path: its bytes (to tell a change by the
    // game), its data and options (the write goes out against them) and the rules for writing
    // over the file; navarune-cli writes through the same document. Empty while the window
    // shows no file, so that nothing can be written to a file the window no longer names.
    SaveDocument Loaded;
    // The window's values as gathered right after the last successful load (every write ends
    // with one), to tell unwritten edits; none while the window shows no file.
    std::optional<GatheredValues> ShownAfterLoad;
};

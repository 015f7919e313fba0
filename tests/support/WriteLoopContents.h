#pragma once

#include <QByteArray>

#include "core/savedata/SaveData.h"

// The two contents that the write-loop child stores alternately into a save made by
// SaveImageBuilder(), for the test that kills it mid-write.
struct WriteLoopContents {
    SaveData data;
    SaveOptions options;
};

// The image the child's file starts as.
QByteArray WriteLoopOriginal();

// Contents number which (0 or 1): they differ from each other and from the original in the
// player block, a name, two ship records, the fleet list and the options.
WriteLoopContents WriteLoopContentsFor(int which);

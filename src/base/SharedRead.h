#pragma once

#include <QFile>

// Opens file (its fileName()) for reading without keeping other programs from replacing or
// removing it meanwhile: a writer's rename over a save must not fail because a reader has it
// open. Windows allows that only to files opened for it, other systems always. False, with the
// file's error set, when the file cannot be opened.
bool OpenForSharedReading(QFile& file);

#pragma once

#include <QFile>

// Opens file (its fileName()) for reading without keeping other programs from replacing or
// removing it meanwhile: a writer's rename over a save must not fail because a reader has it
// open. Windows allows that only to files opened for it, other systems always. False, with the
// file's error set, when the file cannot be opened.
bool OpenForSharedReading(QFile& file);

// Waits up to timeoutMilliseconds until no program has the file at path open, which on Windows
// refuses its replacement (another writer checking it, the game reading it). Returns at once on
// other systems, where an open file can be replaced.
void WaitUntilReplaceable(const QString& path, int timeoutMilliseconds);

#pragma once

#include <QString>

class QMimeData;

// The save file a drag carries: the path of its one local file. Empty (the drop is refused)
// when it carries no URL, more than one, or one that is not a local file (a web address, a
// file inside an archive): with several files there is no telling which save was meant.
QString DroppedSaveFile(const QMimeData* mime);

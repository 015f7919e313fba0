/*
 * Opening is plain QFile, and the wait returns at once, ignoring its arguments.
 */
#include "core/base/SharedRead.h"

bool OpenForSharedReading(QFile& file) { return file.open(QIODevice::ReadOnly); }

void WaitUntilReplaceable(const QString&, int) {}

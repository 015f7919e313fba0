#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "savedata/SaveStatus.h"

// Copies of a save file's bytes, kept in a folder beside it before each write:
//
//   .../SAVEDATA.CDS.backup/SAVEDATA.CDS.20261221-093012-123.bak
//
// named after the save and the local date and time to the millisecond, so that the names sort in
// the order the backups were made. Only the newest BackupsKept files of that pattern are kept;
// other files in the folder are never touched.

inline constexpr int BackupsKept = 20;

// "<folder of the save>/<file name>.backup".
QString BackupFolderPath(const QString& savePath);

// The backups of the save, oldest first, as full paths.
QStringList ListBackups(const QString& savePath);

// Writes bytes atomically as a new backup named after now (or, when a backup of that time or a
// later one already exists, a millisecond after the newest, so names stay unique and in order),
// then removes the oldest backups beyond BackupsKept. Ok, or BackupFailed with the reason when
// the folder cannot be made or the file cannot be written; a failed removal of an old backup is
// not an error. fileWritten receives the new backup's path.
SaveResult MakeBackup(const QString& savePath, const QByteArray& bytes,
                      const QDateTime& now = QDateTime::currentDateTime(),
                      QString* fileWritten = nullptr);

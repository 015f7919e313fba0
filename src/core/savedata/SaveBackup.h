#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/base/FileSystem.h"
#include "core/savedata/SaveStatus.h"

// Copies of a save file's bytes, kept in a folder beside it before each write:
//
//   .../SAVEDATA.CDS.backup/SAVEDATA.CDS.20261221-093012-123.bak
//
// named after the save and the local date and time to the millisecond at which the backup was
// made (the next free millisecond when that name is taken). Of the files of that pattern only
// the newest BackupsKept are kept; other files in the folder are never touched. The folder also
// holds the lock of the save's writes, "SAVEDATA.CDS.lock" (WriteLockPath), which is no backup.

inline constexpr int BackupsKept = 20;

// "<folder of the save>/<file name>.backup".
QString BackupFolderPath(const QString& savePath);

// "<backup folder>/<file name>.lock": the file every write of the save holds its lock on
// (SaveFile.h), an empty file that stays for the next write. In the backup folder, so that no
// write makes or removes anything beside the save for its lock.
QString WriteLockPath(const QString& savePath);

// Makes the backup folder when there is none, or checks the one there, with the owner and
// permissions the save's backups get: owner is the save's (OwnershipOf), read by the caller.
// Ok, or BackupFailed with the reason (the name taken by a file, a folder that cannot be made).
// made, when given, receives whether this call made the folder.
SaveResult PrepareBackupFolder(const QString& savePath, const FileOwnership& owner,
                               bool* made = nullptr);

// The backups of the save, oldest first by the time in their names, as full paths.
QStringList ListBackups(const QString& savePath);

// The time in a backup's name (as wall-clock digits, zone-less), invalid when it is none.
QDateTime BackupTime(const QString& backupPath);

// Writes bytes atomically as a new backup named after now. Ok, or BackupFailed with the reason
// when the folder cannot be made or the file cannot be written. fileWritten receives the new
// backup's path. Prunes nothing: see PruneBackups.
SaveResult WriteNewBackup(const QString& savePath, const QByteArray& bytes,
                          const QDateTime& now = QDateTime::currentDateTime(),
                          QString* fileWritten = nullptr);

// As WriteNewBackup, into the backup folder that PrepareBackupFolder made ready, but the backup
// is the save's own file under a second name (a hard link) where the file system allows one and
// the save is still read, the file that read gives (the save's OwnershipOf then, with bytes its
// content): the write that follows gives the save a new file, and the old one then lives on as
// the backup, its bytes not copied. Its data is synced first unless read says it last changed
// long ago (MayBeInMemoryOnly). Where no link can be made, or the save has permission bits a
// backup does not get, the backup is a copy of bytes as WriteNewBackup makes it (its name on
// the disk already: its atomic write synced the folder; a link's only once the caller syncs the
// backup folder).
SaveResult LinkNewBackup(const QString& savePath, const QByteArray& bytes,
                         const FileOwnership& read,
                         const QDateTime& now = QDateTime::currentDateTime(),
                         QString* fileWritten = nullptr);

// Moves the file at file into the backup folder as a new backup named after now (copies it
// there and then removes it where it cannot be moved): bytes that must not be lost, kept where
// the player finds them. Ok, or BackupFailed with the reason, the file then left where it was.
SaveResult KeepAsBackup(const QString& savePath, const QString& file,
                        const QDateTime& now = QDateTime::currentDateTime(),
                        QString* kept = nullptr);

// The backups that are the file itself under another name (its hard links in the backup
// folder): what a write cut off between its linked backup and its commit leaves.
QStringList BackupsThatAre(const QString& savePath, const FileOwnership& file);

// Removes the oldest backups beyond BackupsKept, counting only those named no later than
// newest (the backup just made): a name that lies ahead of it, as a stray far-future name or
// one made before the clock was set back, is neither counted nor removed, so the newest real
// backups are never the ones removed. A failed removal is not an error.
void PruneBackups(const QString& savePath, const QString& newest);

// WriteNewBackup, then PruneBackups.
SaveResult MakeBackup(const QString& savePath, const QByteArray& bytes,
                      const QDateTime& now = QDateTime::currentDateTime(),
                      QString* fileWritten = nullptr);

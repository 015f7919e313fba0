#pragma once

#include <QByteArray>
#include <QString>

#include "core/savedata/SaveData.h"
#include "core/savedata/SaveStatus.h"

struct ReadResult {
    // Ok; an invalid save (IsInvalidSave: YearZero, TooShort, BadRecordIndex), for which data and
    // options are still decoded; or a file that cannot be read (IsUnreadableFile).
    SaveStatus status = SaveStatus::Ok;
    QString detail;  // the system's reason when the file cannot be read
    SaveData data;
    SaveOptions options;
    QByteArray image;  // the bytes as read, to tell later whether the file changed on disk

    bool ok() const { return status == SaveStatus::Ok; }
    QString message() const { return DescribeSaveStatus(status, detail); }
};

// Reads the whole file; a file larger than MaximumSaveFileSize is refused as TooLarge unread.
ReadResult ReadSaveData(const QString& path);

// The whole file at path, but never more than a save can be: a file that grows while it is
// read, or one that has no end, is refused as too large without being read whole. Read sharing
// the file with other programs, so that a writer's rename is never kept waiting.
SaveResult ReadWholeFile(const QString& path, QByteArray& image);

// Reads the file as it is now, stores data and options into its listed bytes and replaces the
// file atomically, keeping its permissions, owner and group. Writes nothing when the file is
// missing, unreadable, read-only, not a regular file, too large or not a save this editor can
// write, when a name cannot be stored, when another write of this program to the file is under
// way (Locked, after waiting two seconds), or when the file has other hard links (HardLinked).
//
// The sequence: the backup folder made or checked → lock (WriteLockPath, in that folder) → read
// → encode → backup of the bytes read into the backup folder (SaveBackup.h; the old file itself
// under a second name where the file system allows it) → temporary file, synced → a last check
// that the file still holds the bytes read (ChangedOnDisk otherwise) → rename, the folder
// synced. A write that fails at any step leaves the file and the backup folder as they were. A
// write cut off between its backup link and its commit leaves that link, which the next write
// takes for its own backup rather than for another name of the file. The oldest backups are not
// pruned here, nor is the backup folder synced: the caller does both with PruneAfterWrite once
// it has told the outcome.
SaveResult WriteSaveData(const QString& path, const SaveData& data, const SaveOptions& options);

// As WriteSaveData, but refuses with ChangedOnDisk, writing nothing and making no backup, when
// the file no longer holds readImage, the bytes the values were read from (ReadResult::image):
// the game saved into it after the editor read it. The other refusals come first, so the caller
// is asked about the change only when the write could otherwise go ahead.
SaveResult WriteSaveDataIfUnchanged(const QString& path, const SaveData& data,
                                    const SaveOptions& options, const QByteArray& readImage);

// Writes the bytes of a backup (ListBackups) over the save by the same sequence: refused unless
// the backup is a save this editor can write (its status then, the backup's path first in the
// detail); the bytes it replaces become a new backup first. A save that is gone is made again
// (with no backup, there being nothing to keep), as long as no file takes its name meanwhile.
// Prunes nothing, as WriteSaveData.
SaveResult RestoreSaveBackup(const QString& savePath, const QString& backupPath);

// After a write that is done (written is its result), removes the oldest backups beyond
// BackupsKept, counting back from the backup it made (PruneBackups). It takes the write's lock,
// so that no other write of this program to the file runs meanwhile; when the lock cannot be had
// within the write's wait, nothing is pruned, and the next write's pruning makes up for it. Kept
// out of the write itself so that nobody waits for it: the window prunes once the player has
// seen its message, navarune-cli once the write's outcome is known. A failed write, or one that
// made no backup, prunes nothing. Then it syncs the backup folder, so that the new backup's
// name is on the disk (see the write sequence's flushes).
void PruneAfterWrite(const QString& path, const SaveResult& written);

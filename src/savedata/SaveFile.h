#pragma once

#include <QByteArray>
#include <QString>

#include "savedata/SaveData.h"
#include "savedata/SaveStatus.h"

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

ReadResult ReadSaveData(const QString& path);

// Reads the file as it is now, stores data and options into its listed bytes and commits the
// result atomically, keeping the file's permissions. Writes nothing when the file is missing,
// unreadable, read-only, not a regular file or not a save this editor can write, or when a name
// cannot be stored; a failed commit leaves the old file whole.
//
// Before the commit the bytes just read are copied into the backup folder beside the file
// (SaveBackup.h); when that copy cannot be made, nothing is written (BackupFailed).
SaveResult WriteSaveData(const QString& path, const SaveData& data, const SaveOptions& options);

// As WriteSaveData, but refuses with ChangedOnDisk, writing nothing and making no backup, when
// the file no longer holds readImage, the bytes the values were read from (ReadResult::image):
// the game saved into it after the editor read it. The other refusals come first, so the caller
// is asked about the change only when the write could otherwise go ahead.
SaveResult WriteSaveDataIfUnchanged(const QString& path, const SaveData& data,
                                    const SaveOptions& options, const QByteArray& readImage);

#include "core/savedata/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"
#include "core/base/SharedRead.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveImage.h"

namespace {

// How long a write waits for another write of this program to the same file to finish.
constexpr int LockWaitMilliseconds = 2000;

SaveResult CheckReadableFile(const QFileInfo& info) {
    if (!info.exists()) return {SaveStatus::Missing};
    if (!info.isFile()) return {SaveStatus::NotRegularFile};
    if (!info.isReadable()) return {SaveStatus::Unreadable};
    if (info.size() > MaximumSaveFileSize) return {SaveStatus::TooLarge};
    return {};
}

// Read-only also by the file's own permission bits (file: its facts as OwnershipOf read them;
// isWritable says what this process may do): an administrator may write past them, but whoever
// marked the file read-only did not mean it to change.
bool IsReadOnly(const QFileInfo& info, const FileOwnership& file) {
    if (!info.isWritable()) return true;
    if (file.known) return (file.mode & 0222) == 0;
    constexpr QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & writeBits);
}

// Every write of this program to a save holds the lock of WriteLockPath while it runs, so that
// two writers cannot both read the old bytes and one lose the other's edit. The lock file lives
// in the backup folder and stays there: made and removed beside the save on every write, it cost
// more than the rest of the lock, and changed the game's own folder twice a write.
SaveResult LockSaveFile(FileLock& lock) {
    switch (lock.lock(LockWaitMilliseconds)) {
        case FileLock::Result::Locked:
            return {};
        case FileLock::Result::Busy:
            return {SaveStatus::Locked, lock.path()};
        case FileLock::Result::CannotCreate:
            break;
        case FileLock::Result::NotALockFile:
            return {SaveStatus::CommitFailed,
                    QStringLiteral("%1: the name of the lock file is taken by %2, which is not a "
                                   "lock file; it was left as it is")
                        .arg(lock.path(), lock.errorString())};
    }
    // A backup folder that takes no lock file takes no backup either.
    return {
        SaveStatus::BackupFailed,
        QStringLiteral("%1: cannot create the lock file: %2").arg(lock.path(), lock.errorString())};
}

// What a write cut off in its commit left beside the file (AtomicFile's temporary files): the
// new bytes it had not yet put in place, the file's former bytes, or a save of another program
// that its commit had found and was swapping back. Each is removed only where its bytes are kept
// already (they are the file's now, or a backup's, or none); anything else becomes a backup, so
// that no save is ever lost to the cleanup. One that cannot be read is left as it is.
void KeepStaleTemporaryFiles(const QString& path, const QByteArray& current) {
    const QStringList stale = StaleTemporaryFiles(path);
    if (stale.isEmpty()) return;
    const QStringList backups = ListBackups(path);
    for (const QString& file : stale) {
        QByteArray bytes;
        if (!ReadWholeFile(file, bytes).ok()) continue;
        bool keptAlready = bytes.isEmpty() || bytes == current;
        for (qsizetype i = 0; !keptAlready && i < backups.size(); ++i) {
            QByteArray backup;
            keptAlready = QFileInfo(backups[i]).size() == bytes.size() &&
                          ReadWholeFile(backups[i], backup).ok() && backup == bytes;
        }
        if (keptAlready)
            QFile::remove(file);
        else
            KeepAsBackup(path, file);
    }
}

// Turns the bytes the file holds now into the bytes to write, or refuses.
using ImageEdit = std::function<SaveResult(QByteArray& image)>;

// The one sequence by which a save is replaced:
//  backup folder made or checked → lock (in it) → read the file as it is now → the edit (validity,
//  names) → changed-since-load check → backup of the bytes just read (a new file) → new file
//  written to a temporary and synced → commit, which puts the new file in place only while the file
//  still holds the bytes just read (AtomicFile::setExpected). Anything that fails after the folder
//  is made ready, the commit included, removes the new backup again (and the folder with its lock
//  when this write made it), so the backup folder is left as it was. The old backups are pruned
//  apart from it, once the caller has told the outcome (PruneAfterWrite).
//
// The flushes, and what a power cut at each point leaves (a crash of the program alone leaves
// the same, or better: what it wrote is in the system's memory and reaches the disk):
//  - the backup's data, only when the old file changed lately (MayBeInMemoryOnly): the game may
//    not have synced its save, and without this the backup could come back empty after the
//    rename made it the only copy of those bytes. A cut before it leaves the old save as it was.
//  - the new file, once (AtomicFile::sync): a cut before the rename leaves the old save, and a
//    temporary file the next write keeps or removes (KeepStaleTemporaryFiles).
//  - the save's folder, after the rename (AtomicFile::commit): the commit is durable once it
//    returns; a cut before it leaves the old save or the new one, each whole, and the backup.
//  - the backup folder, after the outcome has been told (PruneAfterWrite), where the user does
//    not wait for it: a link's name is a change of that folder only. A journalling file system
//    that keeps its changes in order (ext4, XFS) has it on the disk with the save's folder
//    already; on one that does not, a cut between the two may leave the new save without the
//    link, never without a save.
// ownerIfMissing, when given, lets the sequence make the file when there is none (a restore
// after the save was removed): with no bytes to keep there is no backup of them, and the new
// file gets that owner and those permissions, and is made only while no file has the name.
SaveResult ReplaceSaveFile(const QString& path, const QByteArray* readImage, const ImageEdit& edit,
                           const FileOwnership* ownerIfMissing = nullptr) {
    const QFileInfo info(path);
    const bool missing = ownerIfMissing && !info.exists() && !info.isSymLink();
    const FileOwnership before = missing ? *ownerIfMissing : OwnershipOf(path);
    if (!missing) {
        if (SaveResult access = CheckReadableFile(info); !access.ok()) return access;
        if (IsReadOnly(info, before)) return {SaveStatus::ReadOnly};
    }

    bool madeBackupFolder = false;
    if (SaveResult ready = PrepareBackupFolder(path, before, &madeBackupFolder); !ready.ok())
        return ready;
    FileLock lock(WriteLockPath(path), before);
    QString backup;
    const auto failed = [&](SaveResult result) {
        if (!backup.isEmpty()) QFile::remove(backup);
        if (madeBackupFolder) {
            lock.unlockAndRemove();
            QDir().rmdir(BackupFolderPath(path));
        }
        return result;
    };
    if (SaveResult locked = LockSaveFile(lock); !locked.ok()) return failed(locked);

    QByteArray current;
    if (missing) {
        if (QFileInfo::exists(path)) return failed({SaveStatus::ChangedOnDisk});
    } else if (SaveResult read = ReadWholeFile(path, current); !read.ok()) {
        return failed(read);
    }
    KeepStaleTemporaryFiles(path, current);
    QByteArray image = current;  // shares the bytes until the edit changes them
    if (SaveResult edited = edit(image); !edited.ok()) return failed(edited);
    if (readImage && current != *readImage) return failed({SaveStatus::ChangedOnDisk});

    // Replacing the file gives it a new inode: other names of it would keep the old bytes. A
    // name of it among its own backups is this sequence's own link, left by a write cut off
    // before its commit: it is already the backup of these bytes.
    const FileOwnership ownership = OwnershipOf(path);
    QString ownBackup;
    if (ownership.links > 1) {
        const QStringList own = BackupsThatAre(path, ownership);
        if (ownership.links > quint64(own.size()) + 1)
            return failed(
                {SaveStatus::HardLinked, QStringLiteral("%1 names").arg(ownership.links)});
        ownBackup = own.last();
        // Made by a write that was cut off, perhaps a moment ago: flushed as a new link is.
        if (MayBeInMemoryOnly(ownership, QDateTime::currentSecsSinceEpoch()))
            if (const QString reason = SyncDataAt(ownBackup); !reason.isEmpty())
                return failed(
                    {SaveStatus::BackupFailed, ownBackup + QStringLiteral(": ") + reason});
    }

    // The backup holds exactly the bytes this write replaces, read once above: the file itself
    // under a second name where it can be, which the commit leaves as the backup alone.
    if (!missing && ownBackup.isEmpty()) {
        if (SaveResult made =
                LinkNewBackup(path, current, ownership, QDateTime::currentDateTime(), &backup);
            !made.ok())
            return failed(made);
    }

    AtomicFile file(path);
    // Should anything save into the file from here on, it is kept and this write refused.
    if (missing) {
        file.setOwnership(*ownerIfMissing);
        file.setExpectNoFile();
    } else {
        file.setExpected(current);
    }
    if (!file.open()) {
        const SaveStatus status = file.failedStep() == AtomicFile::Step::Ownership
                                      ? SaveStatus::OwnerNotKept
                                      : SaveStatus::CommitFailed;
        return failed({status, file.errorString()});
    }
    if (!file.write(image) || !file.sync())
        return failed({SaveStatus::CommitFailed, file.errorString()});
    if (!file.commit()) {
        if (file.changedOnDisk()) {
            // The one message for a refused change that also says where the other bytes went.
            const QString detail =
                file.errorString() == QLatin1String("the file has changed on disk")
                    ? QString()
                    : file.errorString();
            return failed({SaveStatus::ChangedOnDisk, detail});
        }
        return failed({SaveStatus::CommitFailed, file.errorString()});
    }

    // Pruning waits until the caller has told the outcome (PruneAfterWrite).
    SaveResult done;
    done.backup = backup.isEmpty() ? ownBackup : backup;
    return done;
}

SaveResult WriteSaveImage(const QString& path, const SaveData& data, const SaveOptions& options,
                          const QByteArray* readImage) {
    return ReplaceSaveFile(
        path, readImage, [&](QByteArray& image) { return EncodeSaveImage(image, data, options); });
}

}  // namespace

SaveResult ReadWholeFile(const QString& path, QByteArray& image) {
    QFile file(path);
    if (!OpenForSharedReading(file)) return {SaveStatus::Unreadable, file.errorString()};
    image = file.read(MaximumSaveFileSize + 1);
    if (file.error() != QFileDevice::NoError) return {SaveStatus::Unreadable, file.errorString()};
    if (image.size() > MaximumSaveFileSize) {
        image.clear();
        return {SaveStatus::TooLarge};
    }
    return {};
}

ReadResult ReadSaveData(const QString& path) {
    ReadResult result;
    SaveResult access = CheckReadableFile(QFileInfo(path));
    if (access.ok()) access = ReadWholeFile(path, result.image);
    if (!access.ok()) {
        result.status = access.status;
        result.detail = access.detail;
        // A file too large to be a save is shown as an empty one would be.
        if (access.status == SaveStatus::TooLarge) {
            DecodedSave decoded = DecodeSaveImage(QByteArray());
            result.data = std::move(decoded.data);
            result.options = decoded.options;
        }
        return result;
    }
    DecodedSave decoded = DecodeSaveImage(result.image);
    result.data = std::move(decoded.data);
    result.options = decoded.options;
    result.status = CheckSaveImage(result.image);
    return result;
}

SaveResult WriteSaveData(const QString& path, const SaveData& data, const SaveOptions& options) {
    return WriteSaveImage(path, data, options, nullptr);
}

SaveResult WriteSaveDataIfUnchanged(const QString& path, const SaveData& data,
                                    const SaveOptions& options, const QByteArray& readImage) {
    return WriteSaveImage(path, data, options, &readImage);
}

void PruneAfterWrite(const QString& path, const SaveResult& written) {
    if (!written.ok() || written.backup.isEmpty()) return;
    {
        // The same lock as a write's: no write of this program to the file runs beside the
        // pruning, so that what a write compares and keeps (its stale files, its own link)
        // stays in place.
        FileLock lock(WriteLockPath(path), OwnershipOf(path));
        if (lock.lock(LockWaitMilliseconds) == FileLock::Result::Locked)
            PruneBackups(path, written.backup);
    }
    // The new backup's name, and the pruned ones gone, on the disk. Nothing is left to tell
    // when this fails: the save is written, and its backup is there for as long as the system
    // runs.
    SyncFolder(QFileInfo(written.backup).absolutePath());
}

SaveResult RestoreSaveBackup(const QString& savePath, const QString& backupPath) {
    QByteArray backup;
    const QFileInfo info(backupPath);
    if (SaveResult access = CheckReadableFile(info); !access.ok())
        return {access.status, backupPath};
    if (SaveResult read = ReadWholeFile(backupPath, backup); !read.ok())
        return {
            read.status,
            backupPath + (read.detail.isEmpty() ? QString() : QStringLiteral(": ") + read.detail)};
    if (const SaveStatus valid = CheckSaveImage(backup); valid != SaveStatus::Ok)
        return {valid, backupPath};
    // A save that is gone is made again from its backup, with the backup's owner and
    // permissions, which are the save's as it was backed up.
    const FileOwnership backupOwner = OwnershipOf(backupPath);
    return ReplaceSaveFile(
        savePath, nullptr,
        [&backup](QByteArray& image) {
            image = backup;
            return SaveResult();
        },
        &backupOwner);
}

#include "core/savedata/SaveBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"

namespace {

const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString BackupSuffix = QStringLiteral(".bak");
// How many following milliseconds a new backup may take when its own name is in use.
constexpr int FreeNameTries = 1000;

// Wall-clock digits held as a time without a zone, so that adding a millisecond never meets a
// daylight-saving gap or fold.
QDateTime WallClock(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QString BackupName(const QString& saveName, const QDateTime& wallClock) {
    return saveName + QLatin1Char('.') + wallClock.toString(StampFormat) + BackupSuffix;
}

// "yyyyMMdd-HHmmss-zzz": the stamp's length and where its two dashes are.
constexpr qsizetype StampLength = 19;

int DigitsAt(QStringView text, qsizetype at, qsizetype count) {
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The stamp of a backup name of saveName, read at its fixed place ("<save>.<stamp>.bak"); empty
// when the name is not one of ours, or its stamp is no date and time.
QStringView StampIn(QStringView backupName, QStringView saveName) {
    if (backupName.size() != saveName.size() + 1 + StampLength + BackupSuffix.size() ||
        !backupName.startsWith(saveName) || backupName[saveName.size()] != u'.' ||
        !backupName.endsWith(BackupSuffix))
        return {};
    const QStringView stamp = backupName.mid(saveName.size() + 1, StampLength);
    if (stamp[8] != u'-' || stamp[15] != u'-') return {};
    const int year = DigitsAt(stamp, 0, 4), month = DigitsAt(stamp, 4, 2),
              day = DigitsAt(stamp, 6, 2), hour = DigitsAt(stamp, 9, 2),
              minute = DigitsAt(stamp, 11, 2), second = DigitsAt(stamp, 13, 2),
              milli = DigitsAt(stamp, 16, 3);
    if (milli < 0 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return {};
    return stamp;
}

// The time in a backup name of saveName, or an invalid time when the name is not one of ours.
QDateTime StampOf(const QString& backupName, const QString& saveName) {
    const QStringView stamp = StampIn(backupName, saveName);
    if (stamp.isEmpty()) return {};
    return QDateTime(QDate(DigitsAt(stamp, 0, 4), DigitsAt(stamp, 4, 2), DigitsAt(stamp, 6, 2)),
                     QTime(DigitsAt(stamp, 9, 2), DigitsAt(stamp, 11, 2), DigitsAt(stamp, 13, 2),
                           DigitsAt(stamp, 16, 3)),
                     Qt::UTC);
}

// The backup names in the folder, oldest first: the fixed-width stamps sort as the times do. A
// name that only looks like one (a stamp that is no date) is not ours and is left alone, and so
// is anything that is not a regular file (a pipe would never give its bytes).
QStringList BackupNames(const QDir& folder, const QString& saveName) {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (!StampIn(name, saveName).isEmpty()) names.append(name);
    }
    names.sort();
    return names;
}

// The backups belong to the file a link names, wherever the link is: the save itself.
QFileInfo SaveItself(const QString& savePath) {
    const QFileInfo save(savePath);
    if (!save.isSymLink()) return save;
    const QString target = save.canonicalFilePath();
    return QFileInfo(target.isEmpty() ? save.symLinkTarget() : target);
}

// The backup folder of the save itself (SaveItself).
QString FolderFor(const QFileInfo& save) {
    return save.dir().filePath(save.fileName() + QStringLiteral(".backup"));
}

// A folder of backups may be entered and read by whoever may read the save, and by no one else.
quint32 FolderPermissionsFor(quint32 saveMode) {
    return 0700 | (saveMode & 0066) | ((saveMode & 0044) >> 2);
}

}  // namespace

QString BackupFolderPath(const QString& savePath) { return FolderFor(SaveItself(savePath)); }

QStringList ListBackups(const QString& savePath) {
    const QFileInfo save = SaveItself(savePath);
    const QDir folder(FolderFor(save));
    QStringList paths;
    for (const QString& name : BackupNames(folder, save.fileName()))
        paths.append(folder.filePath(name));
    return paths;
}

QDateTime BackupTime(const QString& backupPath) {
    const QFileInfo backup(backupPath);
    const QString folderName = backup.dir().dirName();
    if (!folderName.endsWith(QStringLiteral(".backup"))) return {};
    return StampOf(backup.fileName(), folderName.chopped(int(qstrlen(".backup"))));
}

namespace {

// PrepareBackupFolder, the folder found already.
SaveResult PrepareFolder(const QString& folderPath, const QString& savePath,
                         const FileOwnership& owner, bool* made = nullptr) {
    if (made) *made = false;
    const QFileInfo folderInfo(folderPath);
    if (folderInfo.exists() && !folderInfo.isDir())
        return {SaveStatus::BackupFailed, folderPath + QStringLiteral(": not a folder")};
    // The backups belong to whoever owns the save, so that an administrator's write leaves
    // none the player cannot prune, and are no more readable than the save.
    if (!owner.error.isEmpty())
        return {SaveStatus::BackupFailed, savePath + QStringLiteral(": ") + owner.error};
    const quint32 folderMode = FolderPermissionsFor(owner.mode);
    if (!folderInfo.exists()) {
        errno = 0;
        if (!QDir().mkdir(folderPath)) {
            const QString reason = LastSystemError();
            return {SaveStatus::BackupFailed,
                    folderPath + QStringLiteral(": cannot create the folder") +
                        (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason)};
        }
        QString reason = GiveOwnership(folderPath, owner);
        if (reason.isEmpty() && owner.known) reason = NarrowPermissions(folderPath, folderMode);
        if (!reason.isEmpty()) {
            QDir().rmdir(folderPath);
            return {SaveStatus::BackupFailed, folderPath + QStringLiteral(": ") + reason};
        }
        if (made) *made = true;
        return {};
    }
    if (owner.known) {
        // A folder made more open than the save (by an older version) is narrowed; where it
        // cannot be, each backup in it still has no more than the save's permissions.
        NarrowPermissions(folderPath, folderMode);
    }
    return {};
}

// What a killed write left in the backup folder, removed: a backup copy's temporary file
// ("<backup name>.navarune-XXXXXX"), whose bytes the save still held when the next write began,
// and that write kept them. Left to the pruning, where the player does not wait for it.
void RemoveKilledCopies(const QDir& folder, const QString& saveName) {
    const QString temporary = QStringLiteral(".navarune-");
    const qsizetype backupLength = saveName.size() + 1 + StampLength + BackupSuffix.size();
    for (const QString& name : folder.entryList(
             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Unsorted)) {
        if (name.size() == backupLength + temporary.size() + 6 &&
            QStringView(name).mid(backupLength, temporary.size()) == temporary &&
            !StampIn(QStringView(name).left(backupLength), saveName).isEmpty())
            QFile::remove(folder.filePath(name));
    }
}

// The name comes from the clock alone, never from the names already there, so that no name in
// the folder can push it anywhere. Two backups in one millisecond take the next free one.
SaveResult FreeBackupPath(const QString& folderPath, const QString& saveName, const QDateTime& now,
                          QString& path) {
    const QDir folder(folderPath);
    QDateTime stamp = WallClock(now);
    path = folder.filePath(BackupName(saveName, stamp));
    // Taken by anything, a link that leads nowhere too: one look at the name itself.
    for (int i = 0;; ++i) {
        const QFileInfo taken(path);
        if (!taken.isSymLink() && !taken.exists()) break;
        if (i == FreeNameTries)
            return {SaveStatus::BackupFailed, path + QStringLiteral(": the name is in use")};
        stamp = stamp.addMSecs(1);
        path = folder.filePath(BackupName(saveName, stamp));
    }
    return {};
}

SaveResult CopyBackup(const QString& path, const QByteArray& bytes, FileOwnership owner) {
    owner.mode &= 0666;
    QString reason;
    if (!WriteFileAtomically(path, bytes, &reason, owner))
        return {SaveStatus::BackupFailed, path + QStringLiteral(": ") + reason};
    return {};
}

// The backup folder of the save (save: SaveItself) made ready, and a free name in it for a
// backup made now; owner: the save's, as the caller read them, which the backup gets.
SaveResult NewBackupPath(const QString& savePath, const QFileInfo& save, const FileOwnership& owner,
                         const QDateTime& now, QString& path) {
    const QString folderPath = FolderFor(save);
    if (SaveResult ready = PrepareFolder(folderPath, savePath, owner); !ready.ok()) return ready;
    return FreeBackupPath(folderPath, save.fileName(), now, path);
}

}  // namespace

QString WriteLockPath(const QString& savePath) {
    const QFileInfo save = SaveItself(savePath);
    return FolderFor(save) + QLatin1Char('/') + save.fileName() + QStringLiteral(".lock");
}

SaveResult PrepareBackupFolder(const QString& savePath, const FileOwnership& owner, bool* made) {
    return PrepareFolder(BackupFolderPath(savePath), savePath, owner, made);
}

SaveResult WriteNewBackup(const QString& savePath, const QByteArray& bytes, const QDateTime& now,
                          QString* fileWritten) {
    const FileOwnership owner = OwnershipOf(savePath);
    QString path;
    if (SaveResult ready = NewBackupPath(savePath, SaveItself(savePath), owner, now, path);
        !ready.ok())
        return ready;
    if (SaveResult copied = CopyBackup(path, bytes, owner); !copied.ok()) return copied;
    if (fileWritten) *fileWritten = path;
    return {};
}

SaveResult LinkNewBackup(const QString& savePath, const QByteArray& bytes,
                         const FileOwnership& read, const QDateTime& now, QString* fileWritten) {
    const QFileInfo save = SaveItself(savePath);
    QString path;
    if (SaveResult free = FreeBackupPath(FolderFor(save), save.fileName(), now, path); !free.ok())
        return free;
    // A backup gets no permission bits beyond reading and writing: a save that has more is
    // copied, as it is where the file system makes no links.
    bool linked = false;
    if (read.known && (read.mode & ~0666u) == 0) {
        QString reason;
        switch (HardLinkFile(save.filePath(), path, &reason)) {
            case LinkOutcome::Done:
                // Still the file that was read (not one renamed into its place meanwhile), and
                // its bytes on the disk, not only in memory: the game need not have synced them.
                // A file that last changed long ago (read's time, from before the link, which
                // changes it) has been written back by the system; one changed lately is synced.
                linked = OwnershipOf(path).sameFileAs(read) &&
                         (!MayBeInMemoryOnly(read, QDateTime::currentSecsSinceEpoch()) ||
                          SyncDataAt(path).isEmpty());
                if (!linked) QFile::remove(path);
                break;
            case LinkOutcome::TargetExists:
                return {SaveStatus::BackupFailed, path + QStringLiteral(": the name is in use")};
            case LinkOutcome::Failed:
                return {SaveStatus::BackupFailed, path + QStringLiteral(": ") + reason};
            case LinkOutcome::Unsupported:
                break;
        }
    }
    if (!linked)
        if (SaveResult copied = CopyBackup(path, bytes, read); !copied.ok()) return copied;
    if (fileWritten) *fileWritten = path;
    return {};
}

SaveResult KeepAsBackup(const QString& savePath, const QString& file, const QDateTime& now,
                        QString* kept) {
    const FileOwnership owner = OwnershipOf(savePath);
    QString path;
    if (SaveResult ready = NewBackupPath(savePath, SaveItself(savePath), owner, now, path);
        !ready.ok())
        return ready;
    QString reason;
    RenameOutcome moved = RenameFile(file, path, RenameHow::NoReplace, &reason);
    if (moved == RenameOutcome::Unsupported && !QFileInfo::exists(path))
        moved = RenameFile(file, path, RenameHow::Replace, &reason);
    if (moved == RenameOutcome::Done) {
        if (owner.known) NarrowPermissions(path, owner.mode & 0666);
    } else {
        // Not movable (another device): copied, and removed only once the copy is in place.
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {SaveStatus::BackupFailed, file + QStringLiteral(": ") + in.errorString()};
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError)
            return {SaveStatus::BackupFailed, file + QStringLiteral(": ") + in.errorString()};
        in.close();
        if (SaveResult copied = CopyBackup(path, bytes, owner); !copied.ok()) return copied;
        QFile::remove(file);
    }
    if (kept) *kept = path;
    return {};
}

QStringList BackupsThatAre(const QString& savePath, const FileOwnership& file) {
    QStringList same;
    if (!file.known) return same;
    for (const QString& backup : ListBackups(savePath))
        if (OwnershipOf(backup).sameFileAs(file)) same.append(backup);
    return same;
}

void PruneBackups(const QString& savePath, const QString& newest) {
    const QFileInfo save = SaveItself(savePath);
    QDir folder(FolderFor(save));
    const QString saveName = save.fileName();
    RemoveKilledCopies(folder, saveName);
    const QString newestName = QFileInfo(newest).fileName();
    const QStringView newestStamp = StampIn(newestName, saveName);
    if (newestStamp.isEmpty()) return;
    // The fixed-width stamps compare as the times do.
    QStringList counted;
    for (const QString& name : BackupNames(folder, saveName))
        if (QStringView(name).mid(saveName.size() + 1, StampLength) <= newestStamp)
            counted.append(name);
    for (qsizetype i = 0; i + BackupsKept < counted.size(); ++i) folder.remove(counted[i]);
}

SaveResult MakeBackup(const QString& savePath, const QByteArray& bytes, const QDateTime& now,
                      QString* fileWritten) {
    QString path;
    if (SaveResult written = WriteNewBackup(savePath, bytes, now, &path); !written.ok())
        return written;
    PruneBackups(savePath, path);
    if (fileWritten) *fileWritten = path;
    return {};
}

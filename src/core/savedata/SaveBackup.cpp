#include "core/savedata/SaveBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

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

const QRegularExpression& StampPattern() {
    static const QRegularExpression pattern(QStringLiteral("\\.(\\d{8}-\\d{6}-\\d{3})\\.bak$"));
    return pattern;
}

// The time in a backup name of saveName, or an invalid time when the name is not one of ours.
QDateTime StampOf(const QString& backupName, const QString& saveName) {
    if (!backupName.startsWith(saveName)) return {};
    const QRegularExpressionMatch match = StampPattern().match(backupName);
    if (!match.hasMatch() || match.capturedStart() != saveName.size()) return {};
    // Date and time apart, so that a wall-clock time the local zone skips still reads back.
    const QString stamp = match.captured(1);
    const QDate date = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(stamp.mid(9), QStringLiteral("HHmmss-zzz"));
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time, Qt::UTC);
}

// The backup names in the folder, oldest first: the fixed-width stamps sort as the times do. A
// name that only looks like one (a stamp that is no date) is not ours and is left alone.
QStringList BackupNames(const QDir& folder, const QString& saveName) {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (StampOf(name, saveName).isValid()) names.append(name);
    }
    names.sort();
    return names;
}

}  // namespace

QString BackupFolderPath(const QString& savePath) {
    const QFileInfo save(savePath);
    return save.dir().filePath(save.fileName() + QStringLiteral(".backup"));
}

QStringList ListBackups(const QString& savePath) {
    const QDir folder(BackupFolderPath(savePath));
    QStringList paths;
    for (const QString& name : BackupNames(folder, QFileInfo(savePath).fileName()))
        paths.append(folder.filePath(name));
    return paths;
}

QDateTime BackupTime(const QString& backupPath) {
    const QFileInfo backup(backupPath);
    const QString folderName = backup.dir().dirName();
    if (!folderName.endsWith(QStringLiteral(".backup"))) return {};
    return StampOf(backup.fileName(), folderName.chopped(int(qstrlen(".backup"))));
}

SaveResult WriteNewBackup(const QString& savePath, const QByteArray& bytes, const QDateTime& now,
                          QString* fileWritten) {
    const QString folderPath = BackupFolderPath(savePath);
    const QFileInfo folderInfo(folderPath);
    if (folderInfo.exists() && !folderInfo.isDir())
        return {SaveStatus::BackupFailed, folderPath + QStringLiteral(": not a folder")};
    // The backups belong to whoever owns the save, so that an administrator's write leaves
    // none the player cannot prune.
    const FileOwnership owner = OwnershipOf(savePath);
    if (!folderInfo.exists()) {
        if (!QDir().mkdir(folderPath))
            return {SaveStatus::BackupFailed,
                    folderPath + QStringLiteral(": cannot create the folder")};
        if (const QString reason = GiveOwnership(folderPath, owner); !reason.isEmpty()) {
            QDir().rmdir(folderPath);
            return {SaveStatus::BackupFailed, folderPath + QStringLiteral(": ") + reason};
        }
    }

    // The name comes from the clock alone, never from the names already there, so that no name
    // in the folder can push it anywhere. Two backups in one millisecond take the next free one.
    const QDir folder(folderPath);
    const QString saveName = QFileInfo(savePath).fileName();
    QDateTime stamp = WallClock(now);
    QString path = folder.filePath(BackupName(saveName, stamp));
    for (int i = 0; QFileInfo::exists(path); ++i) {
        if (i == FreeNameTries)
            return {SaveStatus::BackupFailed, path + QStringLiteral(": the name is in use")};
        stamp = stamp.addMSecs(1);
        path = folder.filePath(BackupName(saveName, stamp));
    }
    QString reason;
    if (!WriteFileAtomically(path, bytes, &reason, owner))
        return {SaveStatus::BackupFailed, path + QStringLiteral(": ") + reason};
    if (fileWritten) *fileWritten = path;
    return {};
}

void PruneBackups(const QString& savePath, const QString& newest) {
    QDir folder(BackupFolderPath(savePath));
    const QString saveName = QFileInfo(savePath).fileName();
    const QDateTime newestStamp = StampOf(QFileInfo(newest).fileName(), saveName);
    if (!newestStamp.isValid()) return;
    QStringList counted;
    for (const QString& name : BackupNames(folder, saveName))
        if (StampOf(name, saveName) <= newestStamp) counted.append(name);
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

#include "savedata/SaveBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString BackupSuffix = QStringLiteral(".bak");

// Wall-clock digits held as a time without a zone, so that adding a millisecond never meets a
// daylight-saving gap or fold.
QDateTime WallClock(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QString BackupName(const QString& saveName, const QDateTime& wallClock) {
    return saveName + QLatin1Char('.') + wallClock.toString(StampFormat) + BackupSuffix;
}

QRegularExpression BackupPattern(const QString& saveName) {
    return QRegularExpression(QStringLiteral("^%1\\.(\\d{8}-\\d{6}-\\d{3})\\.bak$")
                                  .arg(QRegularExpression::escape(saveName)));
}

// The time in a backup name, or an invalid time when the name is not one of ours.
QDateTime StampOf(const QString& backupName, const QRegularExpression& pattern) {
    const QRegularExpressionMatch match = pattern.match(backupName);
    if (!match.hasMatch()) return {};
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
    const QRegularExpression pattern = BackupPattern(saveName);
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (StampOf(name, pattern).isValid()) names.append(name);
    }
    names.sort();
    return names;
}

// The stamp for a new backup: now, unless the newest backup is as late or later (two writes in
// one millisecond, or a clock set back), then one millisecond after it.
QDateTime NextStamp(const QStringList& existing, const QString& saveName, const QDateTime& now) {
    QDateTime stamp = WallClock(now);
    if (existing.isEmpty()) return stamp;
    const QDateTime newest = StampOf(existing.last(), BackupPattern(saveName));
    return stamp > newest ? stamp : newest.addMSecs(1);
}

SaveResult WriteBackupFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {SaveStatus::BackupFailed, path + QStringLiteral(": ") + file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {SaveStatus::BackupFailed, path + QStringLiteral(": ") + reason};
    }
    if (!file.commit())
        return {SaveStatus::BackupFailed, path + QStringLiteral(": ") + file.errorString()};
    return {};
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

SaveResult MakeBackup(const QString& savePath, const QByteArray& bytes, const QDateTime& now,
                      QString* fileWritten) {
    const QString folderPath = BackupFolderPath(savePath);
    const QFileInfo folderInfo(folderPath);
    if (folderInfo.exists() && !folderInfo.isDir())
        return {SaveStatus::BackupFailed, folderPath + QStringLiteral(": not a folder")};
    if (!folderInfo.exists() && !QDir().mkdir(folderPath))
        return {SaveStatus::BackupFailed,
                folderPath + QStringLiteral(": cannot create the folder")};

    QDir folder(folderPath);
    const QString saveName = QFileInfo(savePath).fileName();
    QStringList existing = BackupNames(folder, saveName);
    const QString name = BackupName(saveName, NextStamp(existing, saveName, now));
    const QString path = folder.filePath(name);
    if (SaveResult written = WriteBackupFile(path, bytes); !written.ok()) return written;
    if (fileWritten) *fileWritten = path;

    existing.append(name);
    existing.sort();
    for (qsizetype i = 0; i + BackupsKept < existing.size(); ++i) folder.remove(existing[i]);
    return {};
}

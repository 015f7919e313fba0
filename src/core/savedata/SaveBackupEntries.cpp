#include "core/savedata/SaveBackupEntries.h"

#include <QFile>
#include <QFileInfo>

#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveStatus.h"

namespace {

// A regular file's bytes (a pipe or a device named like a backup is never opened); none when
// it cannot be read or is larger than any save, which then equals no save either.
QByteArray ReadBounded(const QString& path) {
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !ReadWholeFile(path, bytes).ok()) return {};
    return bytes;
}

}  // namespace

QList<SaveBackupEntry> ListSaveBackupEntries(const QString& savePath) {
    const QFileInfo save(savePath);
    const bool haveCurrent = save.isFile();
    const QByteArray current = haveCurrent ? ReadBounded(savePath) : QByteArray();
    QList<SaveBackupEntry> entries;
    const QStringList backups = ListBackups(savePath);
    for (auto it = backups.crbegin(); it != backups.crend(); ++it) {
        SaveBackupEntry entry;
        entry.path = *it;
        entry.time = BackupTime(*it);
        entry.size = QFileInfo(*it).size();
        entry.sameAsSave =
            haveCurrent && entry.size == current.size() && ReadBounded(*it) == current;
        entries.append(entry);
    }
    return entries;
}

#include "core/savedata/SaveBackupEntries.h"

#include <QFile>
#include <QFileInfo>

#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveStatus.h"

namespace {

// At most one byte more than a save can have (a larger file cannot equal one), of a regular
// file only: a pipe or a device named like a backup is never opened.
QByteArray ReadBounded(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(MaximumSaveFileSize + 1);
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

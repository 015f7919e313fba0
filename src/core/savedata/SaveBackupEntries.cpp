#include "core/savedata/SaveBackupEntries.h"

#include <QFile>
#include <QFileInfo>

#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveStatus.h"

namespace {

// At most one byte more than a save can have: a larger file cannot equal one.
QByteArray ReadBounded(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(MaximumSaveFileSize + 1);
}

}  // namespace

QList<SaveBackupEntry> ListSaveBackupEntries(const QString& savePath) {
    const QFileInfo save(savePath);
    const QByteArray current = save.isFile() ? ReadBounded(savePath) : QByteArray();
    const bool haveCurrent = save.isFile() && !current.isEmpty();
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

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One backup of a save as the restore dialog lists it.
struct SaveBackupEntry {
    QString path;
    QDateTime time;  // when it was made, from its name
    qint64 size = 0;
    bool sameAsSave = false;  // the same bytes as the save file holds now
};

// The backups of the save (ListBackups), newest first, as the restore dialog and
// navarune-cli backups list them; also of a save that is gone, while its backup folder is there.
QList<SaveBackupEntry> ListSaveBackupEntries(const QString& savePath);

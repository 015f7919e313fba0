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

// The backups of the save (ListBackups), newest first.
QList<SaveBackupEntry> ListSaveBackupEntries(const QString& savePath);

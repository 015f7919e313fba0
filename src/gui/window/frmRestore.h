#pragma once

#include <QDialog>
#include <QList>

#include "core/savedata/SaveBackupEntries.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// ファイル → バックアップから復元…: the backups of the open save file, newest first, with the
// time each was made, its size and whether it holds the same bytes as the file now. 復元 (or a
// double click) closes the dialog and reports the chosen backup; キャンセル, Escape and the close
// box close it without one. Modal over its owner; it deletes itself on closing.
class frmRestore : public QDialog {
    Q_OBJECT

public:
    frmRestore(const QString& savePath, const QList<SaveBackupEntry>& backups, QWidget* owner);

    // Shows a new dialog without waiting for it.
    static frmRestore* Open(const QString& savePath, const QList<SaveBackupEntry>& backups,
                            QWidget* owner);

    QLabel* lblBackups = nullptr;
    QTreeWidget* lstBackups = nullptr;  // one row per backup: 日時, サイズ, 内容
    QPushButton* cmdRestore = nullptr;  // "復元", enabled while a backup is selected
    QPushButton* cmdCancel = nullptr;   // "キャンセル"

signals:
    void RestoreChosen(const SaveBackupEntry& backup);

private:
    void ChooseSelected();

    QList<SaveBackupEntry> backups_;
};

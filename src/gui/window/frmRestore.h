#pragma once

#include <QDialog>
#include <QList>

#include "core/savedata/SaveBackupEntries.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// ファイル → バックアップから復元…: the backups of the open save file, newest first, with the
// time each was made, its size and whether it holds the same bytes as the file now. The newest
// is selected when the dialog opens; below the list, the selected backup's values that differ
// from the file's, field by field under the window's captions (the changes view's rows). 復元
// (or a double click) reports the chosen backup and leaves the dialog open: the owner closes it
// once the backup is restored, so that いいえ to the question keeps it. キャンセル, Escape and
// the close box close it without one. Modal over its owner; it deletes itself on closing.
class frmRestore : public QDialog {
    Q_OBJECT

public:
    frmRestore(const QString& savePath, const QList<SaveBackupEntry>& backups, QWidget* owner);

    // Shows a new dialog without waiting for it.
    static frmRestore* Open(const QString& savePath, const QList<SaveBackupEntry>& backups,
                            QWidget* owner);

    QLabel* lblBackups = nullptr;
    QTreeWidget* lstBackups = nullptr;      // one row per backup: 日時, サイズ, 内容
    QLabel* lblDifferences = nullptr;       // what the list below shows, or why it is empty
    QTreeWidget* lstDifferences = nullptr;  // 項目, 今のファイル, バックアップ
    QPushButton* cmdRestore = nullptr;      // "復元", enabled while a backup is selected
    QPushButton* cmdCancel = nullptr;       // "キャンセル"

    // The texts of lblDifferences.
    static const QString SameAsSave;
    static const QString SameValues;
    static const QString SaveNotComparable;
    static const QString BackupUnreadable;
    static QString DifferenceCountText(int rows);

signals:
    void RestoreChosen(const SaveBackupEntry& backup);

private:
    void ChooseSelected();
    void ShowDifferences();

    QString savePath_;
    QList<SaveBackupEntry> backups_;
};

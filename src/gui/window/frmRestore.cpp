#include "gui/window/frmRestore.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/fields/WriteChanges.h"
#include "core/savedata/SaveFile.h"
#include "gui/controls/AppIcon.h"
#include "gui/controls/WindowFonts.h"
#include "gui/document/SaveMessages.h"

namespace {

QString SizeText(qint64 size) {
    return QStringLiteral("%1 バイト").arg(QLocale::c().toString(size));
}

}  // namespace

frmRestore::frmRestore(const QString& savePath, const QList<SaveBackupEntry>& backups,
                       QWidget* owner)
    : QDialog(owner), savePath_(savePath), backups_(backups) {
    setObjectName(QStringLiteral("frmRestore"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("バックアップから復元"));
    setWindowIcon(NavaruneIcon());
    setFont(WindowFont());

    lblBackups = new QLabel(
        QStringLiteral("%1 のバックアップ（新しい順）").arg(QDir::toNativeSeparators(savePath)),
        this);
    lblBackups->setObjectName(QStringLiteral("lblBackups"));

    lstBackups = new QTreeWidget(this);
    lstBackups->setObjectName(QStringLiteral("lstBackups"));
    lstBackups->setRootIsDecorated(false);
    lstBackups->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBackups->setHeaderLabels(
        {QStringLiteral("日時"), QStringLiteral("サイズ"), QStringLiteral("内容")});
    for (const SaveBackupEntry& backup : backups_) {
        auto* row = new QTreeWidgetItem(lstBackups);
        row->setText(0, BackupTimeText(backup.time));
        row->setText(1, SizeText(backup.size));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(2, backup.sameAsSave ? QStringLiteral("今のファイルと同じ")
                                          : QStringLiteral("今のファイルと異なる"));
        row->setToolTip(0, QDir::toNativeSeparators(backup.path));
    }
    lstBackups->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    lblDifferences = new QLabel(this);
    lblDifferences->setObjectName(QStringLiteral("lblDifferences"));
    lblDifferences->setWordWrap(true);
    lstDifferences = new QTreeWidget(this);
    lstDifferences->setObjectName(QStringLiteral("lstDifferences"));
    lstDifferences->setRootIsDecorated(false);
    lstDifferences->setUniformRowHeights(true);
    lstDifferences->setAlternatingRowColors(true);
    lstDifferences->setHeaderLabels(
        {QStringLiteral("項目"), QStringLiteral("今のファイル"), QStringLiteral("バックアップ")});
    lstDifferences->header()->resizeSection(0, 300);

    cmdRestore = new QPushButton(QStringLiteral("復元"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    cmdRestore->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBackups);
    layout->addWidget(lstBackups, 1);
    layout->addWidget(lblDifferences);
    layout->addWidget(lstDifferences, 2);
    layout->addLayout(buttons);
    resize(640, 480);

    connect(lstBackups, &QTreeWidget::itemSelectionChanged, this, [this] {
        cmdRestore->setEnabled(!lstBackups->selectedItems().isEmpty());
        ShowDifferences();
    });
    connect(lstBackups, &QTreeWidget::itemDoubleClicked, this, &frmRestore::ChooseSelected);
    connect(cmdRestore, &QPushButton::clicked, this, &frmRestore::ChooseSelected);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (QTreeWidgetItem* newest = lstBackups->topLevelItem(0)) lstBackups->setCurrentItem(newest);
    ShowDifferences();
}

const QString frmRestore::SameAsSave = QStringLiteral("このバックアップは今のファイルと同じです。");
const QString frmRestore::SameValues = QStringLiteral(
    "このバックアップの値は今のファイルと同じです（画面にないバイトだけが違います）。");
const QString frmRestore::SaveNotComparable =
    QStringLiteral("今のファイルが有効なセーブデータではないため、項目ごとには比べられません。");
const QString frmRestore::BackupUnreadable =
    QStringLiteral("このバックアップは有効なセーブデータとして読み込めません。");

QString frmRestore::DifferenceCountText(int rows) {
    return QStringLiteral("復元すると %1 項目の値が次のように変わります。").arg(rows);
}

// The backup against the file as it is now, read afresh: the same diff as the changes view's.
void frmRestore::ShowDifferences() {
    lstDifferences->clear();
    const int row = lstBackups->indexOfTopLevelItem(lstBackups->currentItem());
    if (row < 0 || row >= backups_.size() || lstBackups->selectedItems().isEmpty()) {
        lblDifferences->clear();
        return;
    }
    const SaveBackupEntry& backup = backups_[row];
    const ReadResult save = ReadSaveData(savePath_);
    const ReadResult old = ReadSaveData(backup.path);
    if (!old.ok()) {
        lblDifferences->setText(BackupUnreadable);
        return;
    }
    if (!save.ok()) {
        lblDifferences->setText(SaveNotComparable);
        return;
    }
    if (save.image == old.image) {
        lblDifferences->setText(SameAsSave);
        return;
    }
    const std::vector<ChangeRow> rows = ChangeRows(DiffSaveImages(save.image, old.image));
    if (rows.empty()) {
        lblDifferences->setText(SameValues);
        return;
    }
    lblDifferences->setText(DifferenceCountText(static_cast<int>(rows.size())));
    for (const ChangeRow& change : rows) {
        auto* item = new QTreeWidgetItem(lstDifferences);
        item->setText(0, change.caption);
        item->setText(1, change.fileValue);
        item->setText(2, change.writtenValue);
    }
}

frmRestore* frmRestore::Open(const QString& savePath, const QList<SaveBackupEntry>& backups,
                             QWidget* owner) {
    auto* dialog = new frmRestore(savePath, backups, owner);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}

// The dialog stays open over the question: the owner closes it once the backup is restored.
void frmRestore::ChooseSelected() {
    const int row = lstBackups->indexOfTopLevelItem(lstBackups->currentItem());
    if (row < 0 || row >= backups_.size() || lstBackups->selectedItems().isEmpty()) return;
    const SaveBackupEntry chosen = backups_[row];
    emit RestoreChosen(chosen);
}

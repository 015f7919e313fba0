/*
 * Shows the backups of a save file in a window-modal dialog and reports the chosen one through a
 * signal; it restores nothing itself. The constructor fills one list row for each backup, Open
 * shows the dialog and returns at once, and ChooseSelected closes it before emitting
 * RestoreChosen. Row numbers double as indexes into backups_, so the list and the rows have to
 * keep the same order.
 */
#include "gui/window/frmRestore.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/controls/AppIcon.h"
#include "gui/controls/WindowFonts.h"
#include "gui/document/SaveMessages.h"

namespace {

// The C locale keeps the number's format independent of the user's regional settings.
QString SizeText(qint64 size) {
    return QStringLiteral("%1 バイト").arg(QLocale::c().toString(size));
}

}  // namespace

frmRestore::frmRestore(const QString& savePath, const QList<SaveBackupEntry>& backups,
                       QWidget* owner)
    : QDialog(owner), backups_(backups) {
    setObjectName(QStringLiteral("frmRestore"));
    // The dialog deletes itself when it closes, so a pointer to it must not be kept beyond that.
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
    // Rows are appended in the order of backups_ and sorting stays off. ChooseSelected relies on
    // this; a sortable list would need the index stored in each item.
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

    cmdRestore = new QPushButton(QStringLiteral("復元"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    // Nothing is selected at first; the selection handler below enables the button.
    cmdRestore->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBackups);
    layout->addWidget(lstBackups);
    layout->addLayout(buttons);
    resize(520, 320);

    connect(lstBackups, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmdRestore->setEnabled(!lstBackups->selectedItems().isEmpty()); });
    // A double click and the button take the same path, so both pass the checks in ChooseSelected.
    connect(lstBackups, &QTreeWidget::itemDoubleClicked, this, &frmRestore::ChooseSelected);
    connect(cmdRestore, &QPushButton::clicked, this, &frmRestore::ChooseSelected);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmRestore* frmRestore::Open(const QString& savePath, const QList<SaveBackupEntry>& backups,
                             QWidget* owner) {
    auto* dialog = new frmRestore(savePath, backups, owner);
    // Set before show() so that it takes effect; it blocks the owner's window without a nested
    // event loop. Callers connect to RestoreChosen on the returned dialog.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}

// The dialog closes first: the question and the messages of the restore come over the owner.
void frmRestore::ChooseSelected() {
    // indexOfTopLevelItem gives -1 when there is no current item. An item can also be current
    // without being selected, so the selection is tested separately.
    const int row = lstBackups->indexOfTopLevelItem(lstBackups->currentItem());
    if (row < 0 || row >= backups_.size() || lstBackups->selectedItems().isEmpty()) return;
    // Copied so that the value sent does not depend on the closing dialog. Emitting after accept()
    // works because Qt defers the deletion to the event loop.
    const SaveBackupEntry chosen = backups_[row];
    accept();
    emit RestoreChosen(chosen);
}

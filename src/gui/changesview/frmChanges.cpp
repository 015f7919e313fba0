/*
 * Shows the result of a trial write as a summary line above a three-column list, with a warning on
 * top when the file changed on disk. Both public entry points set the labels and then hand their
 * rows to ShowRows, which compares them with shown_, the record of what the list holds, and
 * touches only the items that differ. Activating an item sends the control name stored in it out
 * through the ShowControl signal.
 */
#include "gui/changesview/frmChanges.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/controls/WindowFonts.h"
#include "gui/document/SaveMessages.h"

namespace {

enum Column { FieldColumn, FileValueColumn, WrittenValueColumn };
// The control's name travels as item data in the first column, so the activation handler needs no
// lookup in shown_.
constexpr int ControlRole = Qt::UserRole;

}  // namespace

const QString frmChanges::NoChanges = QStringLiteral("変更はありません。");
const QString frmChanges::NoFile =
    QStringLiteral("ファイルが開かれていないため、書き込む値はありません。");
const QString frmChanges::FileChangedOnDisk = QStringLiteral(
    "読み込んだ後にセーブファイルが変更されています（ゲームが保存した可能性があります）。"
    "一覧は読み込んだ時の内容との違いです。");

QString frmChanges::RowCountText(int rows) {
    return QStringLiteral("書込で %1 項目の値が変わります。").arg(rows);
}

QString frmChanges::RefusedText(const SaveResult& result) {
    return QStringLiteral("このままでは書き込めません。") + WriteRefusalReason(result);
}

frmChanges::frmChanges(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmChanges"));
    setWindowTitle(QStringLiteral("変更点"));
    // Closing only hides the window, so the same object, with its list and shown_, can be shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A window of its own takes no font from its owner: it is given the main window's.
    setFont(WindowFont());

    lblFileChanged = new QLabel(FileChangedOnDisk, this);
    lblFileChanged->setObjectName(QStringLiteral("lblFileChanged"));
    lblFileChanged->setWordWrap(true);
    lblFileChanged->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblFileChanged->hide();

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);

    lstChanges = new QTreeWidget(this);
    lstChanges->setObjectName(QStringLiteral("lstChanges"));
    lstChanges->setColumnCount(3);
    lstChanges->setHeaderLabels(
        {QStringLiteral("項目"), QStringLiteral("ファイルの値"), QStringLiteral("書き込む値")});
    lstChanges->setRootIsDecorated(false);
    // With equal heights promised, the tree need not measure each row to lay out or scroll the
    // list.
    lstChanges->setUniformRowHeights(true);
    lstChanges->setAlternatingRowColors(true);
    lstChanges->setSelectionMode(QAbstractItemView::SingleSelection);
    lstChanges->header()->setStretchLastSection(true);
    lstChanges->header()->resizeSection(FieldColumn, 300);
    lstChanges->header()->resizeSection(FileValueColumn, 170);
    connect(lstChanges, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString control = item->data(FieldColumn, ControlRole).toString();
        // A row without a control, such as a field the window does not show, does nothing when
        // activated.
        if (!control.isEmpty()) emit ShowControl(control);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFileChanged);
    layout->addWidget(lblSummary);
    layout->addWidget(lstChanges, 1);
    resize(680, 420);
    // The view starts in the state without a file, so it has a valid text before the first
    // ShowChanges.
    ShowWithoutFile();
}

void frmChanges::ShowChanges(const WriteChanges& changes, bool changedOnDisk) {
    lblFileChanged->setVisible(changedOnDisk);
    if (!changes.result.ok()) {
        lblSummary->setText(RefusedText(changes.result));
    } else if (changes.rows.empty()) {
        lblSummary->setText(NoChanges);
    } else {
        lblSummary->setText(RowCountText(static_cast<int>(changes.rows.size())));
    }
    // This runs after a refusal too: the rows are then those the caller left in changes, and an
    // empty vector clears the list.
    ShowRows(changes.rows);
}

void frmChanges::ShowWithoutFile() {
    lblFileChanged->hide();
    lblSummary->setText(NoFile);
    ShowRows({});
}

// Rows are replaced only where they differ, so that the selection and the scrolled place stay
// while the user edits; an item that shows the same row as before is not touched at all.
void frmChanges::ShowRows(const std::vector<ChangeRow>& rows) {
    // Rows are matched by position, not by field. A row inserted at the top therefore rewrites the
    // items below it in place, and the selection stays at its position in the list.
    const int count = static_cast<int>(rows.size());
    // Taking an item out hands its ownership to the caller, so it has to be deleted here. Going
    // from the end leaves the positions of the remaining items unchanged.
    while (lstChanges->topLevelItemCount() > count)
        delete lstChanges->takeTopLevelItem(lstChanges->topLevelItemCount() - 1);
    // Only ever shrinks: growing would add blank rows that the loop takes for ones already shown.
    // From 5 rows to 3 both list and record are cut to 3; from 3 to 5 the record stays at 3 and
    // the loop appends the other two.
    shown_.resize(std::min(shown_.size(), rows.size()));
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const ChangeRow& row = rows[at];
        QTreeWidgetItem* item = lstChanges->topLevelItem(i);
        const bool known = item && at < shown_.size();
        if (known && shown_[at].field == row.field && shown_[at].caption == row.caption &&
            shown_[at].control == row.control && shown_[at].fileValue == row.fileValue &&
            shown_[at].writtenValue == row.writtenValue)
            continue;
        // Constructing the item with the tree as parent appends it, and since all earlier
        // positions are filled by now it lands at position i.
        if (!item) item = new QTreeWidgetItem(lstChanges);
        const auto set = [item](int column, const QString& text) {
            if (item->text(column) != text) item->setText(column, text);
        };
        set(FieldColumn, row.caption);
        set(FileValueColumn, row.fileValue);
        set(WrittenValueColumn, row.writtenValue);
        // The name and the tooltip are not read back from the item as the texts are; the record
        // tells whether they changed, and a new item always gets both.
        if (!known || shown_[at].control != row.control)
            item->setData(FieldColumn, ControlRole, row.control);
        if (!known || !(shown_[at].field == row.field))
            item->setToolTip(FieldColumn, row.field.path());
        // The record must follow the item in the same pass. A row not yet known has at equal to
        // shown_.size(), so push_back puts it at the matching index.
        if (known)
            shown_[at] = row;
        else
            shown_.push_back(row);
    }
}

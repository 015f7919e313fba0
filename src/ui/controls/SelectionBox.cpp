#include "ui/controls/SelectionBox.h"

#include <QAbstractListModel>
#include <QSignalBlocker>

// The entries of one box. The rows are an implicitly shared list: a box filled from a code
// list keeps a reference to the list's rows until an entry is added or removed.
class SelectionRowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows_.size()) {
            return {};
        }
        const CodeRow& row = rows_.at(index.row());
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
            case Qt::AccessibleTextRole:
                return row.text;
            case Qt::UserRole:
                return static_cast<qint32>(row.code);
            default:
                return {};
        }
    }

    const QList<CodeRow>& Rows() const { return rows_; }

    void Append(const QList<CodeRow>& rows) {
        if (rows.isEmpty()) {
            return;
        }
        const int first = static_cast<int>(rows_.size());
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        if (rows_.isEmpty()) {
            rows_ = rows;
        } else {
            rows_.append(rows);
        }
        endInsertRows();
    }

    void Reset(const QList<CodeRow>& rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

    void Remove(int position) {
        beginRemoveRows({}, position, position);
        rows_.removeAt(position);
        endRemoveRows();
    }

private:
    QList<CodeRow> rows_;
};

SelectionBox::SelectionBox(QWidget* parent)
    : QComboBox(parent), rows_(new SelectionRowsModel(this)) {
    setEditable(false);
    // Keep the default size policy: changing it builds the popup at once, which costs more
    // than the rest of the box. Every box has its place, so its size hint is never asked for.
    setModel(rows_);
    SetPositionSilently(-1);
    connect(this, &QComboBox::activated, this, &SelectionBox::Click);
}

SelectionBox::~SelectionBox() = default;

void SelectionBox::AppendEntry(const QString& text, qint32 itemData) {
    AppendEntries({CodeRow{itemData, text}});
}

void SelectionBox::AppendEntries(const QList<CodeRow>& rows) {
    const int selected = SelectedPosition();
    rows_->Append(rows);
    // Qt selects the first entry added to an empty box; the box had no selection and keeps none.
    SetPositionSilently(selected);
}

void SelectionBox::RemoveEntry(int position) {
    if (position < 0 || position >= EntryCount()) {
        return;
    }
    const int selected = SelectedPosition();
    const int remaining =
        selected == position ? -1 : (selected > position ? selected - 1 : selected);
    rows_->Remove(position);
    // Qt moves the selection to a neighbour of a removed selected entry; the box selects none.
    SetPositionSilently(remaining);
}

void SelectionBox::SelectPosition(int position) {
    if (position < -1 || position >= EntryCount()) {
        return;
    }
    SetPositionSilently(position);
    if (position >= 0) {
        emit Click();
    }
}

int SelectionBox::EntryCount() const { return static_cast<int>(rows_->Rows().size()); }

int SelectionBox::SelectedPosition() const { return currentIndex(); }

QString SelectionBox::EntryText(int position) const {
    return position >= 0 && position < EntryCount() ? rows_->Rows().at(position).text : QString();
}

qint32 SelectionBox::EntryData(int position) const {
    return position >= 0 && position < EntryCount() ? rows_->Rows().at(position).code : 0;
}

QString SelectionBox::SelectedText() const { return EntryText(SelectedPosition()); }

void SelectionBox::showPopup() {
    emit ListOpening();
    QComboBox::showPopup();
}

const QList<CodeRow>& SelectionBox::Entries() const { return rows_->Rows(); }

void SelectionBox::RestoreEntries(const QList<CodeRow>& entries, int position) {
    const QSignalBlocker quiet(this);
    if (!entries.isSharedWith(rows_->Rows()) && entries != rows_->Rows()) rows_->Reset(entries);
    SetPositionSilently(position);
}

void SelectionBox::SetPositionSilently(int position) {
    if (currentIndex() != position) {
        setCurrentIndex(position);
    }
}

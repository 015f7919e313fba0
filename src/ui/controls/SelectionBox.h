#pragma once

#include <QComboBox>
#include <QList>
#include <QString>

#include "codelists/CodeList.h"

class SelectionRowsModel;

// The window's drop-down selection box. Its entries are a text and a 32-bit item datum; it
// accepts its own entries only (not editable).
//
// Click is the box's selection event: raised for a user's pick and for every SelectPosition
// from code, also when that entry is already selected, so that a rule tied to the box runs
// again on every reload. Qt's own implicit selection changes (it selects a neighbour when the
// selected entry is removed, and the first entry added to an empty box) raise nothing and are
// undone: removing the selected entry leaves no selection (-1), appending to an empty box
// selects nothing.
class SelectionBox : public QComboBox {
    Q_OBJECT

public:
    explicit SelectionBox(QWidget* parent = nullptr);
    ~SelectionBox() override;

    void AppendEntry(const QString& text, qint32 itemData = 0);
    // Appends many entries at once. Rows given to an empty box are shared with the caller's
    // list until either side changes them, so boxes filled from one code list cost one copy.
    void AppendEntries(const QList<CodeRow>& rows);
    void RemoveEntry(int position);
    // Selects an entry and raises Click; -1 clears the selection and raises nothing.
    void SelectPosition(int position);

    int EntryCount() const;
    int SelectedPosition() const;  // -1 when no entry is selected
    QString EntryText(int position) const;
    qint32 EntryData(int position) const;
    QString SelectedText() const;  // empty when no entry is selected

    // The entries, to be put back with the selection as they were (an undo): restoring raises
    // no Click and no other signal of the box.
    const QList<CodeRow>& Entries() const;
    void RestoreEntries(const QList<CodeRow>& entries, int position);

    void showPopup() override;

signals:
    void Click();
    // The list is about to open: what follows until a pick belongs to that pick.
    void ListOpening();

private:
    void SetPositionSilently(int position);

    SelectionRowsModel* rows_;
};

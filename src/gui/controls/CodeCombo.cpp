/*
 * Connects selection boxes with code lists: entries are appended from a list's rows, a stored code
 * is found again through its display text, and the chosen code is read from the entry's datum.
 */
#include "gui/controls/CodeCombo.h"

#include "gui/controls/SelectionBox.h"

void FillCodeCombo(SelectionBox& box, const CodeList& list) {
    box.hide();
    box.AppendEntries(CodeRows(list));
    box.SelectPosition(0);
    box.show();
}

void FillMastCombo(SelectionBox& box) {
    box.hide();
    box.AppendEntries(CodeRows(MastList()));
    box.show();
    box.SelectPosition(0);
}

bool SelectCodeEntry(SelectionBox& box, const CodeList& list, int code) {
    const QString text = CodeText(list, code);
    const int count = box.EntryCount();
    for (int position = 0; position < count; ++position) {
        if (box.EntryText(position) == text) {
            box.SelectPosition(position);
            return true;
        }
    }
    return false;
}

std::optional<qint32> SelectedCode(const SelectionBox& box) {
    const int position = box.SelectedPosition();
    // An empty optional keeps "nothing selected" apart from every number an entry can carry, zero
    // included.
    if (position < 0) {
        return std::nullopt;
    }
    return box.EntryData(position);
}

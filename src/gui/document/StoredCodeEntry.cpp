/*
 * Shows a code in a selection box, giving it a temporary last row when the list has neither an
 * entry nor a fallback for it.
 */
#include "gui/document/StoredCodeEntry.h"

#include "gui/controls/CodeCombo.h"
#include "gui/controls/SelectionBox.h"

namespace {

// Rows after the list's own were added for codes beyond it.
void RemoveExtraRows(SelectionBox& box, const CodeList& list) {
    const int listRows = static_cast<int>(CodeRows(list).size());
    // Goes from the end, so removals do not shift positions still to be visited.
    for (int position = box.EntryCount() - 1; position >= listRows; --position) {
        box.RemoveEntry(position);
    }
}

}  // namespace

void ShowStoredCode(SelectionBox& box, const CodeList& list, int code) {
    const bool beyondList = list.fallback == CodeFallback::None && !HasCode(list, code);
    const int listRows = static_cast<int>(CodeRows(list).size());
    if (beyondList && box.EntryCount() == listRows + 1 && box.EntryData(listRows) == code) {
        box.SelectPosition(listRows);
        return;
    }
    // Removing before appending keeps at most one extra row, at position listRows, where the check
    // above looks for it.
    RemoveExtraRows(box, list);
    if (beyondList) {
        box.AppendEntry(UnknownCodeText(list, code), code);
        box.SelectPosition(box.EntryCount() - 1);
        return;
    }
    SelectCodeEntry(box, list, code);
}

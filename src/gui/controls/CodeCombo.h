#pragma once

#include <QtGlobal>
#include <optional>

#include "core/codelists/CodeList.h"

class SelectionBox;

// Filling a selection box from a code list, showing a stored code and reading the chosen code
// back. Every entry's item datum is its code.

// Hides the box, appends the list's rows (the none entry first), selects position 0 (raising
// Click) and shows the box again. Called once per box, on an empty box.
void FillCodeCombo(SelectionBox& box, const CodeList& list);

// The mast boxes are shown before their first entry is selected.
void FillMastCombo(SelectionBox& box);

// Selects the first entry whose text equals CodeText(list, code) exactly, raising Click. When
// no entry matches the selection stays as it was and false is returned.
bool SelectCodeEntry(SelectionBox& box, const CodeList& list, int code);

// The item datum of the selected entry; empty when the box has no selection.
std::optional<qint32> SelectedCode(const SelectionBox& box);

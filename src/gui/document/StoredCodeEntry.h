#pragma once

#include "core/codelists/CodeList.h"

class SelectionBox;

// Shows a stored code in a box filled from list (FillCodeCombo), as the load does.
//
// A list without a fallback text (persons, items) has no entry for a code beyond it, so such a
// code gets a row of its own after the list's rows: UnknownCodeText with the code as item datum,
// selected. A write that leaves the box alone then stores the code as it was read. The row stays
// while the file is shown, so that the user can pick it again, and goes at the next load that
// does not need it.
//
// Every other code is selected with SelectCodeEntry (the list's fallback where it has one).
void ShowStoredCode(SelectionBox& box, const CodeList& list, int code);

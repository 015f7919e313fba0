#pragma once

#include <vector>

#include "core/fields/WriteChanges.h"

class QTabWidget;

// Puts the rows of the changes view in the order the window shows their fields: by tab, then by
// frame (top to bottom, then left to right on the tab), then by the Tab order of the controls. A
// field no control shows comes after the shown fields of its frame (after the frames of its tab
// when it belongs to none); rows of one place keep the order they came in.
void SortInWindowOrder(std::vector<ChangeRow>& rows, const QTabWidget& tabs);

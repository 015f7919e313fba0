#pragma once

#include "gui/document/WindowState.h"

struct SaveFlowContext;

// The window's values as a write would store them (GatherPendingWrite): read from the controls
// onto a copy of the last load's records, nothing on the window changed on the way.
GatheredValues GatherWindowValues(const SaveFlowContext& window);

// Whether any value a write would store differs from what the window showed right after the
// last load (or write, which ends with a load). Values changed and changed back count as no
// edit; a window that shows no file has none.
bool HasUnwrittenEdits(const SaveFlowContext& window);

/*
 * Finds unwritten edits by gathering the window's values as a write would and comparing them with
 * those kept after loading.
 */
#include "gui/document/UnwrittenEdits.h"

#include "gui/document/PendingWrite.h"
#include "gui/document/SaveFlowContext.h"

GatheredValues GatherWindowValues(const SaveFlowContext& w) {
    return GatherPendingWrite(w.controls, w.state);
}

bool HasUnwrittenEdits(const SaveFlowContext& w) {
    const std::optional<GatheredValues>& shown = w.state.ShownAfterLoad;
    return shown && GatherWindowValues(w) != *shown;
}

/*
 * Detects edits by gathering the window's values again and comparing them with the snapshot in
 * ShownAfterLoad; without a snapshot it reports none.
 */
#include "savedata/window/UnwrittenEdits.h"

#include "savedata/window/PendingWrite.h"
#include "savedata/window/SaveFlowContext.h"

GatheredValues GatherWindowValues(const SaveFlowContext& w) {
    return GatherPendingWrite(w.controls, w.state);
}

bool HasUnwrittenEdits(const SaveFlowContext& w) {
    const std::optional<GatheredValues>& shown = w.state.ShownAfterLoad;
    return shown && GatherWindowValues(w) != *shown;
}

#include "savedata/window/UnwrittenEdits.h"

#include "savedata/window/SaveBinding.h"
#include "savedata/window/SaveFlowContext.h"

GatheredValues GatherWindowValues(const SaveFlowContext& w) {
    GatheredValues values{w.state.Loaded.data(), w.state.Loaded.options()};
    GatherSaveData(w.controls, values.data, values.options);
    return values;
}

bool HasUnwrittenEdits(const SaveFlowContext& w) {
    const std::optional<GatheredValues>& shown = w.state.ShownAfterLoad;
    return shown && GatherWindowValues(w) != *shown;
}

#pragma once

#include "core/savedata/SaveData.h"

struct EditingState;
struct FileDialogSettings;
class Prompts;

// What the open save's flows (OpenSave) need of the window that shows it: show values, gather
// them, enable it for a file, and its prompts and open-file dialog. The main window implements
// it over its controls; the flows' own tests implement it over plain values.
class SaveWindow {
public:
    virtual ~SaveWindow() = default;

    // The flags the rules read: LoadingFlag while a load puts values in, WindowReady once the
    // start-up has loaded the stored file.
    virtual EditingState& Editing() = 0;
    virtual Prompts& WindowPrompts() = 0;
    virtual FileDialogSettings& OpenDialog() = 0;

    // Called by a load that has read a valid save, before it shows anything: puts back what the
    // shown values depend on as it was at the first load.
    virtual void StartLoad() = 0;
    // The options shown before the validity test (edition and sponsor).
    virtual void ShowEditionAndSponsor(const SaveOptions& options) = 0;
    // Every other value, each raising its control's event so that the rules run as they arrive.
    virtual void ShowValues(const SaveData& data, const SaveOptions& options) = 0;
    // With a file the tabs, 再読込 and 書込 are enabled (UseChange(true)); without one disabled.
    virtual void EnableForFile(bool withFile) = 0;
    virtual bool EnabledForFile() const = 0;
    // A file brought in starts at the shown tab's first control.
    virtual void FocusFirstControl() = 0;

    // ParamSafe: the bounded numbers brought within the edit mode's limits.
    virtual void ParamSafe() = 0;
    // The window's values gathered into data and options as they are; the fields without a
    // control keep what the caller put there.
    virtual void GatherValues(SaveData& data, SaveOptions& options) const = 0;
    // As GatherValues, with the bounded numbers as ParamSafe would leave them; nothing on the
    // window changes.
    virtual void GatherPendingValues(SaveData& data, SaveOptions& options) const = 0;
};

#pragma once

#include <functional>
#include <optional>

#include "gui/document/SaveBinding.h"
#include "gui/document/SaveWindow.h"

struct FileDialogSettings;
struct MainWindowControls;
struct WindowState;

// The main window as its open save sees it (SaveWindow): the flows show and gather the values
// through the binding table of the controls built so far, and enable the window for a file
// through UseChange. What a load showed while tabs 1 to 6 were not built is shown into them
// once they are (ShowIntoRemainingTabs).
class MainSaveWindow final : public SaveWindow {
public:
    // startLoad: puts the window back as the first load found it.
    MainSaveWindow(MainWindowControls& controls, WindowState& state, FileDialogSettings& dialog,
                   Prompts& prompts, std::function<void()> startLoad);

    EditingState& Editing() override;
    Prompts& WindowPrompts() override { return prompts_; }
    FileDialogSettings& OpenDialog() override { return dialog_; }
    void StartLoad() override { startLoad_(); }
    void ShowEditionAndSponsor(const SaveOptions& options) override;
    void ShowValues(const SaveData& data, const SaveOptions& options) override;
    void EnableForFile(bool withFile) override;
    bool EnabledForFile() const override;
    void FocusFirstControl() override;
    void ParamSafe() override;
    void GatherValues(SaveData& data, SaveOptions& options) const override;
    void GatherPendingValues(SaveData& data, SaveOptions& options) const override;

    // Tabs 1 to 6 have just been built (controls, lists, events, the edit mode): shows them what
    // the loads before showed the window (the sponsor of the last file read, and the values of
    // data and options when that load showed them), in the field table's order with LoadingFlag
    // 1, and binds the whole window from now on. When the values were shown, gatherShown is handed
    // the binding of those tabs alone, to complete what the load kept as shown.
    void ShowIntoRemainingTabs(const SaveData& data, const SaveOptions& options,
                               const std::function<void(const SaveBinding&)>& gatherShown);

    // Runs before a write brings the values within limits and gathers them (ParamSafe,
    // GatherValues): a write stores every control, so the window must be whole.
    void SetBeforeWrite(std::function<void()> beforeWrite) {
        beforeWrite_ = std::move(beforeWrite);
    }

private:
    MainWindowControls& controls_;
    SaveBinding binding_;
    WindowState& state_;
    FileDialogSettings& dialog_;
    Prompts& prompts_;
    std::function<void()> startLoad_;
    // While tabs 1 to 6 are not built: the sponsor treatment of the last file read, and whether
    // its values were shown.
    std::optional<SaveOptions> unbuiltSponsor_;
    bool unbuiltValues_ = false;
    std::function<void()> beforeWrite_;
};

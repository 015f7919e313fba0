#pragma once

#include <functional>

#include "gui/document/SaveBinding.h"
#include "gui/document/SaveWindow.h"

struct FileDialogSettings;
struct MainWindowControls;
struct WindowState;

// The main window as its open save sees it (SaveWindow): the flows show and gather the values
// through the binding table, built once with it, and enable the window for a file through
// UseChange.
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

private:
    MainWindowControls& controls_;
    const SaveBinding binding_;
    WindowState& state_;
    FileDialogSettings& dialog_;
    Prompts& prompts_;
    std::function<void()> startLoad_;
};

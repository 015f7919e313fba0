#include "gui/window/MainSaveWindow.h"

#include "gui/controls/MainWindowControls.h"
#include "gui/controls/ShownTabFocus.h"
#include "gui/controls/TabControl.h"
#include "gui/document/UseChange.h"
#include "gui/document/WindowState.h"
#include "gui/rules/EditModeCommands.h"

MainSaveWindow::MainSaveWindow(MainWindowControls& controls, WindowState& state,
                               FileDialogSettings& dialog, Prompts& prompts,
                               std::function<void()> startLoad)
    : controls_(controls),
      binding_(controls),
      state_(state),
      dialog_(dialog),
      prompts_(prompts),
      startLoad_(std::move(startLoad)) {}

EditingState& MainSaveWindow::Editing() { return state_; }

void MainSaveWindow::ShowEditionAndSponsor(const SaveOptions& options) {
    binding_.ShowEditionAndSponsor(options);
}

void MainSaveWindow::ShowValues(const SaveData& data, const SaveOptions& options) {
    binding_.ShowValues(data, options);
}

void MainSaveWindow::EnableForFile(bool withFile) {
    controls_.commands.stbForm->setEnabled(withFile);
    ApplyUseChange(controls_.commands, controls_.player, withFile);
}

bool MainSaveWindow::EnabledForFile() const { return controls_.commands.stbForm->isEnabled(); }

void MainSaveWindow::FocusFirstControl() {
    FocusFirstControlOfShownTab(*controls_.commands.stbForm);
}

void MainSaveWindow::ParamSafe() { ::ParamSafe(controls_.player, controls_.Ships); }

void MainSaveWindow::GatherValues(SaveData& data, SaveOptions& options) const {
    binding_.Gather(data, options);
}

void MainSaveWindow::GatherPendingValues(SaveData& data, SaveOptions& options) const {
    binding_.Gather(data, options, ParamSafeNumbers(controls_.player, controls_.Ships));
}

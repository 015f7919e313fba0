/*
 * Shows an open save in the window's controls and gathers it back through binding_, which covers
 * the controls built so far. While the remaining tabs are unbuilt, each showing is also noted in
 * unbuiltSponsor_ and unbuiltValues_. ShowIntoRemainingTabs must run after those tabs are built:
 * it replays what was noted into them, clears the notes and rebinds the whole window.
 */
#include "gui/window/MainSaveWindow.h"

#include "gui/controls/MainWindowControls.h"
#include "gui/controls/ShownTabFocus.h"
#include "gui/controls/TabControl.h"
#include "gui/document/UseChange.h"
#include "gui/document/WindowState.h"
#include "gui/rules/EditModeCommands.h"
#include "gui/window/frmMainLayout.h"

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
    if (!RemainingTabsBuilt(controls_)) {
        unbuiltSponsor_ = options;
        // A newly read file makes the values shown before it stale for the unbuilt tabs. If no
        // ShowValues follows, only the sponsor is replayed.
        unbuiltValues_ = false;
    }
}

void MainSaveWindow::ShowValues(const SaveData& data, const SaveOptions& options) {
    binding_.ShowValues(data, options);
    if (!RemainingTabsBuilt(controls_)) unbuiltValues_ = true;
}

void MainSaveWindow::ShowIntoRemainingTabs(
    const SaveData& data, const SaveOptions& options,
    const std::function<void(const SaveBinding&)>& gatherShown) {
    // The binding of the new tabs alone: the first tab's controls left out.
    MainWindowControls remaining = controls_;
    remaining.player = PlayerTab();
    const QWidget* firstPage = controls_.commands.stbForm->widget(0);
    for (QWidget*& control : remaining.fieldControls) {
        // remaining is a copy, so clearing its pointers takes the first tab out of this binding
        // and leaves controls_ whole.
        if (control && firstPage->isAncestorOf(control)) control = nullptr;
    }
    const SaveBinding shownNow(remaining);
    // The old value is put back rather than 0, so a call made while a load already holds the flag
    // does not end that load's guard.
    const int loadingFlag = state_.LoadingFlag;
    state_.LoadingFlag = 1;
    if (unbuiltSponsor_) shownNow.ShowEditionAndSponsor(*unbuiltSponsor_);
    if (unbuiltValues_) shownNow.ShowValues(data, options);
    state_.LoadingFlag = loadingFlag;
    if (unbuiltValues_) gatherShown(shownNow);
    unbuiltSponsor_.reset();
    unbuiltValues_ = false;
    binding_ = SaveBinding(controls_);
}

void MainSaveWindow::EnableForFile(bool withFile) {
    controls_.commands.stbForm->setEnabled(withFile);
    ApplyUseChange(controls_.commands, controls_.player, withFile);
}

bool MainSaveWindow::EnabledForFile() const { return controls_.commands.stbForm->isEnabled(); }

void MainSaveWindow::FocusFirstControl() {
    FocusFirstControlOfShownTab(*controls_.commands.stbForm);
}

void MainSaveWindow::ParamSafe() {
    // The hook goes first, as it may change the controls passed below. It is tested because
    // calling an empty std::function throws.
    if (beforeWrite_) beforeWrite_();
    ::ParamSafe(controls_.player, controls_.Ships);
}

void MainSaveWindow::GatherValues(SaveData& data, SaveOptions& options) const {
    if (beforeWrite_) beforeWrite_();
    binding_.Gather(data, options);
}

void MainSaveWindow::GatherPendingValues(SaveData& data, SaveOptions& options) const {
    // Unlike GatherValues this does not run beforeWrite_, and the ParamSafeNumbers result goes to
    // the binding as an argument instead of ParamSafe being called first.
    binding_.Gather(data, options, ParamSafeNumbers(controls_.player, controls_.Ships));
}

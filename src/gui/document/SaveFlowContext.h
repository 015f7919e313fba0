#pragma once

#include <functional>

#include "gui/document/WindowState.h"

struct FileDialogSettings;
struct MainWindowControls;
class Prompts;

// What the window's load and write flows act on: the window's run-time state, its controls,
// the open-file dialog's settings and the prompts through which messages and the dialog are
// shown. The window owns all four and hands them over.
struct SaveFlowContext {
    WindowState& state;
    MainWindowControls& controls;
    FileDialogSettings& cmnDg;
    Prompts& prompts;
    // Called by a load that has read a valid save, before it shows anything: puts the limits,
    // lists and rule state the shown values depend on back as they were at the first load, so
    // that a load's values depend only on the file and the edit mode. None: nothing is reset.
    std::function<void()> startLoad = {};
};

#pragma once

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
};

#pragma once

#include "gui/document/LoadedSave.h"
#include "gui/rules/EditingState.h"

// The main window's run-time flags, private to it: the editing flags (which the rules take on
// their own) and how many loads have begun, whatever their outcome (the edit history starts anew
// after each). The open save itself is OpenSave's.
struct WindowState : EditingState {
    int LoadsStarted = 0;
};

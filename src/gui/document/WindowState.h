#pragma once

#include "gui/document/LoadedSave.h"
#include "gui/rules/EditingState.h"

// The main window's run-time flags, private to it: the editing flags, which the rules take on
// their own. The open save itself is OpenSave's; the loads it begins reach the edit history as
// its signal.
struct WindowState : EditingState {};

#pragma once

#include <QString>

struct SaveFlowContext;

// The menu command 開く: the open-file dialog; when it gives a file name, OpenChosenSaveFile
// with it. Cancelling changes nothing.
void OpenSaveFile(SaveFlowContext& window);

// What 開く does with a chosen name, also for a file dropped onto the window or chosen from the
// files opened before: with unwritten edits, first the question whether to write them
// (MayLoseUnwrittenEdits; キャンセル ends here). Then the name becomes the dialog's file name
// and the save path, and the file is loaded (a name that names no file leads the load to its
// file-selection step, which shows the dialog once more). When a file is loaded, the focus goes to
// the first control of the shown tab.
void OpenChosenSaveFile(SaveFlowContext& window, const QString& name);

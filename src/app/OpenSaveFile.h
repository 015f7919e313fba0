#pragma once

class frmMain;

// The menu command 開く: the open-file dialog; when it gives a file name, that name becomes the
// save path and the file is loaded (a name that names no file leads the load to its
// file-selection step, which shows the dialog once more). Cancelling changes nothing.
void OpenSaveFile(frmMain& window);

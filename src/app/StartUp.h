#pragma once

#include <QString>

class frmMain;

// The window's start-up (its Load), before it is first shown:
//  1. WindowReady = false, mode text "0", save path empty.
//  2. The settings file's path (GetIniFilePath).
//  3. The window moved to the stored Left and Top (twips; the current place by default, and
//     onto the primary screen when no screen would show it there).
//  4. Save path = savePathArgument when it is not empty (a file named on the command line),
//     otherwise the stored SaveFile; also the dialog's file name.
//  5. Mode text = the stored mode as a 16-bit whole number ("0" when missing or no number).
//     Then the files opened before, from RecentFiles/File0 to File7.
//  6. Every selection box filled.
//  7. Chicken chosen when the mode text is a number other than 0, otherwise Normal.
//  8. The dialog's start folder from the save path (or the program's folder).
//  9. LoadSaveFile; WindowReady is still false, so a missing file opens no dialog.
// 10. WindowReady = true.
// Everything after step 4 goes as for a stored path: the dialog starts in its folder, a missing
// file brings the window up without a file and without a message, and closing stores it.
// The settings are read first (steps 2 to 5; the window is moved to its place meanwhile) and
// handed to the window's one Start call (MainWindowStart), which runs steps 1 and 4 to 10 in
// this order; the window has connected its own events when it was built. Then
// StoreSettingsAtClose is connected to the window's QueryUnload.
void StartMainWindow(frmMain& window, const QString& savePathArgument = QString());

// Closing (QueryUnload): stores WindowPosition/Left, WindowPosition/Top, AppSetting/mode and
// AppSetting/SaveFile, in this order, then RecentFiles/File0 to File7 as far as there are
// files opened before (a key past the last file is emptied when it held one). A failed write
// is ignored; closing goes on.
void StoreSettingsAtClose(frmMain& window, const QString& modeText, const QString& savePath);

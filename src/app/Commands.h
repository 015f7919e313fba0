#pragma once

class frmMain;

// Routes the window's commands to their flows: 再読込 (cmdRead) loads the save file again,
// 書込 (cmdUpdate) writes it, 開く (menu open) chooses one, and a file dropped onto the window
// is opened as 開く opens a chosen one. 閉じる and 終了 close the window
// (frmMain itself), and the edit-mode menu items belong to the editing rules.
void ConnectCommands(frmMain& window);

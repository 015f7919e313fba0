#pragma once

class frmMain;

// Creates every control of the main window from the layout tables (names, kinds, captions,
// places in twips, initial limits) and stores each in its member of the window.
void BuildMainWindowLayout(frmMain& window);

// Creates the menu bar: ファイル (開く, 終了), 編集 > 設定 (Normal, Chicken), ヘルプ (バージョン).
void BuildMainWindowMenus(frmMain& window);

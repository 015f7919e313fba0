#pragma once

class QMainWindow;
struct MainMenus;
struct MainWindowControls;

// Creates every control of the main window from the layout tables (names, kinds, captions,
// places in twips, initial limits) on window and stores each in its member of controls.
void BuildMainWindowLayout(QMainWindow& window, MainWindowControls& controls);

// Creates the menu bar: ファイル (開く, 最近使ったファイル >, バックアップから復元…, 終了),
// 編集 > 設定 (Normal, Chicken), ヘルプ (バージョン).
void BuildMainWindowMenus(QMainWindow& window, MainMenus& menus);

#pragma once

class QMainWindow;
struct MainMenus;
struct MainWindowControls;

// Creates the controls of the main window from the layout tables (names, kinds, captions,
// places in twips, initial limits) on window and stores each in its member of controls: the tab
// control with its seven pages, the frames of tab 0 "ﾌﾟﾚｲﾔｰ" and the buttons below the tabs.
void BuildMainWindowLayout(QMainWindow& window, MainWindowControls& controls);

// Creates the frames of tabs 1 to 6 (スキル, その他, the eight ships) on their pages, which the
// first tab does not show: the window builds them once it is on screen, or earlier when anything
// needs them. Call once, after BuildMainWindowLayout.
void BuildRemainingTabs(MainWindowControls& controls);
bool RemainingTabsBuilt(const MainWindowControls& controls);

// Creates the menu bar: ファイル (開く, 最近使ったファイル >, バックアップから復元…, 終了),
// 編集 > 設定 (Normal, Chicken), ヘルプ (キー操作, バージョン).
void BuildMainWindowMenus(QMainWindow& window, MainMenus& menus);

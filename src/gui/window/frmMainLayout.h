#pragma once

#include <vector>

class QGroupBox;
class QMainWindow;
class TabControl;
struct MainMenus;
struct MainWindowControls;
struct PlayerTab;
struct ShipFrame;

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

// The parts of the layout that a group of controls is built from, also alone (a rule's tests
// build only the group the rule takes). Each frame is made on its page of tabs and placed there,
// its controls stored in their members.

// The window's seven tab pages ("ﾌﾟﾚｲﾔｰ" to "船舶情報４"), empty.
void AddWindowTabs(TabControl& tabs);

// The player's tab: Frame1, fmeNow, fmePlayer1 and fmePlayer2 with their controls.
std::vector<QGroupBox*> BuildPlayerFrames(TabControl& tabs, PlayerTab& player);

// Ship index's frame fmeShip1(index) with its controls, on page 3 + index / 2.
QGroupBox* BuildShipFrame(TabControl& tabs, ShipFrame& ship, int index);

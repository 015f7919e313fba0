#pragma once

#include <array>
#include <vector>

#include "gui/controls/ShipFrame.h"

class CaptionLabel;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class RecentFilesMenu;
class SelectionBox;
class TabControl;
class uctUDText;

// The main window's controls, one plain struct per tab or frame, under their names from the
// window description (control arrays as std::array, element i named "cmbNow(i)"). The window
// owns the controls; rules and flows are handed the groups they act on.

// The menu bar: menus and items under their names from the window description.
struct MainMenus {
    QMenu* file = nullptr;                 // "ファイル"
    QAction* open = nullptr;               // "開く"
    RecentFilesMenu* mnuRecent = nullptr;  // "最近使ったファイル", items "mnuRecent(0)" to (7)
    QAction* mnuRestore = nullptr;         // "バックアップから復元…"
    QAction* close = nullptr;              // "終了"
    QMenu* edit = nullptr;                 // "編集"
    QAction* mnuUndo = nullptr;            // "元に戻す" (Ctrl+Z)
    QAction* mnuRedo = nullptr;            // "やり直し" (Ctrl+Y)
    QAction* mnuChanges = nullptr;         // "変更点": the changes view
    QMenu* config = nullptr;               // "設定"
    QAction* Normal = nullptr;             // checked at start
    QAction* Chicken = nullptr;
    QMenu* help = nullptr;       // "ヘルプ"
    QAction* mnuKeys = nullptr;  // "キー操作": the keys of the window
    QAction* version = nullptr;  // "バージョン"
};

// The tab control and the three buttons below it.
struct CommandButtons {
    TabControl* stbForm = nullptr;
    QPushButton* cmdUpdate = nullptr;  // "書込"
    QPushButton* cmdRead = nullptr;    // "再読込"
    QPushButton* cmdClose = nullptr;   // "閉じる"
};

// Tab 0 "ﾌﾟﾚｲﾔｰ".
struct PlayerTab {
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> optVersion{};
    QGroupBox* fmeNow = nullptr;
    std::array<SelectionBox*, 3> cmbNow{};  // year, month, day
    std::array<CaptionLabel*, 3> lblNow{};
    QGroupBox* fmePlayer1 = nullptr;
    CaptionLabel* lblFirst_Name = nullptr;
    QLineEdit* txtFirst_Name = nullptr;
    CaptionLabel* lblFamily_Name = nullptr;
    QLineEdit* txtFamily_Name = nullptr;
    std::array<CaptionLabel*, 7> lblParam{};
    std::array<uctUDText*, 5> uctParam{};
    std::array<CaptionLabel*, 14> lblRange{};
    std::array<CaptionLabel*, 2> lblImpact{};
    uctUDText* uctMeisei = nullptr;    // fame
    uctUDText* uctAkumei = nullptr;    // notoriety
    SelectionBox* cmbSyoku = nullptr;  // job
    uctUDText* uctKaoCG = nullptr;     // face graphic
    CaptionLabel* lblStamina = nullptr;
    uctUDText* uctStamina = nullptr;
    CaptionLabel* lblWife = nullptr;
    SelectionBox* cmbWife = nullptr;
    QGroupBox* fmePlayer2 = nullptr;
    std::array<CaptionLabel*, 8> lblParam2{};
    CaptionLabel* lblAge = nullptr;
    std::array<CaptionLabel*, 1> lblOpt{};
    std::array<SelectionBox*, 3> cmbBirth{};  // year, month, day
    std::array<CaptionLabel*, 3> lblBirth{};
    CaptionLabel* lblConstellation = nullptr;
    SelectionBox* cmbBlood = nullptr;
    SelectionBox* cmbCountry = nullptr;
    std::array<uctUDText*, 3> uctMoney{};  // money, savings, debt
};

// Tab 1 "スキル".
struct SkillTab {
    QGroupBox* fmeSkill1 = nullptr;
    std::array<CaptionLabel*, 13> lblSkill1{};
    std::array<SelectionBox*, 13> cmbSkill1{};
    QGroupBox* fmeSkill2 = nullptr;
    std::array<CaptionLabel*, 14> lblSkill2{};
    std::array<SelectionBox*, 14> cmbSkill2{};
    QGroupBox* Frame2 = nullptr;
    std::array<QCheckBox*, 3> chkSponsor{};
};

// Tab 2 "その他".
struct OtherTab {
    QGroupBox* frmBuka = nullptr;
    std::array<CaptionLabel*, 4> lblBuka{};
    std::array<SelectionBox*, 4> cmbBuka{};
    QGroupBox* frmItem = nullptr;
    std::array<CaptionLabel*, 16> lblItem{};
    std::array<SelectionBox*, 16> cmbItem{};
    QGroupBox* fmeSpecial = nullptr;
    std::array<QCheckBox*, 3> ckSlave{};
    QGroupBox* Frame3 = nullptr;
    QCheckBox* ckSakaba = nullptr;
};

// Tabs 3 to 6 "船舶情報１" to "船舶情報４": ship i in frame fmeShip1(i).
using ShipFrames = std::array<ShipFrame, 8>;

// Every control of the main window, as the layout builds them; those of tabs 1 to 6 stay null
// until the window builds those tabs (frmMain::BuildRemainingTabs).
struct MainWindowControls {
    MainMenus menus;
    CommandButtons commands;
    PlayerTab player;
    SkillTab skills;
    OtherTab other;
    ShipFrames Ships{};
    // The first control of each row of the field table (core/fields/WindowFields.h), in the
    // table's order: found by name as the layout builds its tab (null until then: tabs 1 to 6
    // are built after the window), and what the binding shows and gathers.
    std::vector<QWidget*> fieldControls;
};

#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "savedata/SaveData.h"
#include "ui/FileDialogSettings.h"
#include "ui/ShipFrame.h"

class CaptionLabel;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class SelectionBox;
class TabControl;
class frmAbout;
class uctUDText;

// The menu bar: menus and items under their names from the window description.
struct MainMenus {
    QMenu* file = nullptr;      // "ファイル"
    QAction* open = nullptr;    // "開く"
    QAction* close = nullptr;   // "終了"
    QMenu* edit = nullptr;      // "編集"
    QMenu* config = nullptr;    // "設定"
    QAction* Normal = nullptr;  // checked at start
    QAction* Chicken = nullptr;
    QMenu* help = nullptr;       // "ヘルプ"
    QAction* version = nullptr;  // "バージョン"
};

// The editor's main window. It owns every control and all run-time state; the rules and the
// load and write flows live in their own files and reach the controls through the public
// members below, which carry the names of the window description (arrays as std::array).
//
// Events of control arrays are also raised as the window's own signals with the element's
// index (cmbShipkb_Click(3)), so that one handler serves the whole array.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Run-time state.
    QString SavePath;                        // empty when no file is chosen
    QString ModeText = QStringLiteral("0");  // the edit mode: "0" Normal, "1" Chicken
    bool WindowReady = false;                // true once start-up has loaded the stored file
    int LoadingFlag = 0;                     // 1 while a load or a mode change puts values in
    SaveData LoadedSaveData;  // of the last successful load; the write goes out against it
    SaveOptions LoadedSaveOptions;
    QByteArray LoadedSaveImage;  // the bytes that load read, to tell a change by the game

    // Public operations.
    void ParamSafe();
    void UseChange(bool flg);
    QString GetIniFilePath() const;
    QString GetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                       const QString& strDefault) const;
    bool SetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                    const QString& strValue) const;
    // A fixed settings file instead of the program's own (tests); empty gives the program's own.
    void SetIniFilePath(const QString& path) { iniFilePath_ = path; }

    // Every message box of the window: the text with an OK button. A handler, when set, is
    // called instead (tests record the texts there rather than block on a modal box).
    void ShowMessage(const QString& text);
    std::function<void(const QString&)> MessageHandler;
    // A question with Yes and No buttons ("はい", "いいえ"; No is the default and the answer of
    // Escape): returns whether Yes was chosen. A handler, when set, answers instead (tests).
    bool AskYesNo(const QString& text);
    std::function<bool(const QString&)> QuestionHandler;
    // The open-file dialog cmnDg: returns the chosen file name, or empty when cancelled, and
    // keeps it as the dialog's file name. A handler, when set, chooses instead (tests).
    QString ShowOpenFileDialog();
    std::function<QString(const FileDialogSettings&)> FileDialogHandler;

    FileDialogSettings cmnDg;
    MainMenus menus;

    TabControl* stbForm = nullptr;
    QPushButton* cmdUpdate = nullptr;  // "書込"
    QPushButton* cmdRead = nullptr;    // "再読込"
    QPushButton* cmdClose = nullptr;   // "閉じる"

    // Tab 0 "ﾌﾟﾚｲﾔｰ".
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

    // Tab 1 "スキル".
    QGroupBox* fmeSkill1 = nullptr;
    std::array<CaptionLabel*, 13> lblSkill1{};
    std::array<SelectionBox*, 13> cmbSkill1{};
    QGroupBox* fmeSkill2 = nullptr;
    std::array<CaptionLabel*, 14> lblSkill2{};
    std::array<SelectionBox*, 14> cmbSkill2{};
    QGroupBox* Frame2 = nullptr;
    std::array<QCheckBox*, 3> chkSponsor{};

    // Tab 2 "その他".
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

    // Tabs 3 to 6 "船舶情報１" to "船舶情報４": ship i in frame fmeShip1(i).
    std::array<ShipFrame, 8> Ships{};

signals:
    // Selection events of the hull and cannon boxes (ship index).
    void cmbShipkb_Click(int index);
    void cmbHkb_Click(int index);
    // Change of the maximum spin boxes of a ship (ship index).
    void uctSpeedMax_Change(int index);
    void uctDFMax_Change(int index);
    void uctHCntMax_Change(int index);
    // Selection events of the date boxes (0 year, 1 month, 2 day).
    void cmbNow_Click(int index);
    void cmbBirth_Click(int index);
    // A local file was dropped onto the window (its path). Raised after the drop has finished,
    // so that the program it was dragged from is not kept waiting while the file loads and a
    // message box may be open.
    void SaveFileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectEvents();
    void OnSponsorToggled(int index);
    void OnVersion();
    bool HandleFileDrag(QEvent* event);

    QPointer<frmAbout> about_;  // the open version dialog, if any
    QString iniFilePath_;
};

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "core/rules/EditMode.h"
#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/document/WindowState.h"
#include "gui/history/WindowSnapshot.h"

class ChangesViewFeed;
class EditHistory;
class FieldToolTips;
class MainSaveWindow;
class MaxGroupCommands;
class OpenFileCaption;
class OpenSave;
class Prompts;
class WindowValues;
class frmAbout;
class frmKeys;
class frmRestore;
struct EditModeTargets;

// The editor's main window. It owns its controls (as MainWindowControls, one struct per tab or
// frame) and its run-time state privately, and connects every event of its controls to the
// rules and flows that handle it when it is built. The rules and the load and write flows live
// in their own files and are handed the groups of controls they act on.
//
// Outside code (the start-up in app/, tests, tools) reaches the window through the public
// operations below and its signals, and finds controls by their object names ("cmbShipkb(3)").
// What the window's start-up is given, read from the settings and the command line.
struct MainWindowStart {
    QString savePath;  // the file to load, also the dialog's file name; empty: none
    // A file named on the command line that is not there: reported first, naming it.
    QString missingArgument;
    // The save path once the load has run, when it is not savePath: the stored one, kept for
    // closing to store while a missing named file brings the window up without a file.
    std::optional<QString> savePathAfterLoad;
    QStringList recentFiles;  // the files opened before, newest first
    EditMode mode = EditMode::Normal;
    QString dialogFolder;  // where the open-file dialog starts
};

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // prompts: where the window's messages, questions and open-file dialog go; the real message
    // boxes and dialog when null. One given here must outlive the window.
    // iniFilePath: a fixed settings file instead of the program's own (empty: the program's own).
    explicit frmMain(Prompts* prompts = nullptr, const QString& iniFilePath = QString(),
                     QWidget* parent = nullptr);
    ~frmMain() override;

    // The public operations of the window.
    void ParamSafe();
    void UseChange(bool flg);
    QString GetIniFilePath() const;
    QString GetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                       const QString& strDefault) const;
    bool SetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                    const QString& strValue) const;

    // The window's start-up (its Load), before it is first shown: BeginStartUp, the missing
    // argument reported, the save path, the files opened before, FillSelectionBoxes,
    // ChooseEditMode, the dialog's start folder, LoadSaveFile, the save path after the load,
    // EndStartUp, in this order. Tabs 1 to 6, which the first tab does not show, are built once
    // the window's first paint has been handled (or when first needed) and then stand as these
    // steps would have left them.
    void Start(const MainWindowStart& start);

    // The files opened before, newest first (ファイル → 最近使ったファイル): start-up gives the
    // stored ones, closing stores them; every successful load puts its file first.
    QStringList RecentFiles() const;
    void SetRecentFiles(const QStringList& files);

signals:
    // A local file was dropped onto the window (its path). Raised after the drop has finished,
    // so that the program it was dragged from is not kept waiting while the file loads and a
    // message box may be open; the window then opens it as 開く opens a chosen file.
    void SaveFileDropped(const QString& path);
    // The window is closing (QueryUnload), with what closing stores. With unwritten edits the
    // user is asked first, and closing is refused when they keep the window (キャンセル) or
    // their write fails; otherwise it is never refused.
    void QueryUnload(const QString& modeText, const QString& savePath);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tests' view of the run-time state and of the start-up's steps
    // (tests/support/WindowProbe.h).
    friend class frmMainProbe;

    // The steps of start-up, in the order Start runs them.
    void BeginStartUp();                    // WindowReady false, mode text "0", no save path
    void SetSavePath(const QString& path);  // the save path and the dialog's file name
    void FillSelectionBoxes();              // every selection box, in the rules' order
    void ChooseEditMode(EditMode mode);     // as a click on the menu item Normal or Chicken
    void SetDialogStartFolder(const QString& folder);
    void LoadSaveFile();  // as 再読込 does
    void EndStartUp();    // WindowReady true
    // A save file named on the command line that is not there: says so, naming it.
    void ReportMissingArgument(const QString& path);

    void ConnectEvents();
    void ConnectRemainingEvents();
    void BuildRemainingTabs();
    QList<QWidget*> RemainingFrames() const;
    // Runs a command of a menu or a button as one action of the edit history, named text.
    template <typename Command>
    void RunUserAction(const QString& text, Command&& command);
    void OnSponsorToggled(int index);
    void OnVersion();
    void OnKeys();
    void OnRestore();
    void OpenRestoreIfAsked();
    void OnRecentFile(int index);
    bool HandleFileDrag(QEvent* event);
    void FinishTypingInFocusedBox();
    EditModeTargets EditModeScope();
    void StartLoad();

    MainWindowControls ui_;
    WindowState state_;
    FileDialogSettings cmnDg;  // the open-file dialog's settings
    std::unique_ptr<Prompts> ownPrompts_;
    Prompts* prompts_ = nullptr;
    std::unique_ptr<MainSaveWindow> saveWindow_;  // the window as its open save sees it
    OpenSave* save_ = nullptr;                    // a child: the open save and its flows
    QPointer<frmAbout> about_;                    // the open version dialog, if any
    QPointer<frmRestore> restore_;                // the open restore dialog, if any
    QPointer<frmKeys> keys_;                      // ヘルプ → キー操作, once opened
    std::unique_ptr<EditHistory> history_;
    WindowValues* values_ = nullptr;         // a child: tells the edits on the tabs, once an event
    ChangesViewFeed* changes_ = nullptr;     // a child: the changes view and what keeps it current
    MaxGroupCommands* maxGroups_ = nullptr;  // a child: 編集 → 一括設定 and the frames' menus
    OpenFileCaption* caption_ = nullptr;     // a child: the caption names the open file
    QString iniFilePath_;
    // The window as the first load found it (StartLoad).
    std::optional<WindowSnapshot> firstLoad_;
    FieldToolTips* toolTips_ = nullptr;  // a child
    // What the start-up did while tabs 1 to 6 waited to be built (BuildRemainingTabs).
    struct DeferredStart {
        struct Fill {
            EditMode mode;  // the menus' mode as the lists were filled
            int loadingFlag;
        };
        std::optional<Fill> fill;
        std::optional<EditMode> mode;      // the mode chosen
        std::optional<EditMode> loadMode;  // the menus' mode as the file was loaded
    };
    bool deferring_ = false;  // inside Start, with tabs 1 to 6 not built
    std::optional<DeferredStart> deferredStart_;
    // While what the start-up did is done to those tabs: the mode the menus had then.
    std::optional<EditMode> replayMode_;
    bool remainingQueued_ = false;
};

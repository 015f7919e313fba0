#include "gui/window/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "core/savedata/SaveBackupEntries.h"
#include "core/settings/IniFile.h"
#include "core/settings/IniFilePath.h"
#include "core/settings/RecentFiles.h"
#include "gui/changesview/ChangesViewFeed.h"
#include "gui/controls/AppIcon.h"
#include "gui/controls/CommandShortcuts.h"
#include "gui/controls/MessageBoxPrompts.h"
#include "gui/controls/MessageBoxWarmUp.h"
#include "gui/controls/OptionGroupFocus.h"
#include "gui/controls/RecentFilesMenu.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/ShownTabFocus.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/WindowFonts.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/OpenSave.h"
#include "gui/document/SaveMessages.h"
#include "gui/document/UseChange.h"
#include "gui/document/WindowValues.h"
#include "gui/history/EditHistory.h"
#include "gui/rules/CalendarHandlers.h"
#include "gui/rules/EditModeCommands.h"
#include "gui/rules/ShipRules.h"
#include "gui/window/CommandTips.h"
#include "gui/window/DroppedSaveFile.h"
#include "gui/window/FieldToolTips.h"
#include "gui/window/FillSelectionBoxes.h"
#include "gui/window/MainSaveWindow.h"
#include "gui/window/MaxGroupCommands.h"
#include "gui/window/OpenFileCaption.h"
#include "gui/window/ScreenFit.h"
#include "gui/window/frmAbout.h"
#include "gui/window/frmKeys.h"
#include "gui/window/frmMainLayout.h"
#include "gui/window/frmRestore.h"

frmMain::frmMain(Prompts* prompts, const QString& iniFilePath, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), iniFilePath_(iniFilePath) {
    MessageBoxPrompts* messageBoxes = nullptr;
    if (!prompts_) {
        auto own = std::make_unique<MessageBoxPrompts>(this);
        messageBoxes = own.get();
        ownPrompts_ = std::move(own);
        prompts_ = ownPrompts_.get();
    }
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Navarune"));
    SetNavaruneIconSoon(*this);
    WarmUpMessageBoxesAfterFirstPaint(*this, {SaveMessages::WriteDone}, [messageBoxes] {
        if (messageBoxes) messageBoxes->PrepareMessageBox(SaveMessages::WriteDone);
    });
    setFont(WindowFont());
    // A fixed single border: minimize and close, no maximize, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    BuildMainWindowLayout(*this, ui_);
    BuildMainWindowMenus(*this, ui_.menus);
    AddCommandShortcuts(*this, *ui_.menus.open, *ui_.menus.close, *ui_.commands.cmdUpdate,
                        *ui_.commands.cmdRead);
    AddCommandTips(*this, ui_);
    toolTips_ = new FieldToolTips(*ui_.commands.stbForm, this);
    KeepTabStopOnCheckedOption({ui_.player.optVersion[0], ui_.player.optVersion[1]});
    const QSize client = centralWidget()->size();
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    // A window larger than its screen's free area scrolls its tabs instead (high-DPI scaling).
    new ScreenFit(*this, ui_.commands);

    // Start at the screen's top-left corner; start-up then moves the window to its stored place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().topLeft());
    }

    // A save file dragged from the file manager opens as if chosen with 開く.
    setAcceptDrops(true);
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);

    saveWindow_ =
        std::make_unique<MainSaveWindow>(ui_, state_, cmnDg, *prompts_, [this] { StartLoad(); });
    saveWindow_->SetBeforeWrite([this] { BuildRemainingTabs(); });
    save_ = new OpenSave(*saveWindow_, this);
    history_ = std::make_unique<EditHistory>(*this, ui_, state_, save_->File());
    history_->SetBeforeUse([this] { BuildRemainingTabs(); });
    ui_.commands.stbForm->SetBeforeSwitch([this] { BuildRemainingTabs(); });
    // Before 一括設定 looks at the ships to enable its items (connected first, so it runs first).
    connect(ui_.menus.edit, &QMenu::aboutToShow, this, &frmMain::BuildRemainingTabs);
    ui_.menus.mnuUndo = history_->CreateUndoAction(ui_.menus.edit);
    ui_.menus.mnuRedo = history_->CreateRedoAction(ui_.menus.edit);
    ui_.menus.edit->insertActions(ui_.menus.edit->actions().value(0),
                                  {ui_.menus.mnuUndo, ui_.menus.mnuRedo});
    values_ = new WindowValues(ui_, this);
    changes_ = new ChangesViewFeed(*this, ui_, *save_);
    maxGroups_ = new MaxGroupCommands(
        *ui_.menus.edit, ui_.menus.config->menuAction(), ui_,
        [this](const QString& text, const std::function<void()>& command) {
            RunUserAction(text, command);
        },
        this);
    caption_ =
        new OpenFileCaption(*this, save_->File(), [this] { return save_->HasUnwrittenEdits(); });
    ConnectEvents();
}

frmMain::~frmMain() {
    delete about_;
    delete restore_;
}

template <typename Command>
void frmMain::RunUserAction(const QString& text, Command&& command) {
    BuildRemainingTabs();
    history_->RunAction(text, std::forward<Command>(command));
    OpenRestoreIfAsked();
}

// Every load starts from the window as the first load found it: the spin boxes' limits, values
// and texts (the maximum-follow rule runs only when a maximum's text changes), the date lists
// (a later current year shortens the birth years) and every other control a rule sets. The edit
// mode stays the player's: one other than the first load's is applied to that window, as if it
// had been chosen before the first load.
void frmMain::StartLoad() {
    // Putting the first load's window back needs all of it.
    if (firstLoad_) BuildRemainingTabs();
    const WindowSnapshot::Scope& scope = history_->Scope();
    if (!firstLoad_) {
        firstLoad_ = WindowSnapshot::Take(scope, state_);
        return;
    }
    const EditMode mode = CurrentEditMode(ui_.menus);
    const int loadingFlag = state_.LoadingFlag;
    firstLoad_->Restore(scope, state_);
    if (CurrentEditMode(ui_.menus) != mode) {
        EditModeTargets targets = EditModeScope();
        ::ChooseEditMode(targets, mode);
    }
    state_.LoadingFlag = loadingFlag;
}

EditModeTargets frmMain::EditModeScope() { return {ui_.menus, ui_.player, ui_.Ships, state_}; }

// Every event of the window and what it runs. Connections are direct: each handler runs to its
// end inside the event that raised it, so the rules nest in the order the values are set.
void frmMain::ConnectEvents() {
    if (RemainingTabsBuilt(ui_)) ConnectRemainingEvents();
    ConnectDateHandlers(ui_.player, state_, *this);

    // What follows from the open save: a load starts a new history, and the views that show
    // the save or its edits are brought up to date once the event has been handled.
    connect(save_, &OpenSave::LoadStarted, history_.get(), &EditHistory::LoadStarted);
    for (auto signal : {&OpenSave::Loaded, &OpenSave::Discarded}) {
        connect(save_, signal, changes_, &ChangesViewFeed::RefreshSoon);
        connect(save_, signal, caption_, &OpenFileCaption::RefreshSoon);
    }
    // An edit on the tabs, told once its input has been handled.
    connect(values_, &WindowValues::ValuesChanged, changes_, &ChangesViewFeed::Refresh);
    connect(values_, &WindowValues::ValuesChanged, caption_, &OpenFileCaption::Refresh);
    connect(save_, &OpenSave::PathChanged, caption_, &OpenFileCaption::RefreshSoon);
    connect(save_, &OpenSave::ModifiedChanged, caption_, &OpenFileCaption::RefreshSoon);
    connect(save_, &OpenSave::RecentFilesChanged, ui_.menus.mnuRecent, &RecentFilesMenu::ShowFiles);

    // Commands run as actions of the edit history.
    const CommandButtons& commands = ui_.commands;
    connect(commands.cmdRead, &QPushButton::clicked, this, [this] {
        RunUserAction(ui_.commands.cmdRead->text(), [this] {
            if (save_->MayLoseUnwrittenEdits(LosingEdits::DiscardOnly)) save_->Load();
        });
    });
    // A write marks the history clean instead: what came before can still be taken back.
    connect(commands.cmdUpdate, &QPushButton::clicked, this, [this] {
        BuildRemainingTabs();
        history_->RunWrite(ui_.commands.cmdUpdate->text(), [this] { return save_->Write(); });
        OpenRestoreIfAsked();
    });
    connect(commands.cmdClose, &QPushButton::clicked, this, &QWidget::close);

    const MainMenus& menus = ui_.menus;
    connect(menus.open, &QAction::triggered, this,
            [this] { RunUserAction(ui_.menus.open->text(), [this] { save_->Open(); }); });
    for (int i = 0; i < RecentFilesMenu::ItemCount; ++i) {
        connect(menus.mnuRecent->Item(i), &QAction::triggered, this, [this, i] {
            RunUserAction(ui_.menus.mnuRecent->title(), [this, i] { OnRecentFile(i); });
        });
    }
    connect(menus.mnuRestore, &QAction::triggered, this, &frmMain::OnRestore);
    connect(menus.close, &QAction::triggered, this, &QWidget::close);
    connect(menus.mnuChanges, &QAction::triggered, this, &frmMain::BuildRemainingTabs);
    connect(menus.mnuChanges, &QAction::triggered, changes_, &ChangesViewFeed::Open);
    connect(history_.get(), &EditHistory::Restored, changes_, &ChangesViewFeed::RefreshSoon);
    connect(history_.get(), &EditHistory::Restored, caption_, &OpenFileCaption::RefreshSoon);
    connect(menus.Normal, &QAction::triggered, this, [this] {
        RunUserAction(ui_.menus.Normal->text(), [this] {
            EditModeTargets targets = EditModeScope();
            ChooseNormal(targets);
        });
    });
    connect(menus.Chicken, &QAction::triggered, this, [this] {
        RunUserAction(ui_.menus.Chicken->text(), [this] {
            EditModeTargets targets = EditModeScope();
            ChooseChicken(targets);
        });
    });
    connect(menus.mnuKeys, &QAction::triggered, this, &frmMain::OnKeys);
    connect(menus.version, &QAction::triggered, this, &frmMain::OnVersion);

    connect(this, &frmMain::SaveFileDropped, this, [this](const QString& path) {
        FinishTypingInFocusedBox();
        RunUserAction(ui_.menus.open->text(), [this, &path] { save_->OpenChosen(path); });
    });
}

// The events of tabs 1 to 6, connected when they are built.
void frmMain::ConnectRemainingEvents() {
    // What the start-up did, done to the ships after it, sees the mode it saw.
    for (ShipFrame& ship : ui_.Ships)
        ConnectShipRules(
            ship, state_, [this] { return replayMode_.value_or(CurrentEditMode(ui_.menus)); },
            *this);
    for (int i = 0; i < 3; ++i) {
        // toggled also fires when code sets a box, as the rule needs.
        connect(ui_.skills.chkSponsor[i], &QCheckBox::toggled, this,
                [this, i] { OnSponsorToggled(i); });
    }
}

// At most one sponsor box is checked: checking one clears the other two (whose own events then
// find their box clear and do nothing).
void frmMain::OnSponsorToggled(int index) {
    const std::array<QCheckBox*, 3>& boxes = ui_.skills.chkSponsor;
    if (!boxes[index]->isChecked()) {
        return;
    }
    for (int other = 0; other < 3; ++other) {
        if (other != index) {
            boxes[other]->setChecked(false);
        }
    }
}

void frmMain::OnVersion() { about_ = frmAbout::Open(this); }

void frmMain::OnKeys() {
    if (!keys_) keys_ = new frmKeys(frmKeys::WindowKeys(*this, ui_.menus), this);
    keys_->show();
    keys_->raise();
    keys_->activateWindow();
}

// The backups of the save path, also of a file the last load found invalid: a backup is the way
// back from a save that went wrong.
void frmMain::OnRestore() {
    const QString& path = save_->Path();
    if (path.isEmpty()) {
        prompts_->ShowMessage(SaveMessages::ChooseFile);
        return;
    }
    const QList<SaveBackupEntry> backups = ListSaveBackupEntries(path);
    if (backups.isEmpty()) {
        prompts_->ShowMessage(SaveMessages::NoBackups);
        return;
    }
    restore_ = frmRestore::Open(path, backups, this);
    connect(restore_, &frmRestore::RestoreChosen, this, [this](const SaveBackupEntry& backup) {
        RunUserAction(ui_.menus.mnuRestore->text(), [this, &backup] {
            // いいえ, or a refusal, leaves the dialog open for another choice.
            if (save_->Restore(backup.path, backup.time) && restore_) restore_->accept();
        });
    });
}

// Asked for from the message of an invalid save: opened once that command has returned.
void frmMain::OpenRestoreIfAsked() {
    if (!save_->TakeRestoreAsked()) return;
    QMetaObject::invokeMethod(this, &frmMain::OnRestore, Qt::QueuedConnection);
}

// A file opened before opens as a chosen one; one that is gone leaves the list, saying so.
void frmMain::OnRecentFile(int index) {
    const QStringList& recent = save_->RecentFiles();
    if (index < 0 || index >= recent.size()) return;
    const QString path = recent[index];
    if (!SaveFileExists(path)) {
        save_->SetRecentFiles(WithoutRecentFile(recent, path));
        prompts_->ShowMessage(SaveMessages::RecentFileMissing(path));
        return;
    }
    save_->OpenChosen(path);
}

QStringList frmMain::RecentFiles() const { return save_->RecentFiles(); }

void frmMain::SetRecentFiles(const QStringList& files) { save_->SetRecentFiles(files); }

void frmMain::ParamSafe() {
    BuildRemainingTabs();
    ::ParamSafe(ui_.player, ui_.Ships);
}

void frmMain::UseChange(bool flg) { ApplyUseChange(ui_.commands, ui_.player, flg); }

QString frmMain::GetIniFilePath() const {
    return iniFilePath_.isEmpty() ? ::GetIniFilePath() : iniFilePath_;
}

QString frmMain::GetIniData(const QString& strFileName, const QString& strSection,
                            const QString& strKey, const QString& strDefault) const {
    return ::GetIniData(strFileName, strSection, strKey, strDefault);
}

bool frmMain::SetIniData(const QString& strFileName, const QString& strSection,
                         const QString& strKey, const QString& strValue) const {
    return ::SetIniData(strFileName, strSection, strKey, strValue);
}

// Tabs 1 to 6 are built once the window is on screen (or when first needed): until then the
// steps act on the first tab, and what they did to the others is done to them as they are built.
void frmMain::Start(const MainWindowStart& start) {
    deferring_ = !RemainingTabsBuilt(ui_);
    if (deferring_) deferredStart_.emplace();
    BeginStartUp();
    if (!start.missingArgument.isEmpty()) ReportMissingArgument(start.missingArgument);
    SetSavePath(start.savePath);
    SetRecentFiles(start.recentFiles);
    FillSelectionBoxes();
    ChooseEditMode(start.mode);
    SetDialogStartFolder(start.dialogFolder);
    LoadSaveFile();
    if (start.savePathAfterLoad) SetSavePath(*start.savePathAfterLoad);
    EndStartUp();
    deferring_ = false;
}

void frmMain::BeginStartUp() {
    state_.WindowReady = false;
    state_.ModeText = QStringLiteral("0");
    save_->SetPath(QString());
}

void frmMain::SetSavePath(const QString& path) { save_->SetPath(path); }

void frmMain::ReportMissingArgument(const QString& path) {
    prompts_->ShowMessage(SaveMessages::ArgumentFileMissing(path));
}

// The start-up's steps are not the user's: the history begins after each of them.
void frmMain::FillSelectionBoxes() {
    if (deferring_) {
        deferredStart_->fill = DeferredStart::Fill{CurrentEditMode(ui_.menus), state_.LoadingFlag};
        ::FillSelectionBoxes(ui_, FillPart::FirstTab);
    } else {
        BuildRemainingTabs();
        ::FillSelectionBoxes(ui_);
    }
    history_->StartNew();
}

void frmMain::ChooseEditMode(EditMode mode) {
    if (deferring_) {
        deferredStart_->mode = mode;
    } else {
        BuildRemainingTabs();
    }
    EditModeTargets targets = EditModeScope();  // without the ships while they are not built
    ::ChooseEditMode(targets, mode);
    history_->StartNew();
}

void frmMain::SetDialogStartFolder(const QString& folder) { cmnDg.initialDirectory = folder; }

void frmMain::LoadSaveFile() {
    if (deferring_) {
        deferredStart_->loadMode = CurrentEditMode(ui_.menus);
    } else {
        BuildRemainingTabs();
    }
    save_->Load();
    history_->StartNew();
    OpenRestoreIfAsked();
}

void frmMain::EndStartUp() {
    // A file loaded at start-up starts at the shown tab's first control.
    if (ui_.commands.stbForm->isEnabled()) FocusFirstControlOfShownTab(*ui_.commands.stbForm);
    state_.WindowReady = true;
    history_->StartNew();
}

// Builds tabs 1 to 6 once: their frames, the lists of their boxes, their events, and what the
// start-up did to them while they waited (the fill, the edit mode, the start-up load's values
// with LoadingFlag 1, the first load's window and the unwritten-edits baseline completed), so
// that they stand exactly as a window built whole would have them. Nothing of it is an edit or
// an action of the history, and it raises no question.
//
// It runs from a zero timer once the window's first paint has been handled, and before anything
// that reads or sets a control of those tabs, each of which calls it first:
//  - any load but the start-up's: 再読込, 開く, a dropped or a recent file, a restore (the
//    commands run through RunUserAction; StartLoad once a first load was kept);
//  - 書込 (cmdUpdate; and any write, as it brings the values within limits and gathers them,
//    MainSaveWindow::SetBeforeWrite), and closing (closeEvent), which may ask about unwritten
//    edits;
//  - the edit mode (Normal, Chicken through RunUserAction) and ParamSafe;
//  - undo and redo (EditHistory::SetBeforeUse), 一括設定 and the frames' menus (RunUserAction;
//    the 編集 menu as it opens), the changes view (mnuChanges);
//  - a switch of tabs by the user before the page shows (TabControl::SetBeforeSwitch: clicks,
//    the wheel and keys on the tab row, Ctrl+Tab and the other keys), through which alone the
//    focus can move into those tabs (the controls of a hidden page take none);
//  - the start-up's steps when run on their own, outside Start.
void frmMain::BuildRemainingTabs() {
    if (RemainingTabsBuilt(ui_)) return;
    ::BuildRemainingTabs(ui_);
    const QList<QWidget*> frames = RemainingFrames();
    for (QWidget* frame : frames) {
        for (QLineEdit* box : frame->findChildren<QLineEdit*>()) box->installEventFilter(this);
        toolTips_->Watch(*frame);
    }
    // New widgets join the end of the window's Tab order; the buttons below the tabs follow
    // every control of the tabs, as in a window built whole.
    for (QWidget* button : {static_cast<QWidget*>(ui_.commands.cmdUpdate),
                            static_cast<QWidget*>(ui_.commands.cmdRead),
                            static_cast<QWidget*>(ui_.commands.cmdClose)}) {
        QWidget::setTabOrder(previousInFocusChain(), button);
    }
    values_->Connect(ui_);
    maxGroups_->AddRemainingFrameMenus();
    ConnectRemainingEvents();

    // The menus may have changed since (a click on Normal or Chicken has checked its item when
    // it asks for these tabs).
    const int loadingFlag = state_.LoadingFlag;
    const DeferredStart start =
        std::exchange(deferredStart_, std::nullopt).value_or(DeferredStart());
    if (start.fill) {
        replayMode_ = start.fill->mode;
        state_.LoadingFlag = start.fill->loadingFlag;
        ::FillSelectionBoxes(ui_, FillPart::OtherTabs);
    }
    if (start.mode) ApplyEditModeToShips(ui_.Ships, *start.mode, state_);
    state_.LoadingFlag = loadingFlag;
    // The first load's window was taken before the load showed its values.
    if (firstLoad_) firstLoad_->Extend(WindowSnapshot::Scope::Of(ui_));
    const SaveDocument& document = save_->Document();
    replayMode_ = start.loadMode;
    saveWindow_->ShowIntoRemainingTabs(
        document.Data(), document.Options(), [this](const SaveBinding& shown) {
            save_->CompleteShownValues([this, &shown](SaveData& data, SaveOptions& options) {
                const PlayerTab none;
                shown.Gather(data, options, ParamSafeNumbers(none, ui_.Ships));
            });
        });
    replayMode_.reset();
    state_.LoadingFlag = loadingFlag;
    history_->AddRemainingTabs(frames);
}

QList<QWidget*> frmMain::RemainingFrames() const {
    QList<QWidget*> frames = {ui_.skills.fmeSkill1, ui_.skills.fmeSkill2, ui_.skills.Frame2,
                              ui_.other.frmBuka,    ui_.other.frmItem,    ui_.other.fmeSpecial,
                              ui_.other.Frame3};
    for (const ShipFrame& ship : ui_.Ships) frames.append(ship.fmeShip1);
    return frames;
}

// The first paint has been handled when the timer runs.
bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !remainingQueued_) {
        remainingQueued_ = true;
        QTimer::singleShot(0, this, &frmMain::BuildRemainingTabs);
    }
    return QMainWindow::event(event);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) { HandleFileDrag(event); }

void frmMain::dragMoveEvent(QDragMoveEvent* event) { HandleFileDrag(event); }

void frmMain::dropEvent(QDropEvent* event) { HandleFileDrag(event); }

// The text boxes take drops of text themselves and would insert a dragged file's path into a
// name; a drag that carries files goes to the window wherever it is dropped.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        const QMimeData* mime = static_cast<QDropEvent*>(event)->mimeData();
        if (mime && mime->hasUrls()) {
            HandleFileDrag(event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Accepts a drag that carries one local file. The file is opened once the drop has returned:
// loading it may show a message box, whose event loop must not run inside the drag and drop of
// the other program.
bool frmMain::HandleFileDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);  // the base of the enter and move events too
    const QString path = DroppedSaveFile(drag->mimeData());
    if (path.isEmpty()) {
        drag->ignore();
        return false;
    }
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        QMetaObject::invokeMethod(
            this, [this, path] { emit SaveFileDropped(path); }, Qt::QueuedConnection);
    }
    return true;
}

// The entry a run of typing has found shows in its box as the window's value: what follows (the
// question before edits are lost, the file a drop opens) takes it as picked, as the focus
// leaving the box would have.
void frmMain::FinishTypingInFocusedBox() {
    if (auto* box = qobject_cast<SelectionBox*>(focusWidget())) box->FinishTypedRun();
}

// Closing is refused only to keep unwritten edits: whoever keeps the settings (the start-up
// connects the settings store) takes them from QueryUnload, and the window goes. While the
// version or the restore dialog is open the window takes no input, and its close box (a close
// event from the window system) is input.
void frmMain::closeEvent(QCloseEvent* event) {
    const bool dialogOpen = (about_ && about_->isVisible()) || (restore_ && restore_->isVisible());
    if (event->spontaneous() && dialogOpen) {
        event->ignore();
        return;
    }
    FinishTypingInFocusedBox();
    BuildRemainingTabs();
    if (!save_->MayLoseUnwrittenEdits(LosingEdits::WriteOffered)) {
        event->ignore();
        return;
    }
    emit QueryUnload(state_.ModeText, save_->Path());
    event->accept();
}

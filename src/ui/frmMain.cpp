#include "ui/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>

#include "app/DroppedSaveFile.h"
#include "app/StartUp.h"
#include "rules/window/EditModeCommands.h"
#include "savedata/window/UseChange.h"
#include "settings/IniFile.h"
#include "settings/IniFilePath.h"
#include "ui/AppIcon.h"
#include "ui/CommandShortcuts.h"
#include "ui/OptionGroupFocus.h"
#include "ui/SelectionBox.h"
#include "ui/TabControl.h"
#include "ui/WindowFonts.h"
#include "ui/frmAbout.h"
#include "ui/frmMainLayout.h"
#include "ui/uctUDText.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Navarune"));
    setWindowIcon(NavaruneIcon());
    setFont(WindowFont());
    // A fixed single border: minimize and close, no maximize, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    BuildMainWindowLayout(*this);
    BuildMainWindowMenus(*this);
    AddCommandShortcuts(*this, *menus.open, *menus.close, *cmdUpdate, *cmdRead);
    KeepTabStopOnCheckedOption({optVersion[0], optVersion[1]});
    const QSize client = centralWidget()->size();
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());

    // Start at the screen's top-left corner; start-up then moves the window to its stored place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().topLeft());
    }

    // A save file dragged from the file manager opens as if chosen with 開く.
    setAcceptDrops(true);
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);

    ConnectEvents();
}

frmMain::~frmMain() { delete about_; }

// Where each event of the window goes. The hull, cannon, maximum and date events are raised as
// the window's indexed signals above; the rules connect there (ConnectEditingRules, with the
// menu items Normal and Chicken). cmdRead, cmdUpdate, menus.open and SaveFileDropped are routed
// to the load, the write and the choice of a file by ConnectCommands; both run at the start of
// start-up (StartMainWindow). Closing stores the settings in closeEvent.
void frmMain::ConnectEvents() {
    for (int i = 0; i < 8; ++i) {
        const ShipFrame& ship = Ships[i];
        connect(ship.cmbShipkb, &SelectionBox::Click, this, [this, i] { emit cmbShipkb_Click(i); });
        connect(ship.cmbHkb, &SelectionBox::Click, this, [this, i] { emit cmbHkb_Click(i); });
        connect(ship.uctSpeedMax, &uctUDText::Change, this,
                [this, i] { emit uctSpeedMax_Change(i); });
        connect(ship.uctDFMax, &uctUDText::Change, this, [this, i] { emit uctDFMax_Change(i); });
        connect(ship.uctHCntMax, &uctUDText::Change, this,
                [this, i] { emit uctHCntMax_Change(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(cmbNow[i], &SelectionBox::Click, this, [this, i] { emit cmbNow_Click(i); });
        connect(cmbBirth[i], &SelectionBox::Click, this, [this, i] { emit cmbBirth_Click(i); });
        // toggled also fires when code sets a box, as the rule needs.
        connect(chkSponsor[i], &QCheckBox::toggled, this, [this, i] { OnSponsorToggled(i); });
    }
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(menus.close, &QAction::triggered, this, &QWidget::close);
    connect(menus.version, &QAction::triggered, this, &frmMain::OnVersion);
}

// At most one sponsor box is checked: checking one clears the other two (whose own events then
// find their box clear and do nothing).
void frmMain::OnSponsorToggled(int index) {
    if (!chkSponsor[index]->isChecked()) {
        return;
    }
    for (int other = 0; other < 3; ++other) {
        if (other != index) {
            chkSponsor[other]->setChecked(false);
        }
    }
}

void frmMain::OnVersion() { about_ = frmAbout::Open(this); }

void frmMain::ParamSafe() { ::ParamSafe(*this); }

void frmMain::UseChange(bool flg) { ApplyUseChange(*this, flg); }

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

void frmMain::ShowMessage(const QString& text) {
    if (MessageHandler) {
        MessageHandler(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

bool frmMain::AskYesNo(const QString& text) {
    if (QuestionHandler) return QuestionHandler(text);
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString frmMain::ShowOpenFileDialog() {
    QString chosen;
    if (FileDialogHandler) {
        chosen = FileDialogHandler(cmnDg);
    } else {
        QFileDialog dialog(this);
        ApplyFileDialogSettings(dialog, cmnDg);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedFiles().value(0);
    }
    cmnDg.fileName = chosen;
    return chosen;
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

// Closing is never refused: the settings are stored and the window goes. A window whose
// start-up has not read the settings (one built by a test or a tool) leaves them alone, rather
// than replace the player's with its defaults.
void frmMain::closeEvent(QCloseEvent* event) {
    if (WindowReady) StoreSettingsAtClose(*this);
    event->accept();
}

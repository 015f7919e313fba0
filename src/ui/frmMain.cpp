#include "ui/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/StartUp.h"
#include "rules/window/EditModeCommands.h"
#include "savedata/window/UseChange.h"
#include "settings/IniFile.h"
#include "settings/IniFilePath.h"
#include "ui/AppIcon.h"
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
    const QSize client = centralWidget()->size();
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());

    // Start at the screen's top-left corner; start-up then moves the window to its stored place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().topLeft());
    }

    ConnectEvents();
}

frmMain::~frmMain() { delete about_; }

// Where each event of the window goes. The hull, cannon, maximum and date events are raised as
// the window's indexed signals above; the rules connect there (ConnectEditingRules, with the
// menu items Normal and Chicken). cmdRead, cmdUpdate and menus.open are routed to the load, the
// write and the choice of a file by ConnectCommands; both run at the start of start-up
// (StartMainWindow). Closing stores the settings in closeEvent.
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

// Closing is never refused: the settings are stored and the window goes. A window whose
// start-up has not read the settings (one built by a test or a tool) leaves them alone, rather
// than replace the player's with its defaults.
void frmMain::closeEvent(QCloseEvent* event) {
    if (WindowReady) StoreSettingsAtClose(*this);
    event->accept();
}

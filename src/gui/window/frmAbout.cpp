#include "gui/window/frmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "gui/controls/AppIcon.h"
#include "gui/controls/Twips.h"
#include "gui/controls/WindowFonts.h"

frmAbout::frmAbout(QWidget* owner) : QDialog(nullptr), owner_(owner) {
    // No Qt parent: a child window would be disabled together with its owner.
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Version情報"));
    setWindowIcon(NavaruneIcon());
    setFont(WindowFont());
    resize(TwipsSize(5004, 2088));

    Label1 = new QLabel(QStringLiteral("Navarune Version1.4"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(120, 360, 3372, 252));

    cmdBack = new QPushButton(QStringLiteral("戻る"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setGeometry(TwipsRect(2760, 1560, 972, 372));
    cmdBack->setAutoDefault(false);
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::close);

    // finished comes for every way of closing: 戻る, the close box and Escape.
    connect(this, &QDialog::finished, this, [this] {
        if (owner_) {
            owner_->setEnabled(true);
        }
    });
}

frmAbout* frmAbout::Open(QWidget* owner) {
    auto* about = new frmAbout(owner);
    // Modal: the window system's close box of the owner (which a disabled window still gets)
    // is held back with every other input while the dialog is open. show() does not wait.
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
    if (owner) {
        if (QWindow* window = about->windowHandle(); window && owner->windowHandle()) {
            window->setTransientParent(owner->windowHandle());
        }
        owner->setEnabled(false);
    }
    return about;
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen();
}

void frmAbout::CentreOnScreen() {
    const QScreen* screen =
        owner_ && owner_->screen() ? owner_->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

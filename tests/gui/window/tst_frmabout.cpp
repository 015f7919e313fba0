// The version dialog: opening it disables the main window as a whole, menus included; closing
// it in any way enables the main window again.
#include <QtTest/qtestspontaneevent.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "gui/controls/Twips.h"
#include "gui/window/frmAbout.h"
#include "gui/window/frmMain.h"

namespace {

frmAbout* OpenDialog(frmMain& window) {
    window.findChild<QAction*>(QStringLiteral("version"))->trigger();
    frmAbout* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<frmAbout*>(top); about && about->isVisible()) {
            found = about;
        }
    }
    return found;
}

// A click on window's close box, as the window system delivers it: a spontaneous close event.
// Returns whether the window accepted it, that is, lets itself be closed.
bool CloseBox(QWidget& window) {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&window, &event);  // as QTest delivers its input
    return event.isAccepted();
}

}  // namespace

class VersionDialog : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new frmMain;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup() {
        delete window_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void contents() {
        QPointer<frmAbout> about = OpenDialog(*window_);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Version情報"));
        QCOMPARE(about->size(), QSize(Px(5004), Px(2088)));
        QCOMPARE(about->Label1->objectName(), QStringLiteral("Label1"));
        QCOMPARE(about->Label1->text(), QStringLiteral("Navarune Version1.4"));
        QCOMPARE(about->Label1->geometry(), QRect(Px(120), Px(360), Px(3372), Px(252)));
        QVERIFY(about->Label1->sizeHint().width() <= about->Label1->width());
        QCOMPARE(about->cmdBack->objectName(), QStringLiteral("cmdBack"));
        QCOMPARE(about->cmdBack->text(), QStringLiteral("戻る"));
        QCOMPARE(about->cmdBack->geometry(), QRect(Px(2760), Px(1560), Px(972), Px(372)));
        // Centred on the screen.
        const QPoint centre = about->screen()->geometry().center();
        QVERIFY(qAbs(about->frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(about->frameGeometry().center().y() - centre.y()) <= 1);
        about->close();
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("戻る") << "back";
        QTest::newRow("close box") << "closeBox";
        QTest::newRow("Escape") << "escape";
    }

    void closing() {
        QFETCH(QString, how);
        QPointer<frmAbout> about = OpenDialog(*window_);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(!window_->isEnabled());
        QVERIFY(!window_->menuBar()->isEnabled());
        QVERIFY(!window_->findChild<QPushButton*>(QStringLiteral("cmdClose"))->isEnabled());
        QVERIFY(about->isEnabled());

        if (how == "back") {
            QTest::mouseClick(about->cmdBack, Qt::LeftButton);
        } else if (how == "closeBox") {
            about->close();  // what the window system sends for the close box
        } else {
            QTest::keyClick(about, Qt::Key_Escape);
        }
        QVERIFY(window_->isEnabled());
        QVERIFY(window_->menuBar()->isEnabled());
        QVERIFY(!about || !about->isVisible());
        QTRY_VERIFY(about.isNull());  // each opening shows a fresh dialog
    }

    void mainWindowIgnoresClicksWhileOpen() {
        QPointer<frmAbout> about = OpenDialog(*window_);
        QVERIFY(about);
        QSignalSpy closeClicks(window_->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                               &QPushButton::clicked);
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
        QCOMPARE(closeClicks.count(), 0);
        QVERIFY(window_->isVisible());

        // The menu bar opens no menu while the dialog is open ...
        QMenuBar* bar = window_->menuBar();
        const QPoint help =
            bar->actionGeometry(window_->findChild<QMenu*>(QStringLiteral("help"))->menuAction())
                .center();
        QTest::mouseClick(bar, Qt::LeftButton, {}, help);
        QVERIFY(QApplication::activePopupWidget() == nullptr);

        // ... and opens it again once the dialog is closed.
        about->close();
        QTest::mouseClick(bar, Qt::LeftButton, {}, help);
        QTRY_VERIFY(QApplication::activePopupWidget() ==
                    window_->findChild<QMenu*>(QStringLiteral("help")));
        window_->findChild<QMenu*>(QStringLiteral("help"))->close();
    }

    // The main window's own close box (a close event from the window system) closes nothing
    // while the dialog is open; once the dialog is closed it closes the main window as ever.
    void mainWindowCloseBoxWaitsForTheDialog() {
        QPointer<frmAbout> about = OpenDialog(*window_);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(about->isModal());
        QSignalSpy closing(window_.data(), &frmMain::QueryUnload);
        QVERIFY(!CloseBox(*window_));
        QCOMPARE(closing.count(), 0);
        QVERIFY(window_->isVisible());
        QVERIFY(about && about->isVisible());
        QVERIFY(!window_->isEnabled());

        about->close();
        QTRY_VERIFY(about.isNull());
        QVERIFY(CloseBox(*window_));
        QCOMPARE(closing.count(), 1);
    }

    void reopening() {
        QPointer<frmAbout> first = OpenDialog(*window_);
        QVERIFY(first);
        first->close();
        QTRY_VERIFY(first.isNull());
        QPointer<frmAbout> second = OpenDialog(*window_);
        QVERIFY(second);
        QVERIFY(!window_->isEnabled());
        second->close();
        QVERIFY(window_->isEnabled());
    }

    void closingTheMainWindowTakesTheDialogAlong() {
        QPointer<frmAbout> about = OpenDialog(*window_);
        QVERIFY(about);
        delete window_.data();
        QVERIFY(about.isNull());
    }

private:
    static constexpr int Px(int twips) { return TwipsToPixels(twips); }

    QPointer<frmMain> window_;
};

QTEST_MAIN(VersionDialog)
#include "tst_frmabout.moc"

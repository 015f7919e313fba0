// The window on a screen smaller than itself: high-DPI scaling (QT_SCALE_FACTOR=2) on a screen of
// 1600 × 1000 pixels leaves 800 × 500 for a window drawn 554 × 568. Its tab area scrolls, the
// three buttons stay in view and work, and Tab keeps its order; on a screen where it fits it is
// built back as it was drawn.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "gui/controls/TabControl.h"
#include "gui/window/ScreenFit.h"
#include "support/WindowFixture.h"

namespace {

const QSize Screen(1600, 1000);

// The focusable controls in Tab order, from the window's focus chain.
QStringList TabOrder(QWidget& window) {
    QStringList names;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) {
            QWidget* named = w;
            while (named->objectName().isEmpty() || named->objectName().startsWith("qt_"))
                named = named->parentWidget();
            names << named->objectName();
        }
    return names;
}

// Whether widget lies wholly within the area of the screen.
bool OnScreen(const QWidget* widget, const QRect& area) {
    const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return widget->isVisible() && area.contains(global);
}

// Whether widget shows wholly in the scroll area's view.
bool InView(const QWidget* widget, const QScrollArea* scroll) {
    const QWidget* view = scroll->viewport();
    const QRect shown(widget->mapTo(view, QPoint(0, 0)), widget->size());
    return view->rect().contains(shown);
}

}  // namespace

class WindowScreenFit : public QObject {
    Q_OBJECT

private slots:
    void scalingTwiceOnASmallScreen() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(area.size(), Screen / 2);

        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        frmMain& w = *e.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(area.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(w.frameGeometry().x())
                                                                  .arg(w.frameGeometry().y())
                                                                  .arg(w.width())
                                                                  .arg(w.height())));
        QCOMPARE(w.frameGeometry().height(), area.height());
        for (const char* name : {"cmdUpdate", "cmdRead", "cmdClose"})
            QVERIFY2(OnScreen(e.button(QString::fromLatin1(name)), area), name);

        auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("scrTabs"));
        QVERIFY(scroll);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Cut in height alone: the window is widened by the vertical bar, needing no other.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(scroll->isAncestorOf(e.Find<TabControl>(QStringLiteral("stbForm"))));
        QVERIFY(!scroll->isAncestorOf(e.button(QStringLiteral("cmdUpdate"))));

        // Tab to the debt box at the foot of tab 0: the tab area scrolls to show it.
        uctUDText* debt = e.Spin("uctMoney", 2);
        QVERIFY(!InView(debt, scroll));
        for (int k = 0; k < 200 && !debt->Text1()->hasFocus(); ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(debt->Text1()->hasFocus());
        QTRY_VERIFY(InView(debt, scroll));
        QVERIFY(OnScreen(debt, area));

        // The buttons work where they are.
        e.type(e.Spin("uctParam", 0), QStringLiteral("77"));
        e.click(e.button(QStringLiteral("cmdUpdate")));
        QCOMPARE(e.messages.last(), QStringLiteral("書込完了!!"));
        QCOMPARE(
            DecodeSaveImage(ReadFileBytes(e.path(QStringLiteral("SAVEDATA.CDS")))).data.Ability[0],
            77);
    }

    // Moved to a screen that holds it, the window is built as drawn: the same size, the buttons
    // back in the client area, the same Tab order as in the scrolled window.
    void fitsAgainOnALargerScreen() {
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        frmMain& w = *e.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* fit = w.findChild<ScreenFit*>();
        QVERIFY(fit && fit->Scrolled());
        const QStringList scrolledOrder = TabOrder(w);
        QVERIFY(scrolledOrder.indexOf("cmdUpdate") > scrolledOrder.indexOf("uctMoney(2)"));

        fit->FitInto(QRect(QPoint(0, 0), Screen));
        QVERIFY(!fit->Scrolled());
        QVERIFY(!w.findChild<QScrollArea*>(QStringLiteral("scrTabs")));
        QCOMPARE(w.size(), w.centralWidget()->size() + QSize(0, w.menuBar()->height()));
        QCOMPARE(e.button(QStringLiteral("cmdUpdate"))->parentWidget(), w.centralWidget());
        QCOMPARE(e.button(QStringLiteral("cmdClose"))->geometry(),
                 QRect(QPoint(456, 512), QSize(65, 25)));
        QCOMPARE(TabOrder(w), scrolledOrder);

        fit->FitInto(QRect(QPoint(0, 0), Screen / 2));
        QVERIFY(fit->Scrolled());
        QCOMPARE(TabOrder(w), scrolledOrder);
    }
};

int main(int argc, char** argv) {
    // The screen of the offscreen platform, as a configuration file it reads at start.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, \"dpr\": 1}]}")
                   .arg(Screen.width())
                   .arg(Screen.height())
                   .toUtf8());
    file.close();
    // Named from its own folder: the platform's arguments are separated by colons, which a
    // Windows path has after its drive letter.
    const QString started = QDir::currentPath();
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QDir::setCurrent(started);
    WindowScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_screen_fit.moc"

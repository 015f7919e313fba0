// Saves a picture of each tab of the main window, of the version dialog and of the changes view
// (after a few edits, as the README shows it) into the build
// folder (NAVARUNE_TEST_OUTPUT, else the current folder), so that the window can be looked at
// as a user sees it.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "gui/changesview/frmChanges.h"
#include "gui/controls/TabControl.h"
#include "gui/window/frmAbout.h"
#include "gui/window/frmMain.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"
#include "support/WindowProbe.h"

// Each test builds its own window, brings it into the wanted state, waits until it is exposed,
// then grabs the widget and hands the picture to Save. The only checks are that the steps work and
// the file is written; how the picture looks is left to a person.
class WindowPictures : public QObject {
    Q_OBJECT

private:
    // The current folder is used only when the variable is unset. mkpath creates missing parent
    // folders too and accepts a folder that already exists.
    static QString OutputFolder() {
        const QString folder = qEnvironmentVariable("NAVARUNE_TEST_OUTPUT", QDir::currentPath());
        QDir().mkpath(folder);
        return folder;
    }

    // The image format follows from the suffix of fileName. A failed check marks the test as
    // failed but returns only from this helper, so the caller runs on.
    static void Save(const QPixmap& picture, const QString& fileName) {
        QVERIFY(!picture.isNull());
        const QString path = QDir(OutputFolder()).filePath(fileName);
        QVERIFY2(picture.save(path), qPrintable(path));
    }

private slots:
    void eachTab_data() {
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < 7; ++tab) {
            QTest::addRow("tab%d", tab) << tab;
        }
    }

    void eachTab() {
        QFETCH(int, tab);
        frmMain window;
        frmMainProbe::FinishBuilding(window);  // as once on screen
        frmMainProbe::FillSelectionBoxes(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<TabControl*>(QStringLiteral("stbForm"))->setCurrentIndex(tab);
        const QPixmap picture = window.grab();
        // grab() returns device pixels, so the ratio is divided out: a 500 by 400 window at ratio
        // 2 gives 1000 by 800 pixels, which compares as 500 by 400.
        QCOMPARE(picture.size() / picture.devicePixelRatio(), window.size());
        Save(picture, QStringLiteral("frmMain-tab%1.png").arg(tab));
    }

    void versionDialog() {
        frmMain window;
        frmMainProbe::FinishBuilding(window);  // as once on screen
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // trigger() runs the handler before it returns, so the steps below rely on the dialog
        // opening without blocking until it is closed.
        window.findChild<QAction*>(QStringLiteral("version"))->trigger();
        // The dialog is searched for among the application's top-level widgets, skipping hidden
        // ones. QPointer turns null if the dialog is deleted while events run.
        QPointer<frmAbout> about;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<frmAbout*>(top); found && found->isVisible()) {
                about = found;
            }
        }
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        Save(about->grab(), QStringLiteral("frmAbout.png"));
        about->close();
    }

    void changesView() {
        WindowFixture h;
        h.startWithSave(h.putSave(RichSaveImage()));
        WindowFixture::type(h.Spin("uctParam", 0), "95");
        WindowFixture::type(h.Spin("uctMoney", 0), "999999");
        WindowFixture::pick(h.box("cmbSyoku"), 5);
        SelectionBox* hull = h.Box("cmbShipkb", 1);
        // Here the entry is chosen by its code, 7, which is first turned into a list position; the
        // pick above passes position 5 directly.
        WindowFixture::pick(hull, WindowFixture::positionOfCode(hull, 7));
        h.Click("mnuChanges");
        auto* view = h.window->findChild<frmChanges*>(QStringLiteral("frmChanges"));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Polls while events run, since rows may arrive after the view is exposed. At least six
        // top-level rows are needed, although only four edits were made above.
        QTRY_VERIFY(view->lstChanges->topLevelItemCount() > 5);
        // Fixes the picture's size, whatever size the view opened with.
        view->resize(640, 360);
        Save(view->grab(), QStringLiteral("frmChanges.png"));
    }
};

QTEST_MAIN(WindowPictures)
#include "tst_window_pictures.moc"

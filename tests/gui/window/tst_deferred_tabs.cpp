// Tabs 1 to 6 are built once the window is on screen, or earlier when anything needs them: a
// window whose start-up ran before they were built behaves as one built whole, whatever the
// player does first, and builds them once its first paint has been handled.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/StartUp.h"
#include "core/settings/IniFile.h"
#include "core/settings/SettingsKeys.h"
#include "support/RichSave.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

namespace {

// The rich save with values beyond the Normal limits: the ships' numbers above their hulls',
// and an empty slot whose spare record names a hull.
QByteArray BeyondLimitsSave() {
    return SaveWith(RichSaveImage(), [](SaveData& d, SaveOptions& o) {
        d.Ability = {250, 1, 255, 99, 120};
        d.Money = 999999;
        ShipSlot& ares = d.Ships[0];
        ares.Sailors = 250;
        ares.SpeedMax = 200;
        ares.Speed = 190;
        ares.Cannons = 99;
        ares.CannonsMax = 60;
        o.SponsorTreatment = SponsorTreatment::MaxIntimacy;
    });
}

enum class Built { Whole, Deferred };

// The player's usual start with save stored (none when empty) and mode; the window shown, no
// event handled. Whole: tabs 1 to 6 built before the start-up, as the window once was.
frmMain& Start(WindowFixture& h, const QByteArray& save, const QString& mode, Built built) {
    const QString file = save.isEmpty() ? QString() : h.putSave(save);
    if (!SetIniData(h.iniPath, SettingsKeys::AppSetting, SettingsKeys::SaveFile, file) ||
        !SetIniData(h.iniPath, SettingsKeys::AppSetting, SettingsKeys::Mode, mode))
        qFatal("cannot write the settings file %s", qPrintable(h.iniPath));
    if (built == Built::Deferred) return h.startUnbuilt();
    h.window = std::make_unique<frmMain>(&h.prompts, h.iniPath);
    frmMainProbe::FinishBuilding(*h.window);
    StartMainWindow(*h.window);
    h.window->show();
    return *h.window;
}

QByteArray SaveBytes(const WindowFixture& h) {
    const QString path = SavePath(*h.window);
    return path.isEmpty() ? QByteArray() : ReadFileBytes(path);
}

// Messages and questions with the fixture's own folder left out.
QStringList InFolder(const WindowFixture& h, QStringList texts) {
    // Messages name files as the system writes their paths (backslashes on Windows).
    texts.replaceInStrings(QDir::toNativeSeparators(h.folder.path()), QStringLiteral("<folder>"));
    return texts;
}

using Action = std::function<void(WindowFixture&)>;

}  // namespace

class DeferredTabs : public QObject {
    Q_OBJECT

private slots:
    void startUpLeavesThemUnbuilt() {
        WindowFixture h;
        frmMain& w = Start(h, RichSaveImage(), QStringLiteral("0"), Built::Deferred);
        QVERIFY(!frmMainProbe::RemainingTabsBuilt(w));
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("cmbShipkb(0)")));
        // Tab 0 shows the file already.
        QCOMPARE(h.Find<QLineEdit>(QStringLiteral("txtFirst_Name"))->text(),
                 QStringLiteral("ロドリゴ"));
    }

    // What the player does first, right after the start-up, before any event is handled: the
    // window then shows, writes and asks exactly as one built whole.
    void firstActionAsBuiltWhole_data() {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Action>("action");

        const Action nothing = [](WindowFixture&) {};
        const Action write = [](WindowFixture& h) {
            h.click(h.button(QStringLiteral("cmdUpdate")));
        };
        // As a flow of the open save that no control runs: a write needs the whole window too.
        const Action saveWrite = [](WindowFixture& h) { Save(*h.window).Write(); };
        const Action reread = [](WindowFixture& h) {
            h.click(h.button(QStringLiteral("cmdRead")));
        };
        const Action chicken = [](WindowFixture& h) { h.Click("Chicken"); };
        const Action normal = [](WindowFixture& h) { h.Click("Normal"); };
        const Action paramSafe = [](WindowFixture& h) { h.window->ParamSafe(); };
        const Action typeThenUndo = [](WindowFixture& h) {
            QApplication::setActiveWindow(h.window.get());
            uctUDText* savings = h.Spin(QStringLiteral("uctMoney(1)"));
            WindowFixture::type(savings, QStringLiteral("111"));
            QTest::keyClick(savings->Text1(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(frmMainProbe::History(*h.window).canRedo());
        };
        const Action typeThenWrite = [](WindowFixture& h) {
            WindowFixture::type(h.Spin(QStringLiteral("uctMoney(1)")), QStringLiteral("111"));
            h.click(h.button(QStringLiteral("cmdUpdate")));
        };
        const Action typeThenClose = [](WindowFixture& h) {
            WindowFixture::type(h.Spin(QStringLiteral("uctMoney(1)")), QStringLiteral("111"));
            h.prompts.answerAlways(Prompts::Answer::Cancel);
            h.window->close();
        };
        const Action close = [](WindowFixture& h) { h.window->close(); };
        const Action nextTab = [](WindowFixture& h) {
            QApplication::setActiveWindow(h.window.get());
            QTest::keyClick(h.Spin(QStringLiteral("uctMoney(1)"))->Text1(), Qt::Key_Tab,
                            Qt::ControlModifier);
            QCOMPARE(h.Find<QTabWidget>(QStringLiteral("stbForm"))->currentIndex(), 1);
        };
        const struct {
            const char* name;
            Action action;
        } actions[] = {{"nothing", nothing},
                       {"write", write},
                       {"the open save's write", saveWrite},
                       {"reread", reread},
                       {"Chicken", chicken},
                       {"Normal", normal},
                       {"ParamSafe", paramSafe},
                       {"type then undo", typeThenUndo},
                       {"type then write", typeThenWrite},
                       {"type then close", typeThenClose},
                       {"close", close},
                       {"Ctrl+Tab", nextTab}};
        const struct {
            const char* name;
            QByteArray save;
        } saves[] = {{"rich", RichSaveImage()}, {"beyond limits", BeyondLimitsSave()}};
        for (const auto& [saveName, save] : saves) {
            for (const char* mode : {"0", "1"}) {
                for (const auto& [actionName, action] : actions) {
                    QTest::addRow("%s save, mode %s: %s", saveName, mode, actionName)
                        << save << QString::fromLatin1(mode) << action;
                }
            }
        }
        // The edition and the sponsor are shown before the validity test.
        const QByteArray invalid = SaveImageBuilder().year(0).image();
        QTest::addRow("invalid save: nothing") << invalid << QStringLiteral("0") << nothing;
        QTest::addRow("invalid save: Chicken") << invalid << QStringLiteral("0") << chicken;
        QTest::addRow("invalid save: reread") << invalid << QStringLiteral("1") << reread;
        QTest::addRow("no file: Chicken") << QByteArray() << QStringLiteral("0") << chicken;
        QTest::addRow("no file: close") << QByteArray() << QStringLiteral("0") << close;
    }

    void firstActionAsBuiltWhole() {
        QFETCH(QByteArray, save);
        QFETCH(QString, mode);
        QFETCH(Action, action);
        WindowFixture whole;
        Start(whole, save, mode, Built::Whole);
        QSignalSpy wholeClosing(whole.window.get(), &frmMain::QueryUnload);
        action(whole);
        WindowFixture deferred;
        Start(deferred, save, mode, Built::Deferred);
        QSignalSpy deferredClosing(deferred.window.get(), &frmMain::QueryUnload);
        action(deferred);

        frmMainProbe::FinishBuilding(*deferred.window);
        QCOMPARE(ShownValues(*deferred.window), ShownValues(*whole.window));
        QCOMPARE(SaveBytes(deferred), SaveBytes(whole));
        QCOMPARE(InFolder(deferred, deferred.messages), InFolder(whole, whole.messages));
        QCOMPARE(InFolder(deferred, deferred.questions), InFolder(whole, whole.questions));
        QCOMPARE(deferredClosing.count(), wholeClosing.count());
        QCOMPARE(Save(*deferred.window).HasUnwrittenEdits(),
                 Save(*whole.window).HasUnwrittenEdits());
        QCOMPARE(frmMainProbe::History(*deferred.window).count(),
                 frmMainProbe::History(*whole.window).count());
        QCOMPARE(frmMainProbe::History(*deferred.window).canRedo(),
                 frmMainProbe::History(*whole.window).canRedo());
        QCOMPARE(deferred.window->isWindowModified(), whole.window->isWindowModified());
        QCOMPARE(deferred.window->findChild<QTabWidget*>(QStringLiteral("stbForm"))->currentIndex(),
                 whole.window->findChild<QTabWidget*>(QStringLiteral("stbForm"))->currentIndex());
        const QWidget* deferredFocus = deferred.window->focusWidget();
        const QWidget* wholeFocus = whole.window->focusWidget();
        QCOMPARE(deferredFocus ? deferredFocus->objectName() : QString(),
                 wholeFocus ? wholeFocus->objectName() : QString());
    }

    // Once the first paint has been handled the window builds them by itself, and nothing of it
    // counts as an edit: no unwritten edits, no undo step, no "*" in the caption.
    void builtAfterTheFirstPaint() {
        WindowFixture h;
        frmMain& w = Start(h, BeyondLimitsSave(), QStringLiteral("0"), Built::Deferred);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(frmMainProbe::RemainingTabsBuilt(w));
        QTest::qWait(20);  // the views told by the load have refreshed
        WindowFixture whole;
        Start(whole, BeyondLimitsSave(), QStringLiteral("0"), Built::Whole);
        QVERIFY(QTest::qWaitForWindowExposed(whole.window.get()));
        QTest::qWait(20);
        QCOMPARE(ShownValues(w), ShownValues(*whole.window));
        QVERIFY(!Save(w).HasUnwrittenEdits());
        QCOMPARE(frmMainProbe::History(w).count(), 0);
        QVERIFY(!w.isWindowModified());
        QVERIFY(h.messages.isEmpty());
        // The built tabs take part as those built with the window: an edit there is one.
        ShowTabOf(w, h.Spin(QStringLiteral("uctSailorCnt(0)")));
        WindowFixture::type(h.Spin(QStringLiteral("uctSailorCnt(0)")), QStringLiteral("7"));
        QVERIFY(Save(w).HasUnwrittenEdits());
        QApplication::setActiveWindow(&w);
        QTest::keyClick(h.Spin(QStringLiteral("uctSailorCnt(0)"))->Text1(), Qt::Key_Z,
                        Qt::ControlModifier);
        QVERIFY(!Save(w).HasUnwrittenEdits());
        QCOMPARE(ShownValues(w), ShownValues(*whole.window));
    }

    // A click on the tab row builds the tabs before the page shows.
    void clickOnTheTabRowBuildsThemFirst() {
        WindowFixture h;
        frmMain& w = Start(h, RichSaveImage(), QStringLiteral("0"), Built::Deferred);
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("stbForm"));
        QSignalSpy switched(tabs, &QTabWidget::currentChanged);
        bool builtAtSwitch = false;
        connect(tabs, &QTabWidget::currentChanged, this,
                [&] { builtAtSwitch = frmMainProbe::RemainingTabsBuilt(w); });
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
        QCOMPARE(switched.count(), 1);
        QVERIFY(builtAtSwitch);
        QVERIFY(h.Find<QWidget>(QStringLiteral("cmbShipkb(0)"))->isVisible());
    }
};

QTEST_MAIN(DeferredTabs)
#include "tst_deferred_tabs.moc"

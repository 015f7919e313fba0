// The window runs its rules on the events a player raises: the menu items Normal and Chicken
// choose the mode, a pick in any ship's hull box runs that frame's hull rule, and a month picked
// fits its day list. The rules themselves are tested on their groups of controls (tests/gui/rules).
#include <QAction>
#include <QLabel>
#include <QTest>

#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "gui/window/frmMain.h"
#include "support/WindowFixture.h"

class WindowRuleEvents : public QObject {
    Q_OBJECT

private slots:
    void menuStatesAndModeText() {
        WindowFixture e;
        e.beforeLoad();
        QVERIFY(e.Menu("Normal")->isChecked());
        QCOMPARE(State(*e.window).ModeText, QStringLiteral("0"));

        e.Click("Chicken");
        QVERIFY(e.Menu("Chicken")->isChecked());
        QVERIFY(!e.Menu("Normal")->isChecked());
        QCOMPARE(State(*e.window).ModeText, QStringLiteral("1"));

        // Clicking the checked item keeps it checked and runs the choice again.
        e.Click("Chicken");
        QVERIFY(e.Menu("Chicken")->isChecked());
        QVERIFY(!e.Menu("Normal")->isChecked());

        e.Click("Normal");
        QVERIFY(e.Menu("Normal")->isChecked());
        QVERIFY(!e.Menu("Chicken")->isChecked());
        QCOMPARE(State(*e.window).ModeText, QStringLiteral("0"));
        QCOMPARE(State(*e.window).LoadingFlag, 0);
    }

    void eachShipsHullBoxRunsItsRule_data() {
        QTest::addColumn<int>("ship");
        for (int i = 0; i < 8; ++i) QTest::addRow("ship %d", i) << i;
    }

    // The chosen mode's limits reach the hull rule: Chicken's cannon limit, not Normal's.
    void eachShipsHullBoxRunsItsRule() {
        QFETCH(int, ship);
        WindowFixture e;
        e.beforeLoad();
        e.Click("Chicken");
        Pick(e.Box("cmbShipkb", ship), QStringLiteral("00： コグ"));
        QCOMPARE(e.Caption("lblSailorCnt", ship), QStringLiteral(" / 50"));
        QCOMPARE(e.Spin("uctHCntMax", ship)->Max(), 255.0);
        QVERIFY(e.Find<QLineEdit>(At("txtShipName", ship))->isEnabled());
        // The maximum-follow rule: the count follows its maximum.
        e.Spin("uctSpeedMax", ship)->setValue(40);
        QCOMPARE(e.Spin("uctSpeed", ship)->Max(), 40.0);
        for (int other = 0; other < 8; ++other) {
            if (other != ship) QCOMPARE(e.Caption("lblSailorCnt", other), QStringLiteral(" / 0"));
        }
    }

    void monthPickFitsTheDayList() {
        WindowFixture e;
        e.beforeLoad(true);
        WindowFixture::pick(e.Box("cmbBirth", 1), 1);      // February
        QCOMPARE(e.Box("cmbBirth", 2)->EntryCount(), 28);  // of the birth year 1650
        WindowFixture::pick(e.Box("cmbNow", 1), 3);        // April
        QCOMPARE(e.Box("cmbNow", 2)->EntryCount(), 30);
    }
};

QTEST_MAIN(WindowRuleEvents)
#include "tst_window_rule_events.moc"

// Choosing Normal and Chicken, and ParamSafe, on what they act on made alone: the menu items, the
// player's tab and the eight ships, wired as the window wires them.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <vector>

#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "gui/rules/EditModeCommands.h"
#include "support/RuleGroups.h"
#include "support/WindowFixture.h"

namespace {

const QString kCog = QStringLiteral("00： コグ");
const QString kHeavyCarrack = QStringLiteral("05： 重キャラック");

// Picks a hull from ship's hull box.
void ChooseHull(RuleGroup& e, int ship, const QString& hull) {
    Pick(e.Box("cmbShipkb", ship), hull);
}

}  // namespace

class WindowEditModes : public QObject {
    Q_OBJECT

private slots:
    void normalClampsWhatChickenAllowed_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("rangeLabel");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("chickenRange");
        QTest::addColumn<QString>("normalRange");
        QTest::addColumn<double>("normalMax");
        const QString abilities255 = QStringLiteral("( 0-255 )");
        const QString abilities100 = QStringLiteral("( 0-100 )");
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("uctParam(%d)", i) << At("uctParam", i) << At("lblRange", i) << 200.0
                                             << abilities255 << abilities100 << 100.0;
        }
        QTest::newRow("uctMoney(0)") << "uctMoney(0)"
                                     << "lblRange(7)" << 9999999.0 << "( 0-9999999 )"
                                     << "( 0-1000000 )" << 1000000.0;
        QTest::newRow("uctMoney(1)") << "uctMoney(1)"
                                     << "lblRange(8)" << 5000000.0 << "( 0-9999999 )"
                                     << "( 0-1000000 )" << 1000000.0;
    }

    void normalClampsWhatChickenAllowed() {
        QFETCH(QString, box);
        QFETCH(QString, rangeLabel);
        QFETCH(double, value);
        EditModeGroup e;
        ChooseChicken(e.targets);
        QTEST(e.Caption(rangeLabel), "chickenRange");
        e.Spin(box)->setValue(value);
        QCOMPARE(e.Spin(box)->value(), value);

        ChooseNormal(e.targets);

        QTEST(e.Spin(box)->Max(), "normalMax");
        QTEST(e.Caption(rangeLabel), "normalRange");
        QTEST(e.Spin(box)->value(), "normalMax");
    }

    void debtKeepsItsLimitInChicken() {
        EditModeGroup e;
        ChooseChicken(e.targets);
        QCOMPARE(e.Spin("uctMoney(2)")->Max(), 1000000.0);
        QCOMPARE(e.Caption("lblRange(9)"), QStringLiteral("( 0-1000000 )"));
        e.Spin("uctMoney(2)")->setValue(5000000);
        QCOMPARE(e.Spin("uctMoney(2)")->value(), 1000000.0);
    }

    void chickenAndBackKeepsValuesWithinNormal() {
        EditModeGroup e;
        ChooseHull(e, 0, kCog);
        const std::vector<std::pair<QString, double>> values = {
            {"uctParam(0)", 100}, {"uctParam(4)", 7},     {"uctMoney(0)", 1000000},
            {"uctMoney(1)", 12},  {"uctMoney(2)", 999},   {"uctSailorCnt(0)", 41},
            {"uctSpeed(0)", 60},  {"uctSpeedMax(0)", 80}, {"uctDF(0)", 33},
            {"uctDFMax(0)", 34},  {"uctMeisei", 99999}};
        for (const auto& [name, value] : values) e.Spin(name)->setValue(value);

        ChooseChicken(e.targets);
        ChooseNormal(e.targets);

        for (const auto& [name, value] : values) {
            QVERIFY2(e.Spin(name)->value() == value, qPrintable(name));
        }
    }

    void normalSetsMaximumWeightAndCapacity() {
        EditModeGroup e;
        ChooseChicken(e.targets);
        ChooseHull(e, 0, kCog);
        ChooseHull(e, 1, kHeavyCarrack);
        QCOMPARE(e.Spin("uctMaxG", 0)->value(), 1250.0);
        QCOMPARE(e.Spin("uctMaxY", 1)->value(), 400.0);

        ChooseNormal(e.targets);
        QCOMPARE(e.Spin("uctMaxG", 0)->value(), 1750.0);
        QCOMPARE(e.Spin("uctMaxY", 0)->value(), 150.0);
        QCOMPARE(e.Spin("uctMaxG", 1)->value(), 5000.0);
        QCOMPARE(e.Spin("uctMaxY", 1)->value(), 500.0);
        QCOMPARE(e.Caption("lblMaxG_Range(1)"), QStringLiteral("( 0-5000 )"));
        // A ship without a hull only shows empty ranges.
        QCOMPARE(e.Caption("lblMaxG_Range(2)"), QStringLiteral("( 0-0 )"));
        QCOMPARE(e.Spin("uctMaxG", 2)->Max(), 65535.0);

        // Lowered by the user, they are set back on every click of Normal.
        e.Spin("uctMaxG", 0)->setValue(1000);
        ChooseNormal(e.targets);
        QCOMPARE(e.Spin("uctMaxG", 0)->value(), 1750.0);

        // Chicken widens the limits and leaves the values.
        ChooseChicken(e.targets);
        QCOMPARE(e.Spin("uctMaxG", 0)->value(), 1750.0);
        QCOMPARE(e.Spin("uctMaxY", 1)->value(), 500.0);
        QCOMPARE(e.Spin("uctMaxG", 0)->Max(), 65535.0);
        QCOMPARE(e.Caption("lblMaxY_Range(1)"), QStringLiteral("( 0-65535 )"));
    }

    // The hull loop runs with LoadingFlag raised: the ships keep their values.
    void modeChangeRaisesLoadingFlagAroundTheHullLoop() {
        EditModeGroup e;
        ChooseChicken(e.targets);
        ChooseHull(e, 0, kCog);
        QList<int> flagsSeen;
        QObject::connect(e.Spin("uctMaxG", 0), &uctUDText::Change,
                         [&] { flagsSeen.append(e.state.LoadingFlag); });
        ChooseNormal(e.targets);
        QCOMPARE(flagsSeen, QList<int>{1});
        QCOMPARE(e.state.LoadingFlag, 0);
        QCOMPARE(e.Spin("uctSailorCnt", 0)->value(), 50.0);
    }

    void normalClampsShipPairs_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<double>("limit");
        // Hull 0's Normal limits.
        QTest::newRow("propulsion") << "uctSpeed(0)"
                                    << "uctSpeedMax(0)" << 90.0;
        QTest::newRow("durability") << "uctDF(0)"
                                    << "uctDFMax(0)" << 35.0;
        QTest::newRow("cannons") << "uctHCnt(0)"
                                 << "uctHCntMax(0)" << 5.0;
    }

    void normalClampsShipPairs() {
        QFETCH(QString, current);
        QFETCH(QString, maximum);
        QFETCH(double, limit);
        EditModeGroup e;
        ChooseChicken(e.targets);
        ChooseHull(e, 0, kCog);
        e.Spin(maximum)->setValue(150);
        e.Spin(current)->setValue(120);
        QCOMPARE(e.Spin(current)->value(), 120.0);

        ChooseNormal(e.targets);

        QCOMPARE(e.Spin(current)->value(), limit);
        QCOMPARE(e.Spin(maximum)->value(), limit);
        QCOMPARE(e.Spin(current)->Max(), limit);
    }

    // ParamSafe visits the boxes in a fixed order; a current box before its maximum box. Every
    // box is put out of range below, so each one it visits raises one Change, in its turn.
    void paramSafeOrder() {
        EditModeGroup e;
        QStringList expected;
        for (int i = 0; i < 5; ++i) expected << At("uctParam", i);
        expected << "uctMeisei"
                 << "uctAkumei"
                 << "uctStamina";
        for (int i = 0; i < 3; ++i) expected << At("uctMoney", i);
        for (int i = 0; i < 8; ++i) {
            for (const char* name : {"uctSailorCnt", "uctSpeed", "uctSpeedMax", "uctDF", "uctDFMax",
                                     "uctHCnt", "uctHCntMax"}) {
                expected << At(name, i);
            }
        }
        const auto isMaximum = [](const QString& name) { return name.contains("Max("); };
        for (const QString& name : expected) {
            e.Spin(name)->setMax(255);
            e.Spin(name)->setValue(isMaximum(name) ? 60 : 50);
        }
        // Lowering a limit changes no value and runs no rule. A maximum box's new limit lies
        // above its current box's value: visited first, it would lift the current box's limit
        // and the current box would keep its value.
        QStringList changed;
        for (const QString& name : expected) {
            uctUDText* box = e.Spin(name);
            box->setMax(isMaximum(name) ? 55 : 40);
            QObject::connect(box, &uctUDText::Change, [&changed, name] { changed << name; });
        }
        // A value below Min is raised to it.
        e.Spin("uctMeisei")->setMax(99999);
        e.Spin("uctMeisei")->setValue(3);
        e.Spin("uctMeisei")->setMin(10);
        changed.clear();
        // Not examined: maximum weight, maximum capacity and the face graphic.
        QStringList untouched = {"uctKaoCG"};
        for (int i = 0; i < 8; ++i) untouched << At("uctMaxG", i) << At("uctMaxY", i);
        for (const QString& name : untouched) {
            e.Spin(name)->setValue(30);
            e.Spin(name)->setMax(20);
        }

        ParamSafe(e.player, e.ships);

        QCOMPARE(changed, expected);
        QCOMPARE(e.Spin("uctMeisei")->value(), 10.0);
        QCOMPARE(e.Spin("uctParam(0)")->value(), 40.0);
        QCOMPARE(e.Spin("uctSpeed(7)")->value(), 40.0);
        QCOMPARE(e.Spin("uctSpeedMax(7)")->value(), 55.0);
        QCOMPARE(e.Spin("uctSpeed(7)")->Max(), 55.0);
        for (const QString& name : untouched) {
            QVERIFY2(e.Spin(name)->value() == 30, qPrintable(name));
        }
    }

    // Each current box is clamped to its own limit first and then by its maximum box.
    void paramSafeClampsCurrentBeforeMaximum() {
        EditModeGroup e;
        ChooseHull(e, 0, kCog);
        uctUDText* speed = e.Spin("uctSpeed", 0);
        uctUDText* speedMax = e.Spin("uctSpeedMax", 0);
        speedMax->setValue(90);
        speed->setValue(80);
        speed->setMax(70);
        speedMax->setMax(60);
        QStringList values;
        QObject::connect(speed, &uctUDText::Change,
                         [&] { values << QStringLiteral("speed %1").arg(speed->value()); });
        QObject::connect(speedMax, &uctUDText::Change,
                         [&] { values << QStringLiteral("max %1").arg(speedMax->value()); });

        ParamSafe(e.player, e.ships);

        // The maximum's handler lowered the propulsion before the maximum's own report.
        QCOMPARE(values, (QStringList{"speed 70", "speed 60", "max 60"}));
    }
};

QTEST_MAIN(WindowEditModes)
#include "tst_window_edit_modes.moc"

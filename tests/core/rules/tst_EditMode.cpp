/*
 * Checks the two edit modes and the limits that follow from them: the mode as stored text, the
 * largest player values, the captions that show a range, and the limits of a ship. In Normal mode
 * the ship limits depend on the hull code and may be absent; in Chicken mode they are the same
 * fixed numbers for each hull tested. The last test compares the modes across the whole hull
 * table, because changing to Chicken must leave existing values within its limits.
 */
#include <QtTest>

#include "core/rules/EditMode.h"
#include "core/rules/HullTable.h"

// Makes the enum known to Qt's type system for the test tables, and has to come before the first
// addColumn<EditMode>.
Q_DECLARE_METATYPE(EditMode)

class tst_EditMode : public QObject {
    Q_OBJECT

private slots:
    void modeText() {
        QCOMPARE(EditModeText(EditMode::Normal), QStringLiteral("0"));
        QCOMPARE(EditModeText(EditMode::Chicken), QStringLiteral("1"));
    }

    void modeFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<EditMode>("mode");
        QTest::newRow("0") << "0" << EditMode::Normal;
        QTest::newRow("1") << "1" << EditMode::Chicken;
        // Any number other than 0 means Chicken, not just the 1 that EditModeText gives.
        QTest::newRow("other number") << "2" << EditMode::Chicken;
        QTest::newRow("negative number") << "-1" << EditMode::Chicken;
        QTest::newRow("empty") << "" << EditMode::Normal;
        // Text that is not a number counts as Normal, even when it spells the name of the other
        // mode.
        QTest::newRow("not a number") << "Chicken" << EditMode::Normal;
    }
    void modeFromText() {
        QFETCH(QString, text);
        QFETCH(EditMode, mode);
        QCOMPARE(EditModeFromText(text), mode);
    }

    void playerLimits() {
        QCOMPARE(LimitsOf(EditMode::Normal).AbilityMax, 100);
        // The caption repeats the limit as text, so the two have to be changed together. QString()
        // gives both sides of the comparison the same type.
        QCOMPARE(QString(LimitsOf(EditMode::Normal).AbilityRangeCaption),
                 QStringLiteral("( 0-100 )"));
        QCOMPARE(LimitsOf(EditMode::Normal).MoneyMax, 1000000);
        QCOMPARE(QString(LimitsOf(EditMode::Normal).MoneyRangeCaption),
                 QStringLiteral("( 0-1000000 )"));
        QCOMPARE(LimitsOf(EditMode::Chicken).AbilityMax, 255);
        QCOMPARE(QString(LimitsOf(EditMode::Chicken).AbilityRangeCaption),
                 QStringLiteral("( 0-255 )"));
        QCOMPARE(LimitsOf(EditMode::Chicken).MoneyMax, 9999999);
        QCOMPARE(QString(LimitsOf(EditMode::Chicken).MoneyRangeCaption),
                 QStringLiteral("( 0-9999999 )"));
    }

    void captions() {
        QCOMPARE(RangeCaption(1750), QStringLiteral("( 0-1750 )"));
        // A zero limit still gives a full caption; the ship boxes show it when no hull is chosen.
        QCOMPARE(RangeCaption(0), QStringLiteral("( 0-0 )"));
        QCOMPARE(SailorCountCaption(150), QStringLiteral(" / 150"));
        QCOMPARE(SailorCountCaption(0), QStringLiteral(" / 0"));
    }

    void shipLimits_data() {
        QTest::addColumn<EditMode>("mode");
        QTest::addColumn<int>("hull");
        // False means that there are no maxima at all, which is different from maxima of 0.
        QTest::addColumn<bool>("setsMax");
        // Speed, durability, max weight, max capacity, cannons.
        QTest::addColumn<QList<int>>("maxima");
        QTest::addColumn<bool>("valuesFollow");
        // Speed, max weight, max capacity, durability, cannons.
        QTest::addColumn<QStringList>("captions");
        const QStringList none{"( 0-0 )", "( 0-0 )", "( 0-0 )", "( 0-0 )", "( 0-0 )"};
        const QStringList chicken{"( 0-255 )", "( 0-65535 )", "( 0-65535 )", "( 0-255 )",
                                  "( 0-255 )"};
        const QList<int> chickenMaxima{255, 255, 65535, 65535, 255};
        // The two lists have different orders: durability 35 is second among the maxima but fourth
        // among the captions. Mixing them up would compare 35 with the weight of 1750.
        QTest::newRow("Normal, コグ")
            << EditMode::Normal << 0 << true << QList<int>{90, 35, 1750, 150, 5} << true
            << QStringList{"( 0-90 )", "( 0-1750 )", "( 0-150 )", "( 0-35 )", "( 0-5 )"};
        QTest::newRow("Normal, ガレオン")
            << EditMode::Normal << 6 << true << QList<int>{75, 100, 5000, 500, 40} << true
            << QStringList{"( 0-75 )", "( 0-5000 )", "( 0-500 )", "( 0-100 )", "( 0-40 )"};
        // Without a hull the captions read 0-0, but no maxima are given.
        QTest::newRow("Normal, no hull")
            << EditMode::Normal << NoHullCode << false << QList<int>{} << false << none;
        // 7 is the highest hull code used in this table, and 8 is handled like no hull instead of
        // being looked up.
        QTest::newRow("Normal, code beyond the table")
            << EditMode::Normal << 8 << false << QList<int>{} << false << none;
        QTest::newRow("Chicken, コグ")
            << EditMode::Chicken << 0 << true << chickenMaxima << false << chicken;
        QTest::newRow("Chicken, ダウ")
            << EditMode::Chicken << 7 << true << chickenMaxima << false << chicken;
        // Chicken gives its limits even without a hull, where Normal gives none.
        QTest::newRow("Chicken, no hull")
            << EditMode::Chicken << NoHullCode << true << chickenMaxima << false << chicken;
    }
    void shipLimits() {
        QFETCH(EditMode, mode);
        QFETCH(int, hull);
        QFETCH(bool, setsMax);
        QFETCH(QList<int>, maxima);
        QFETCH(bool, valuesFollow);
        QFETCH(QStringList, captions);
        const ShipRangeLimits limits = ShipRangeLimitsFor(mode, hull);
        // A mismatch ends the test here, so the maxima are not read below when they are absent.
        QCOMPARE(limits.Maxima.has_value(), setsMax);
        if (setsMax) {
            const ShipMaxima& m = *limits.Maxima;
            // The extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            QCOMPARE((QList<int>{m.Speed, m.Durability, m.MaxWeight, m.MaxCapacity, m.Cannons}),
                     maxima);
        }
        QCOMPARE(limits.MaxWeightAndCapacityFollowLimits, valuesFollow);
        QCOMPARE((QStringList{limits.SpeedRange, limits.MaxWeightRange, limits.MaxCapacityRange,
                              limits.DurabilityRange, limits.CannonRange}),
                 captions);
    }

    // Choosing Chicken never clamps, which holds only while no Normal limit exceeds Chicken's.
    void normalLimitsNeverExceedChicken() {
        QVERIFY(LimitsOf(EditMode::Normal).AbilityMax <= LimitsOf(EditMode::Chicken).AbilityMax);
        QVERIFY(LimitsOf(EditMode::Normal).MoneyMax <= LimitsOf(EditMode::Chicken).MoneyMax);
        // Hull 0 stands for all of them, since the Chicken maxima do not change with the hull in
        // the table above.
        const ShipMaxima chicken = *ShipRangeLimitsFor(EditMode::Chicken, 0).Maxima;
        // The loop follows the size of the table, so a hull added there is checked without a
        // change here.
        for (int code = 0; code < static_cast<int>(HullSpecTable.size()); ++code) {
            // Reading the value directly relies on Normal having maxima for every code within the
            // table.
            const ShipMaxima normal = *ShipRangeLimitsFor(EditMode::Normal, code).Maxima;
            QVERIFY(normal.Speed <= chicken.Speed);
            QVERIFY(normal.Durability <= chicken.Durability);
            QVERIFY(normal.MaxWeight <= chicken.MaxWeight);
            QVERIFY(normal.MaxCapacity <= chicken.MaxCapacity);
            QVERIFY(normal.Cannons <= chicken.Cannons);
        }
    }
};

QTEST_GUILESS_MAIN(tst_EditMode)
#include "tst_EditMode.moc"

/*
 * Checks RoundHalfToEven against a table of values, then under a changed rounding mode, and last
 * for NaN and the infinities. A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
 * Both are tested because a function that cut ties down, or pushed them up, would still pass one
 * of the two.
 */
#include <QTest>
#include <cfenv>
#include <cmath>
#include <limits>

#include "core/base/Rounding.h"

class RoundingTest : public QObject {
    Q_OBJECT

private slots:
    void roundsToNearestHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("below a half") << 2.4 << 2.0;
        QTest::newRow("above a half") << 2.6 << 3.0;
        QTest::newRow("half to even below") << 2.5 << 2.0;
        QTest::newRow("half to even above") << 3.5 << 4.0;
        QTest::newRow("half of zero") << 0.5 << 0.0;
        QTest::newRow("negative half to even") << -2.5 << -2.0;
        QTest::newRow("negative half to even below") << -3.5 << -4.0;
        QTest::newRow("negative above a half") << -2.6 << -3.0;
        QTest::newRow("whole stays") << 7.0 << 7.0;
        // 2^53 + 1 has no double of its own, so both literals become 9007199254740992; a value
        // this large has no fraction and must come back unchanged.
        QTest::newRow("beyond the fractions") << 9007199254740993.0 << 9007199254740993.0;
    }
    void roundsToNearestHalfToEven() {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(RoundHalfToEven(value), expected);
    }

    // Whatever rounding mode the floating-point environment is left in.
    void ignoresTheRoundingMode() {
        const int saved = std::fegetround();
        std::fesetround(FE_UPWARD);
        const double down = RoundHalfToEven(2.5);
        const double up = RoundHalfToEven(3.5);
        // Restored before the comparisons: a failing QCOMPARE returns at once and would leave
        // later tests rounding upward.
        std::fesetround(saved);
        QCOMPARE(down, 2.0);
        QCOMPARE(up, 4.0);
    }

    void keepsNanAndInfinities() {
        QVERIFY(std::isnan(RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
        QCOMPARE(RoundHalfToEven(std::numeric_limits<double>::infinity()),
                 std::numeric_limits<double>::infinity());
        QCOMPARE(RoundHalfToEven(-std::numeric_limits<double>::infinity()),
                 -std::numeric_limits<double>::infinity());
    }
};

QTEST_APPLESS_MAIN(RoundingTest)
#include "tst_Rounding.moc"

// The one arithmetic of a bounded number box: the clamp, the whole number and the
// maximum-follow rule on numbers.
#include <QtTest>
#include <limits>

#include "core/rules/SpinLimits.h"

class tst_SpinLimits : public QObject {
    Q_OBJECT

private slots:
    void clamp_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("clamped");
        QTest::newRow("within") << 7.0 << 0.0 << 10.0 << 7.0;
        QTest::newRow("at Max") << 10.0 << 0.0 << 10.0 << 10.0;
        QTest::newRow("above Max") << 11.5 << 0.0 << 10.0 << 10.0;
        QTest::newRow("below Min") << -3.0 << 0.0 << 10.0 << 0.0;
        // Max first, then Min: with Min above Max every number ends at Min.
        QTest::newRow("Min above Max, number above both") << 50.0 << 20.0 << 10.0 << 20.0;
        // 15 is first cut to Max 10, then raised to Min 20. The opposite order would raise it to
        // 20 and end at 10.
        QTest::newRow("Min above Max, number between") << 15.0 << 20.0 << 10.0 << 20.0;
        QTest::newRow("Min above Max, number below both") << 5.0 << 20.0 << 10.0 << 20.0;
    }
    void clamp() {
        QFETCH(double, number);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, clamped);
        // QCOMPARE on doubles allows a tiny relative difference, but an expected 0 matches only 0.
        QCOMPARE(ClampToLimits(number, min, max), clamped);
    }

    void wholeNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        // This row tells half-to-even from half-up, which would give 3; the next, 3.5, gives 4
        // under both.
        QTest::newRow("2.5 to the even 2") << 2.5 << 2;
        QTest::newRow("3.5 to the even 4") << 3.5 << 4;
        QTest::newRow("2.6 to 3") << 2.6 << 3;
        // Rounding halves away from zero would give -3.
        QTest::newRow("-2.5 to -2") << -2.5 << -2;
        // Converting a double outside int's range is undefined in C++, so the expected results are
        // int's own ends.
        QTest::newRow("beyond int") << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("below int") << -1e12 << std::numeric_limits<int>::min();
        // NaN compares false with every number, so range checks written as < or > don't catch it;
        // it is expected to give the lowest int.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN()
                             << std::numeric_limits<int>::min();
    }
    void wholeNumber() {
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(WholeNumber(value), whole);
    }

    void maximumFollow_data() {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("max");
        // An int column can't hold "no value", so -1 stands for it, and no row can expect a
        // negative lowered value.
        QTest::addColumn<int>("lowered");  // -1: the current value stays
        QTest::newRow("current below the maximum stays") << 30.0 << 70.0 << 70 << -1;
        QTest::newRow("current at the maximum stays") << 70.0 << 70.0 << 70 << -1;
        QTest::newRow("current above the maximum is lowered") << 80.0 << 70.0 << 70 << 70;
        QTest::newRow("maximum as a whole number, half to even") << 3.0 << 2.5 << 2 << 2;
        // 70.4 rounds to 70, which is not above 70, so nothing is lowered; compared unrounded, it
        // would be.
        QTest::newRow("current compared as a whole number") << 70.4 << 70.0 << 70 << -1;
    }
    void maximumFollow() {
        QFETCH(double, current);
        QFETCH(double, maximum);
        QFETCH(int, max);
        QFETCH(int, lowered);
        const FollowedMaximum followed = MaximumFollow(current, maximum);
        QCOMPARE(followed.max, max);
        // Any lowered value from 0 up means a value is expected. A mismatch ends the test here,
        // before the next line dereferences it.
        QCOMPARE(followed.value.has_value(), lowered >= 0);
        if (lowered >= 0) QCOMPARE(*followed.value, lowered);
    }
};

QTEST_MAIN(tst_SpinLimits)
#include "tst_SpinLimits.moc"

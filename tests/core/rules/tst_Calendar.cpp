/*
 * Checks the date rules against tables of worked cases: the length of a month, the age on a given
 * day, and the zodiac sign of a birthday as a label and as an index. The cases gather where
 * results change, such as leap years, the days around a birthday and the borders between signs.
 * Dates that do not exist are given too, because the functions must return a defined result for
 * any numbers in the tables. A last test walks through a whole leap year, using the month lengths
 * to visit each day and check the sign indexes in order.
 */
#include <QtTest>

#include "core/rules/Calendar.h"

class tst_Calendar : public QObject {
    Q_OBJECT

private slots:
    void monthDays_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("February 1600, divisible by 400") << 1600 << 2 << 29;
        QTest::newRow("February 1700, divisible by 100") << 1700 << 2 << 28;
        QTest::newRow("February 1601, common year") << 1601 << 2 << 28;
        QTest::newRow("February 1604, divisible by 4") << 1604 << 2 << 29;
        QTest::newRow("January") << 1500 << 1 << 31;
        QTest::newRow("April") << 1500 << 4 << 30;
        QTest::newRow("July") << 1500 << 7 << 31;
        QTest::newRow("August") << 1500 << 8 << 31;
        QTest::newRow("September") << 1500 << 9 << 30;
        QTest::newRow("November") << 1500 << 11 << 30;
        QTest::newRow("December") << 1500 << 12 << 31;
        // A month outside 1 to 12 gives 31 instead of an error.
        QTest::newRow("month 0") << 1500 << 0 << 31;
        QTest::newRow("month 13") << 1500 << 13 << 31;
    }
    void monthDays() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(GetMonthDays(year, month), days);
    }

    void age_data() {
        QTest::addColumn<QList<int>>("now");
        QTest::addColumn<QList<int>>("birth");
        QTest::addColumn<int>("age");
        QTest::newRow("day before the birthday")
            << QList<int>{1500, 3, 2} << QList<int>{1480, 3, 3} << 19;
        QTest::newRow("on the birthday") << QList<int>{1500, 3, 3} << QList<int>{1480, 3, 3} << 20;
        QTest::newRow("day after the birthday")
            << QList<int>{1500, 3, 4} << QList<int>{1480, 3, 3} << 20;
        // The day 1 is less than 28, but March is past February, so the full 20 years count.
        QTest::newRow("month decides before day")
            << QList<int>{1500, 3, 1} << QList<int>{1480, 2, 28} << 20;
        QTest::newRow("later month, earlier day")
            << QList<int>{1500, 2, 28} << QList<int>{1480, 3, 1} << 19;
        // The age is not held at zero: 1480 - 1650 is -170, and equal months and days take nothing
        // off.
        QTest::newRow("boxes right after filling")
            << QList<int>{1480, 1, 1} << QList<int>{1650, 1, 1} << -170;
        // The years differ by 0, and the birthday still to come takes one off.
        QTest::newRow("born this year, birthday to come")
            << QList<int>{1500, 1, 1} << QList<int>{1500, 6, 1} << -1;
        // 28 February is before day 29, so the birthday has not come yet: 1501 - 1481 = 20, less
        // one.
        QTest::newRow("29 February of a common year")
            << QList<int>{1501, 2, 28} << QList<int>{1481, 2, 29} << 19;
        // The dates are compared as numbers without a check: 31 April still comes before 1 May.
        QTest::newRow("31 April as the current date")
            << QList<int>{1500, 4, 31} << QList<int>{1480, 5, 1} << 19;
        QTest::newRow("day beyond every month")
            << QList<int>{1500, 4, 31} << QList<int>{1480, 4, 99} << 19;
    }
    void age() {
        QFETCH(QList<int>, now);
        QFETCH(QList<int>, birth);
        QFETCH(int, age);
        QCOMPARE(GetAge(now[0], now[1], now[2], birth[0], birth[1], birth[2]), age);
    }

    void constellation_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("label");
        // Each border is given by the last day of one sign and the first day of the next. The goat
        // is tested at 12/31 and 1/1 as well, since it runs across the end of the year.
        const QList<std::tuple<int, int, const char*>> borders{
            {3, 20, "魚座"},    {3, 21, "牡羊座"},  {4, 19, "牡羊座"},  {4, 20, "牡牛座"},
            {5, 20, "牡牛座"},  {5, 21, "双子座"},  {6, 21, "双子座"},  {6, 22, "蟹座"},
            {7, 22, "蟹座"},    {7, 23, "獅子座"},  {8, 22, "獅子座"},  {8, 23, "乙女座"},
            {9, 22, "乙女座"},  {9, 23, "天秤座"},  {10, 23, "天秤座"}, {10, 24, "蠍座"},
            {11, 21, "蠍座"},   {11, 22, "射手座"}, {12, 21, "射手座"}, {12, 22, "山羊座"},
            {12, 31, "山羊座"}, {1, 1, "山羊座"},   {1, 19, "山羊座"},  {1, 20, "水瓶座"},
            {2, 18, "水瓶座"},  {2, 19, "魚座"},
        };
        for (const auto& [month, day, label] : borders)
            QTest::addRow("%d/%d", month, day) << month << day << QString::fromUtf8(label);
        // Numbers of days that do not exist fall into the row of their number...
        QTest::newRow("2/30") << 2 << 30 << QStringLiteral("魚座");
        QTest::newRow("4/31") << 4 << 31 << QStringLiteral("牡牛座");
        QTest::newRow("6/31") << 6 << 31 << QStringLiteral("蟹座");
        // With month and day read as one number, 1100 lies between 1024 and 1121 and so belongs to
        // the scorpion, while 1/0 gives 100, below the 101 of 1 January.
        QTest::newRow("11/0") << 11 << 0 << QStringLiteral("蠍座");
        // ...and numbers outside every row give the first entry.
        QTest::newRow("1/0") << 1 << 0 << QStringLiteral("牡羊座");
        QTest::newRow("12/32") << 12 << 32 << QStringLiteral("牡羊座");
        QTest::newRow("13/1") << 13 << 1 << QStringLiteral("牡羊座");
        QTest::newRow("0/0") << 0 << 0 << QStringLiteral("牡羊座");
        // The 50 days are not carried into February; month 0 is outside every row.
        QTest::newRow("0/50") << 0 << 50 << QStringLiteral("牡羊座");
    }
    void constellation() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, label);
        QCOMPARE(GetConstellation(month, day), label);
    }

    void constellationIndex() {
        QCOMPARE(GetConstellationIndex(3, 21), 0);
        // Both sides of the year's end have the same index.
        QCOMPARE(GetConstellationIndex(12, 22), 9);
        QCOMPARE(GetConstellationIndex(1, 19), 9);
        QCOMPARE(GetConstellationIndex(2, 19), 11);
        // Index 0 is also the answer for numbers outside every row, so 0 alone does not prove that
        // a date is valid.
        QCOMPARE(GetConstellationIndex(12, 32), 0);
    }

    // Every real day of a leap year lies in one row, and the rows follow each other: walking the
    // year from 1 January, the index changes twelve times and steps to the next sign each time.
    void rowsCoverTheYearInOrder() {
        int previous = GetConstellationIndex(1, 1);
        int changes = 0;
        for (int month = 1; month <= 12; ++month) {
            // 1600 is a leap year, so 29 February is visited too.
            for (int day = 1; day <= GetMonthDays(1600, month); ++day) {
                const int index = GetConstellationIndex(month, day);
                if (index != previous) {
                    // The remainder takes 11 back to 0 on 21 March. A day left out after, say,
                    // index 4 would give 0 instead of 5 and fail here.
                    QCOMPARE(index, (previous + 1) % 12);
                    ++changes;
                    previous = index;
                }
            }
        }
        // The walk starts and ends in index 9, which it leaves on 20 January and enters again on
        // 22 December, so there are twelve changes, not eleven.
        QCOMPARE(changes, 12);
    }
};

QTEST_GUILESS_MAIN(tst_Calendar)
#include "tst_Calendar.moc"

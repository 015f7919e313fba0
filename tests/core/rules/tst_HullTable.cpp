/*
 * Holds the hull figures to three checks: chosen rows against literal figures, every row against
 * rules of order and range, and the lookup by code against the table itself. Qt Test runs a slot
 * once for each row its _data partner adds, and QFETCH picks the values up by column name and
 * type. The hull code ties the checks together, as it is also the row's index in HullSpecTable.
 */
#include <QtTest>

#include "core/codelists/CodeList.h"
#include "core/rules/HullTable.h"

class tst_HullTable : public QObject {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("row");
        // Crew, standard speed/weight/capacity/durability/cannons, mast, limits of
        // speed/durability/weight/capacity/cannons.
        QTest::newRow("0 コグ") << 0
                                << QList<int>{50, 70, 1250, 125, 30, 0, 1, 90, 35, 1750, 150, 5};
        QTest::newRow("2 大型キャラヴェル")
            << 2 << QList<int>{150, 50, 2000, 250, 35, 8, 1, 70, 50, 2750, 300, 14};
        QTest::newRow("5 重キャラック")
            << 5 << QList<int>{225, 35, 4000, 400, 60, 24, 2, 55, 80, 5000, 500, 32};
        QTest::newRow("6 ガレオン")
            << 6 << QList<int>{200, 50, 3500, 375, 70, 24, 2, 75, 100, 5000, 500, 40};
        QTest::newRow("7 ダウ") << 7
                                << QList<int>{250, 70, 1750, 200, 30, 8, 1, 90, 50, 2500, 300, 12};
    }
    void rows() {
        QFETCH(int, code);
        QFETCH(QList<int>, row);
        const HullSpec& h = HullSpecTable[static_cast<std::size_t>(code)];
        // Same order as the literals in rows_data. The list holds plain ints, so two swapped
        // fields would still compile and show only as a mismatch.
        const QList<int> actual{h.CrewMax,         h.BaseSpeed,        h.BaseMaxWeight,
                                h.BaseMaxCapacity, h.BaseDurability,   h.BaseCannons,
                                h.BaseMast,        h.SpeedLimit,       h.DurabilityLimit,
                                h.MaxWeightLimit,  h.MaxCapacityLimit, h.CannonLimit};
        QCOMPARE(actual, row);
    }

    // A figure typed into the wrong column breaks one of these.
    void everyRowIsConsistent_data() {
        QTest::addColumn<int>("code");
        // Runs to the table's own size, so a hull added at the end is checked without a new row
        // here.
        for (int code = 0; code < static_cast<int>(HullSpecTable.size()); ++code)
            QTest::addRow("hull %d", code) << code;
    }
    void everyRowIsConsistent() {
        QFETCH(int, code);
        const HullSpec& h = HullSpecTable[static_cast<std::size_t>(code)];
        // For hull 2 the standard speed 50 must not pass the limit 70; with the two figures
        // swapped, 70 <= 50 fails.
        QVERIFY(h.BaseSpeed <= h.SpeedLimit);
        QVERIFY(h.BaseDurability <= h.DurabilityLimit);
        QVERIFY(h.BaseCannons <= h.CannonLimit);
        QVERIFY(h.BaseMaxWeight <= h.MaxWeightLimit);
        QVERIFY(h.BaseMaxCapacity <= h.MaxCapacityLimit);
        // The crew, speed, durability and cannon boxes hold 0 to 255; no hull's weight or capacity
        // passes 5000, well within the 65535 their boxes hold.
        for (int v : {h.CrewMax, h.SpeedLimit, h.DurabilityLimit, h.CannonLimit})
            QVERIFY(v >= 0 && v <= 255);
        for (int v : {h.MaxWeightLimit, h.MaxCapacityLimit}) QVERIFY(v >= 0 && v <= 5000);
        QVERIFY(HasCode(MastList(), h.BaseMast));
        // The index must also be a listed hull type, which ties the table's order to the code
        // list.
        QVERIFY(HasCode(HullTypeList(), code));
    }

    void findHullSpec_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("found");
        QTest::newRow("first hull") << 0 << true;
        QTest::newRow("last hull") << 7 << true;
        // The cast matches the int column, since Qt Test checks the type of each value streamed
        // in.
        QTest::newRow("no hull") << int(HullNone) << false;
        QTest::newRow("beyond the table") << 8 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void findHullSpec() {
        QFETCH(int, code);
        QFETCH(bool, found);
        const std::optional<HullSpec> row = FindHullSpec(code);
        QCOMPARE(row.has_value(), found);
        // A wrong has_value has already ended the test above, so the row can be dereferenced here.
        if (found) QCOMPARE(row->CrewMax, HullSpecTable[static_cast<std::size_t>(code)].CrewMax);
    }
};

QTEST_GUILESS_MAIN(tst_HullTable)
#include "tst_HullTable.moc"

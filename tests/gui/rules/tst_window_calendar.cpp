// The date boxes of the player's tab, made alone and wired as the window wires them: birth years
// and day lists that follow the dates, the age and the constellation, before and after
// WindowReady.
#include <QLabel>
#include <QTest>

#include "gui/controls/CaptionLabel.h"
#include "gui/controls/SelectionBox.h"
#include "support/RuleGroups.h"
#include "support/WindowFixture.h"

namespace {

int PositionOf(SelectionBox* box, int number) {
    return box->findText(QString::number(number), Qt::MatchExactly);
}

// A user's pick from the box's open list (also of the entry already shown).
void Pick(SelectionBox* box, int number) {
    const int position = PositionOf(box, number);
    QVERIFY2(position >= 0, qPrintable(QString::number(number)));
    WindowFixture::pick(box, position);
}

// The load's way in: select the entry of the stored number.
void Show(SelectionBox* box, int number) {
    const int position = PositionOf(box, number);
    QVERIFY2(position >= 0, qPrintable(QString::number(number)));
    box->SelectPosition(position);
}

// The box's entries as numbers, and whether they run first, first + 1, …, last.
bool RunsFromTo(SelectionBox* box, int first, int last) {
    if (box->EntryCount() != last - first + 1) return false;
    for (int k = 0; k < box->EntryCount(); ++k) {
        if (box->EntryText(k) != QString::number(first + k)) return false;
    }
    return true;
}

}  // namespace

class WindowCalendar : public QObject {
    Q_OBJECT

private slots:
    void startUpState() {
        PlayerGroup e(false);
        QCOMPARE(e.Caption("lblConstellation"), QStringLiteral("山羊座"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("-170"));
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 0), 1400, 1650));
        QCOMPARE(e.Box("cmbBirth", 0)->currentText(), QStringLiteral("1650"));
        QVERIFY(RunsFromTo(e.Box("cmbNow", 0), 1480, 1650));
        QVERIFY(RunsFromTo(e.Box("cmbNow", 2), 1, 31));
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 2), 1, 31));
    }

    // The first read happens before WindowReady: no list changes, and the current date's
    // handler shows no age; the birth date's handler still shows both labels.
    void beforeReadyNoListIsAdjusted() {
        PlayerGroup e(false);
        Show(e.Box("cmbNow", 0), 1500);
        Show(e.Box("cmbNow", 1), 2);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 0), 1400, 1650));
        QVERIFY(RunsFromTo(e.Box("cmbNow", 2), 1, 31));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("-170"));

        Show(e.Box("cmbBirth", 0), 1480);
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("20"));
        Show(e.Box("cmbBirth", 1), 4);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 2), 1, 31));
    }

    void birthYearsEndEighteenYearsBeforeTheCurrentYear() {
        PlayerGroup e(true);
        Pick(e.Box("cmbNow", 0), 1500);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 0), 1400, 1482));
        // 1650 was removed: the new last year is selected, and the age follows it.
        QCOMPARE(e.Box("cmbBirth", 0)->currentText(), QStringLiteral("1482"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("18"));

        Pick(e.Box("cmbNow", 0), 1600);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 0), 1400, 1582));
        QCOMPARE(e.Box("cmbBirth", 0)->EntryData(PositionOf(e.Box("cmbBirth", 0), 1582)), 0);
        QCOMPARE(e.Box("cmbBirth", 0)->EntryData(PositionOf(e.Box("cmbBirth", 0), 1482)), 1482);
        QCOMPARE(e.Box("cmbBirth", 0)->currentText(), QStringLiteral("1482"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("118"));

        Pick(e.Box("cmbNow", 0), 1500);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 0), 1400, 1482));
        QCOMPARE(e.Box("cmbBirth", 0)->currentText(), QStringLiteral("1482"));
    }

    void birthYearThatStaysKeepsItsSelection() {
        PlayerGroup e(true);
        Pick(e.Box("cmbBirth", 0), 1450);
        Pick(e.Box("cmbNow", 0), 1480);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 0), 1400, 1462));
        QCOMPARE(e.Box("cmbBirth", 0)->currentText(), QStringLiteral("1450"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("30"));
    }

    void dayListFollowsTheMonth_data() {
        QTest::addColumn<QString>("date");
        QTest::newRow("current date") << "cmbNow";
        QTest::newRow("birth date") << "cmbBirth";
    }

    void dayListFollowsTheMonth() {
        QFETCH(QString, date);
        PlayerGroup e(true);
        const QByteArray name = date.toLatin1();
        SelectionBox* month = e.Box(name.constData(), 1);
        SelectionBox* day = e.Box(name.constData(), 2);
        Pick(month, 1);
        Pick(day, 31);

        Pick(month, 4);
        QVERIFY(RunsFromTo(day, 1, 30));
        QCOMPARE(day->currentText(), QStringLiteral("30"));

        Pick(month, 5);
        QVERIFY(RunsFromTo(day, 1, 31));
        QCOMPARE(day->currentText(), QStringLiteral("30"));
        QCOMPARE(day->EntryData(30), 0);
    }

    // The day chosen for the shortened month is shown through the labels at once.
    void shortenedBirthMonthUpdatesTheLabels() {
        PlayerGroup e(true);
        Pick(e.Box("cmbNow", 0), 1500);
        Pick(e.Box("cmbNow", 1), 4);
        Pick(e.Box("cmbNow", 2), 30);
        Pick(e.Box("cmbBirth", 0), 1480);
        Pick(e.Box("cmbBirth", 1), 3);
        Pick(e.Box("cmbBirth", 2), 31);
        QCOMPARE(e.Caption("lblConstellation"), QStringLiteral("牡羊座"));

        Pick(e.Box("cmbBirth", 1), 4);
        QCOMPARE(e.Box("cmbBirth", 2)->currentText(), QStringLiteral("30"));
        QCOMPARE(e.Caption("lblConstellation"), QStringLiteral("牡牛座"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("20"));
    }

    void februaryLength_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        QTest::newRow("1600") << 1600 << 29;
        QTest::newRow("1601") << 1601 << 28;
        QTest::newRow("1604") << 1604 << 29;
        QTest::newRow("1500") << 1500 << 28;
    }

    void februaryLength() {
        QFETCH(int, year);
        QFETCH(int, days);
        PlayerGroup e(true);
        Pick(e.Box("cmbBirth", 0), year);
        Pick(e.Box("cmbBirth", 1), 2);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 2), 1, days));
        Pick(e.Box("cmbNow", 0), year);
        Pick(e.Box("cmbNow", 1), 2);
        QVERIFY(RunsFromTo(e.Box("cmbNow", 2), 1, days));
    }

    // A year change alone leaves 29 February in a common year; the age counts it as it stands.
    void yearAloneKeepsFebruary29() {
        PlayerGroup e(true);
        Pick(e.Box("cmbNow", 0), 1650);
        Pick(e.Box("cmbNow", 1), 2);
        Pick(e.Box("cmbNow", 2), 28);
        Pick(e.Box("cmbBirth", 0), 1600);
        Pick(e.Box("cmbBirth", 1), 2);
        Pick(e.Box("cmbBirth", 2), 29);
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("49"));

        Pick(e.Box("cmbBirth", 0), 1601);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 2), 1, 29));
        QCOMPARE(e.Box("cmbBirth", 2)->currentText(), QStringLiteral("29"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("48"));
        QCOMPARE(e.Caption("lblConstellation"), QStringLiteral("魚座"));

        Pick(e.Box("cmbNow", 1), 3);
        Pick(e.Box("cmbNow", 2), 1);
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("49"));
    }

    // The first read meets full day lists: 31 April is shown and counted by its numbers, and the
    // first month change after start-up moves it to the month's last day.
    void impossibleDateFromTheFile() {
        PlayerGroup e(false);
        Show(e.Box("cmbNow", 0), 1500);
        Show(e.Box("cmbNow", 1), 2);
        Show(e.Box("cmbNow", 2), 30);
        Show(e.Box("cmbBirth", 0), 1480);
        Show(e.Box("cmbBirth", 1), 4);
        Show(e.Box("cmbBirth", 2), 31);
        QCOMPARE(e.Box("cmbBirth", 2)->currentText(), QStringLiteral("31"));
        QCOMPARE(e.Caption("lblConstellation"), QStringLiteral("牡牛座"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("19"));

        e.state.WindowReady = true;  // start-up's end
        Pick(e.Box("cmbBirth", 1), 4);
        QVERIFY(RunsFromTo(e.Box("cmbBirth", 2), 1, 30));
        QCOMPARE(e.Box("cmbBirth", 2)->currentText(), QStringLiteral("30"));
        Pick(e.Box("cmbNow", 1), 2);
        QVERIFY(RunsFromTo(e.Box("cmbNow", 2), 1, 28));
        QCOMPARE(e.Box("cmbNow", 2)->currentText(), QStringLiteral("28"));
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("19"));
    }

    void ageBeforeAndOnTheBirthday_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("age");
        // Born 3 March 1600; the current year is 1650.
        QTest::newRow("1 January") << 1 << 1 << "49";
        QTest::newRow("28 February") << 2 << 28 << "49";
        QTest::newRow("2 March") << 3 << 2 << "49";
        QTest::newRow("3 March, the birthday") << 3 << 3 << "50";
        QTest::newRow("4 March") << 3 << 4 << "50";
        QTest::newRow("1 April") << 4 << 1 << "50";
        QTest::newRow("31 December") << 12 << 31 << "50";
    }

    void ageBeforeAndOnTheBirthday() {
        QFETCH(int, month);
        QFETCH(int, day);
        PlayerGroup e(true);
        Pick(e.Box("cmbNow", 0), 1650);
        Pick(e.Box("cmbBirth", 0), 1600);
        Pick(e.Box("cmbBirth", 1), 3);
        Pick(e.Box("cmbBirth", 2), 3);
        Pick(e.Box("cmbNow", 1), month);
        Pick(e.Box("cmbNow", 2), day);
        QTEST(e.Caption("lblAge"), "age");
    }

    void ageCanBeNegative() {
        PlayerGroup e(true);
        Pick(e.Box("cmbBirth", 0), 1490);
        Pick(e.Box("cmbBirth", 1), 6);
        QCOMPARE(e.Caption("lblAge"), QStringLiteral("-11"));
    }

    void constellationBorders_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("constellation");
        QTest::newRow("2/18") << 2 << 18 << "水瓶座";
        QTest::newRow("2/19") << 2 << 19 << "魚座";
        QTest::newRow("3/20") << 3 << 20 << "魚座";
        QTest::newRow("3/21") << 3 << 21 << "牡羊座";
        QTest::newRow("10/23") << 10 << 23 << "天秤座";
        QTest::newRow("10/24") << 10 << 24 << "蠍座";
        QTest::newRow("12/21") << 12 << 21 << "射手座";
        QTest::newRow("12/22") << 12 << 22 << "山羊座";
        QTest::newRow("1/19") << 1 << 19 << "山羊座";
        QTest::newRow("1/20") << 1 << 20 << "水瓶座";
    }

    void constellationBorders() {
        QFETCH(int, month);
        QFETCH(int, day);
        PlayerGroup e(true);
        // Another constellation first, so that the label visibly changes.
        Pick(e.Box("cmbBirth", 1), month == 7 ? 8 : 7);
        Pick(e.Box("cmbBirth", 2), 1);
        Pick(e.Box("cmbBirth", 1), month);
        Pick(e.Box("cmbBirth", 2), day);
        QTEST(e.Caption("lblConstellation"), "constellation");
    }

    // A change of the birth year alone does not recompute the constellation.
    void birthYearLeavesTheConstellation() {
        PlayerGroup e(true);
        Pick(e.Box("cmbBirth", 1), 8);
        Pick(e.Box("cmbBirth", 2), 1);
        e.Find<QLabel>(QStringLiteral("lblConstellation"))->setText(QStringLiteral("-"));
        Pick(e.Box("cmbBirth", 0), 1500);
        QCOMPARE(e.Caption("lblConstellation"), QStringLiteral("-"));
    }
};

QTEST_MAIN(WindowCalendar)
#include "tst_window_calendar.moc"

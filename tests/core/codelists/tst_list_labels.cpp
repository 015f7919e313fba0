// Character forms that are easy to get wrong in the labels: ASCII against full-width
// equals signs and digits, and the labels one list shares with another.
#include <QTest>

#include "core/codelists/CodeList.h"

using namespace Qt::StringLiterals;

namespace {

// The two signs look alike on screen but are different characters, so the tests use these names
// rather than typing the signs.
constexpr QChar kAsciiEquals = u'=';
constexpr QChar kFullWidthEquals = u'\uFF1D';

// Returns positions in the labels, in rising order, and an empty list when no label has the sign.
// A position is not a code for a list with a mapping: position 8 of the mast list is code 22.
QList<int> PositionsContaining(const CodeList& list, QChar sign) {
    QList<int> positions;
    for (qsizetype i = 0; i < list.labels.size(); ++i) {
        if (list.labels.at(i).contains(sign)) {
            positions.append(static_cast<int>(i));
        }
    }
    return positions;
}

}  // namespace

// Looks at the raw labels and codes of the lists, before CodeText or CodeRows add digits,
// separators or none rows.
class TestListLabels : public QObject {
    Q_OBJECT

private slots:
    void entryCounts_data();
    void entryCounts();
    void equalsSigns_data();
    void equalsSigns();
    void personGroupNamesEndInFullWidthEquals();
    void skillLevelsUseAsciiLettersAndFullWidthDigits();
    void itemListRepeatsTheFigureheads();
    void itemChatUpLinesUseFullWidthDigits();
    void mastLabelsFollowTheirCodesBits();
};

// These counts leave out the none entry that CodeRows puts first, so hull is 8 here but has 9
// rows. MastList counts 15 in both places because its none entry is the ordinary label of code 0.
void TestListLabels::entryCounts_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::newRow("job") << "JobList" << 22;
    QTest::newRow("blood") << "BloodTypeList" << 4;
    QTest::newRow("skill") << "SkillLevelList" << 4;
    QTest::newRow("constellation") << "ConstellationList" << 12;
    QTest::newRow("hull") << "HullTypeList" << 8;
    QTest::newRow("cannon") << "CannonTypeList" << 4;
    QTest::newRow("figurehead") << "FigureheadList" << 36;
    QTest::newRow("mast") << "MastList" << 15;
    QTest::newRow("country") << "CountryList" << 78;
    QTest::newRow("spouse") << "SpouseList" << 127;
    QTest::newRow("person") << "PersonList" << 276;
    QTest::newRow("item") << "ItemList" << 285;
}

void TestListLabels::entryCounts() {
    QFETCH(QString, list);
    QFETCH(int, count);
    const CodeList& codeList = *CodeListNamed(list);
    QCOMPARE(codeList.labels.size(), count);
    // Where a list has its own codes they run parallel to the labels; a missing or extra one would
    // pair the labels after it with wrong codes.
    QVERIFY(codeList.codes.isEmpty() || codeList.codes.size() == count);
    for (const QString& label : codeList.labels) {
        QVERIFY(!label.isEmpty());
        // trimmed also strips the full-width space, which is easy to miss in a Japanese label.
        QCOMPARE(label.trimmed(), label);
    }
}

void TestListLabels::equalsSigns_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("withAscii");
    QTest::newRow("country") << "CountryList" << QList<int>{16, 18, 37};
    QTest::newRow("person") << "PersonList" << QList<int>{64, 69};
    QTest::newRow("item") << "ItemList" << QList<int>{};
    QTest::newRow("spouse") << "SpouseList" << QList<int>{};
}

// Exactly these labels carry the ASCII "="; it is not interchangeable with "＝".
void TestListLabels::equalsSigns() {
    QFETCH(QString, list);
    QFETCH(QList<int>, withAscii);
    QCOMPARE(PositionsContaining(*CodeListNamed(list), kAsciiEquals), withAscii);
}

void TestListLabels::personGroupNamesEndInFullWidthEquals() {
    const QStringList& labels = PersonList().labels;
    QCOMPARE(PositionsContaining(CountryList(), kFullWidthEquals), QList<int>{});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(PositionsContaining(ItemList(), kFullWidthEquals), (QList<int>{79, 101, 122, 134}));
    QCOMPARE(labels.at(64), u"ディオゴ=バルボーザ"_s);
    QCOMPARE(labels.at(69), u"ラビ=アブラハン\uFF1Dデ=ベジャ"_s);
    for (int code = 0; code < 205; ++code) {
        // Names join their parts; only code 64 does it with the ASCII sign alone.
        const QChar sign = code == 64 ? kAsciiEquals : kFullWidthEquals;
        QVERIFY2(labels.at(code).contains(sign), qPrintable(labels.at(code)));
        // The sign joins two parts of a name here, so it may not stand at the end; that form
        // belongs to the group names from 205 on.
        QVERIFY2(!labels.at(code).endsWith(sign), qPrintable(labels.at(code)));
    }
    for (int code = 205; code <= 275; ++code) {
        const bool hasNoSign = code == 206 || code == 222;
        QCOMPARE(labels.at(code).endsWith(kFullWidthEquals), !hasNoSign);
        // With the check above, this shows that 206 and 222 have no full-width sign anywhere, not
        // just none at the end.
        QCOMPARE(labels.at(code).contains(kFullWidthEquals), !hasNoSign);
    }
}

void TestListLabels::skillLevelsUseAsciiLettersAndFullWidthDigits() {
    QCOMPARE(SkillLevelList().labels,
             (QStringList{u"なし"_s, u"Lv\uFF11"_s, u"Lv\uFF12"_s, u"Lv\uFF13"_s}));
    QCOMPARE(BloodTypeList().labels,
             (QStringList{u"\uFF21"_s, u"\uFF22"_s, u"\uFF2F"_s, u"\uFF21\uFF22"_s}));
}

void TestListLabels::itemListRepeatsTheFigureheads() {
    // Item codes 213 to 248 are the 36 figureheads in the same order, so figurehead 35 is item 213
    // + 35 = 248. A label changed in one list must change in the other.
    QCOMPARE(ItemList().labels.mid(213, 36), FigureheadList().labels);
}

void TestListLabels::itemChatUpLinesUseFullWidthDigits() {
    for (int n = 1; n <= 8; ++n) {
        // 0xFF10 is the full-width zero, so adding n gives the digit: n = 8 gives 0xFF18 at
        // position 284, the last label of the list.
        const QString expected = u"地中海の口説き文句"_s + QChar(0xFF10 + n);
        QCOMPARE(ItemList().labels.at(276 + n), expected);
    }
}

// Each code is three two-bit mast places: bits 2-3 first, bits 0-1 middle, bits 4-5 last.
void TestListLabels::mastLabelsFollowTheirCodesBits() {
    const QString places = u"＿△□"_s;
    const CodeList& mast = MastList();
    // Code 0 has a word as its label, where the bits would draw three empty places, so the loop
    // starts at position 1.
    QCOMPARE(mast.labels.at(0), u"なし"_s);
    for (qsizetype position = 1; position < mast.labels.size(); ++position) {
        const int code = mast.codes.at(position);
        // For code 37, binary 10 01 01, the first place is (37 >> 2) & 3 = 1, the middle 37 & 3 =
        // 1 and the last (37 >> 4) & 3 = 2, which draws "△△□". A place with the value 3 would have
        // no character in places.
        const QString drawn =
            QString(places.at((code >> 2) & 3)) + places.at(code & 3) + places.at((code >> 4) & 3);
        QCOMPARE(mast.labels.at(position), drawn);
        // Codes must rise strictly, which also rules out duplicates.
        QVERIFY(code > mast.codes.at(position - 1));
    }
}

QTEST_APPLESS_MAIN(TestListLabels)
#include "tst_list_labels.moc"

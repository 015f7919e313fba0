// The rows a box filled from each list holds: count, order, item data, none entry first.
#include <QSet>
#include <QTest>

#include "core/codelists/CodeList.h"

using namespace Qt::StringLiterals;

// Compares what CodeRows returns with fixed expectations for each list, and with CodeText and
// HasCode for each row. Lists are looked up by name through CodeListNamed, and the results are
// used without a null check in the data-driven tests, so a name in the tables must be an existing
// one.
class TestCodeRows : public QObject {
    Q_OBJECT

private slots:
    void rowsOfEachList_data();
    void rowsOfEachList();
    void everyRowIsTheCodeTextOfItsCode_data();
    void everyRowIsTheCodeTextOfItsCode();
    void mastRowsCarryTheMappedCodes();
    void rowsAreBuiltOnceAndShared();
    void listsAreNamedInOrder();
};

// The count includes the none row where a list has one: HullTypeList has codes 0 to 7 and the none
// code 255, which makes 9 rows. That row comes first although its code is the highest, so the
// second row is code 0.
void TestCodeRows::rowsOfEachList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstCode");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("secondCode");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<int>("lastCode");
    QTest::addColumn<QString>("lastText");

    QTest::newRow("job") << "JobList" << 22 << 0 << u"00： 探検家"_s << 1 << u"01： 発掘者"_s << 21
                         << u"21： 学者"_s;
    QTest::newRow("blood") << "BloodTypeList" << 4 << 0 << u"00： Ａ"_s << 1 << u"01： Ｂ"_s << 3
                           << u"03： ＡＢ"_s;
    // This list shows its labels without a code in front. The digits are full-width and written as
    // escapes because they are easily taken for ASCII ones.
    QTest::newRow("skill") << "SkillLevelList" << 4 << 0 << u"なし"_s << 1 << u"Lv\uFF11"_s << 3
                           << u"Lv\uFF13"_s;
    QTest::newRow("constellation")
        << "ConstellationList" << 12 << 0 << u"牡羊座"_s << 1 << u"牡牛座"_s << 11 << u"魚座"_s;
    QTest::newRow("hull") << "HullTypeList" << 9 << 255 << u"255： なし"_s << 0 << u"00： コグ"_s
                          << 7 << u"07： ダウ"_s;
    QTest::newRow("cannon") << "CannonTypeList" << 5 << 255 << u"255： なし"_s << 0
                            << u"000： セーカー砲"_s << 3 << u"003： カノン砲"_s;
    // With 37 rows the last code is 35: one row is the none entry and the codes start at 0.
    QTest::newRow("figurehead") << "FigureheadList" << 37 << 255 << u"255： なし"_s << 0
                                << u"000： 隼"_s << 35 << u"035： 魔王"_s;
    // The last code, 42, is far above the 15 rows, because mast codes have gaps; a row's position
    // is not its code here.
    QTest::newRow("mast") << "MastList" << 15 << 0 << u"00： なし"_s << 1 << u"01： ＿△＿"_s << 42
                          << u"42： □□□"_s;
    QTest::newRow("country") << "CountryList" << 78 << 0 << u"00： ポルトガル"_s << 1
                             << u"01： イスパニア"_s << 77 << u"77： インカ帝国"_s;
    QTest::newRow("spouse") << "SpouseList" << 128 << 255 << u"255： 独身"_s << 0
                            << u"000： カルロータ"_s << 126 << u"126： シルビア"_s;
    QTest::newRow("person") << "PersonList" << 277 << 61439 << u"---： なし"_s << 0
                            << u"000： バルトロメウ＝ディアス"_s << 275 << u"275： ダミー＝"_s;
    QTest::newRow("item") << "ItemList" << 286 << 65535 << u"---： なし"_s << 0
                          << u"000： 潜水爆弾"_s << 284 << u"284： 地中海の口説き文句\uFF18"_s;
}

void TestCodeRows::rowsOfEachList() {
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(int, firstCode);
    QFETCH(QString, firstText);
    QFETCH(int, secondCode);
    QFETCH(QString, secondText);
    QFETCH(int, lastCode);
    QFETCH(QString, lastText);
    const QList<CodeRow>& rows = CodeRows(*CodeListNamed(list));
    // The count is compared first and ends the test when it is wrong, so the fixed positions read
    // below exist.
    QCOMPARE(rows.size(), count);
    QCOMPARE(rows.at(0).code, firstCode);
    QCOMPARE(rows.at(0).text, firstText);
    QCOMPARE(rows.at(1).code, secondCode);
    QCOMPARE(rows.at(1).text, secondText);
    QCOMPARE(rows.last().code, lastCode);
    QCOMPARE(rows.last().text, lastText);
}

void TestCodeRows::everyRowIsTheCodeTextOfItsCode_data() {
    QTest::addColumn<QString>("list");
    // The rows come from AllCodeLists, so a list added there is checked without a change here.
    for (const CodeList* list : AllCodeLists()) {
        QTest::newRow(qPrintable(list->name)) << list->name;
    }
}

// Loading selects a row by CodeText of the stored code: each row must carry exactly that
// text, and no two rows the same, or a stored code would select another code's row.
void TestCodeRows::everyRowIsTheCodeTextOfItsCode() {
    QFETCH(QString, list);
    const CodeList& codeList = *CodeListNamed(list);
    QSet<QString> texts;
    QSet<int> codes;
    for (const CodeRow& row : CodeRows(codeList)) {
        QCOMPARE(row.text, CodeText(codeList, row.code));
        QVERIFY(HasCode(codeList, row.code));
        // Labels alone may repeat: JobList has the same label for codes 6 and 19, and only the
        // digits in front keep the two texts apart.
        QVERIFY2(!texts.contains(row.text), qPrintable(row.text));
        QVERIFY(!codes.contains(row.code));
        texts.insert(row.text);
        codes.insert(row.code);
    }
}

void TestCodeRows::mastRowsCarryTheMappedCodes() {
    // The gaps come from the two-bit places in a code, each of which takes only 0, 1 or 2. Code 3
    // would need a place with the value 3, so 5 follows 2.
    const QList<int> expected{0, 1, 2, 5, 6, 9, 10, 21, 22, 25, 26, 37, 38, 41, 42};
    QList<int> codes;
    for (const CodeRow& row : CodeRows(MastList())) {
        codes.append(row.code);
    }
    QCOMPARE(codes, expected);
    // Position 8 holds code 22, which shows that the text is made from the mapped code and not
    // from the position.
    QCOMPARE(CodeRows(MastList()).at(8).text, u"22： △□△"_s);
}

void TestCodeRows::rowsAreBuiltOnceAndShared() {
    for (const CodeList* list : AllCodeLists()) {
        // The addresses are compared, not the contents: two calls must return the same list
        // object, not equal copies.
        QCOMPARE(&CodeRows(*list), &CodeRows(*list));
        // constData does not detach the list, so equal pointers mean that looking the list up by
        // name leads to the same rows.
        QVERIFY(CodeRows(*list).constData() == CodeRows(*CodeListNamed(list->name)).constData());
    }
}

void TestCodeRows::listsAreNamedInOrder() {
    const QStringList expected{u"JobList"_s,           u"BloodTypeList"_s, u"SkillLevelList"_s,
                               u"ConstellationList"_s, u"HullTypeList"_s,  u"CannonTypeList"_s,
                               u"FigureheadList"_s,    u"MastList"_s,      u"CountryList"_s,
                               u"SpouseList"_s,        u"PersonList"_s,    u"ItemList"_s};
    QStringList names;
    for (const CodeList* list : AllCodeLists()) {
        names.append(list->name);
        // A pointer comparison: the lookup must return the very object that AllCodeLists holds.
        QCOMPARE(CodeListNamed(list->name), list);
    }
    QCOMPARE(names, expected);
    // Names are matched with their case, and a name that matches no list gives a null pointer.
    QCOMPARE(CodeListNamed(u"itemlist"_s), nullptr);
    QCOMPARE(CodeListNamed(QString()), nullptr);
}

QTEST_APPLESS_MAIN(TestCodeRows)
#include "tst_code_rows.moc"

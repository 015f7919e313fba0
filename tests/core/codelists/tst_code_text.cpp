// The display text of every kind of code: entries, none codes and each list's fallback.
#include <QTest>

#include "core/codelists/CodeList.h"

using namespace Qt::StringLiterals;

// Pins the exact text CodeText gives for known, none and unknown codes, and how UnknownCodeText
// and HasCode fit with it. CodeText answers for codes that have no entry too, so its text does not
// tell whether a code exists; HasCode does.
class TestCodeText : public QObject {
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void separatorIsFullWidthColonAndOneSpace();
    void unknownCodeTextIsTheTextOfListsWithoutFallback_data();
    void unknownCodeTextIsTheTextOfListsWithoutFallback();
    void hasCode_data();
    void hasCode();
};

// Most lists are tried at their first and last code and just past the end, where a wrong bound
// would show first.
void TestCodeText::displayText_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    // Two-digit, fallback to code 0; equal labels stay apart by their code.
    QTest::newRow("job 0") << "JobList" << 0 << u"00： 探検家"_s;
    QTest::newRow("job 6") << "JobList" << 6 << u"06： 商人"_s;
    QTest::newRow("job 19") << "JobList" << 19 << u"19： 商人"_s;
    QTest::newRow("job 21") << "JobList" << 21 << u"21： 学者"_s;
    // The fallback shows code 0's digits as well as its label, so the stored 22 cannot be read
    // back from the text.
    QTest::newRow("job 22 falls back") << "JobList" << 22 << u"00： 探検家"_s;
    QTest::newRow("job 255 falls back") << "JobList" << 255 << u"00： 探検家"_s;
    // A negative code must take the fallback too and never be used as a position in the labels.
    QTest::newRow("job -1 falls back") << "JobList" << -1 << u"00： 探検家"_s;
    QTest::newRow("blood 3") << "BloodTypeList" << 3 << u"03： ＡＢ"_s;
    QTest::newRow("blood 4 falls back") << "BloodTypeList" << 4 << u"00： Ａ"_s;

    // Label only.
    QTest::newRow("skill 0") << "SkillLevelList" << 0 << u"なし"_s;
    QTest::newRow("skill 3") << "SkillLevelList" << 3 << u"Lv\uFF13"_s;
    QTest::newRow("skill 4 falls back") << "SkillLevelList" << 4 << u"なし"_s;
    QTest::newRow("constellation 0") << "ConstellationList" << 0 << u"牡羊座"_s;
    QTest::newRow("constellation 11") << "ConstellationList" << 11 << u"魚座"_s;

    // Ship equipment: none entries and their fallbacks.
    QTest::newRow("hull 0") << "HullTypeList" << 0 << u"00： コグ"_s;
    QTest::newRow("hull 7") << "HullTypeList" << 7 << u"07： ダウ"_s;
    // 8 is the first code without an entry. The text is that of the none entry, with 255 in front
    // rather than the 8 that was asked for.
    QTest::newRow("hull 8 is none") << "HullTypeList" << 8 << u"255： なし"_s;
    QTest::newRow("hull 255 is none") << "HullTypeList" << 255 << u"255： なし"_s;
    QTest::newRow("cannon 0") << "CannonTypeList" << 0 << u"000： セーカー砲"_s;
    QTest::newRow("cannon 3") << "CannonTypeList" << 3 << u"003： カノン砲"_s;
    QTest::newRow("cannon 4 is none") << "CannonTypeList" << 4 << u"255： なし"_s;
    QTest::newRow("cannon 255 is none") << "CannonTypeList" << 255 << u"255： なし"_s;
    QTest::newRow("figurehead 0") << "FigureheadList" << 0 << u"000： 隼"_s;
    QTest::newRow("figurehead 35") << "FigureheadList" << 35 << u"035： 魔王"_s;
    // Unlike hulls and cannons, an unknown figurehead becomes code 0 although the list has a none
    // entry; only 255 itself gives none, as the rows for 254 and 255 show.
    QTest::newRow("figurehead 36 falls back") << "FigureheadList" << 36 << u"000： 隼"_s;
    QTest::newRow("figurehead 254 falls back") << "FigureheadList" << 254 << u"000： 隼"_s;
    QTest::newRow("figurehead 255 is none") << "FigureheadList" << 255 << u"255： なし"_s;

    // The mast list's own mapping, and its fallback with the code's own digits.
    QTest::newRow("mast 0") << "MastList" << 0 << u"00： なし"_s;
    QTest::newRow("mast 1") << "MastList" << 1 << u"01： ＿△＿"_s;
    QTest::newRow("mast 10") << "MastList" << 10 << u"10： □□＿"_s;
    QTest::newRow("mast 22") << "MastList" << 22 << u"22： △□△"_s;
    QTest::newRow("mast 37") << "MastList" << 37 << u"37： △△□"_s;
    QTest::newRow("mast 42") << "MastList" << 42 << u"42： □□□"_s;
    // An unmapped code keeps its own digits but takes the label of code 42. Its text therefore
    // differs from "42： □□□", and no two unmapped codes share one.
    QTest::newRow("mast 3 unmapped") << "MastList" << 3 << u"03： □□□"_s;
    QTest::newRow("mast 14 unmapped") << "MastList" << 14 << u"14： □□□"_s;
    QTest::newRow("mast 43 unmapped") << "MastList" << 43 << u"43： □□□"_s;
    // Two digits are only the least width: 3 is padded to "03", while 255 is shown in full.
    QTest::newRow("mast 255 unmapped") << "MastList" << 255 << u"255： □□□"_s;

    // Country: ASCII "=" in three labels; fallback to code 0.
    QTest::newRow("country 0") << "CountryList" << 0 << u"00： ポルトガル"_s;
    QTest::newRow("country 9") << "CountryList" << 9 << u"09： 教皇領"_s;
    QTest::newRow("country 16") << "CountryList" << 16 << u"16： デンマーク=ノルウェー連合王国"_s;
    QTest::newRow("country 18") << "CountryList" << 18 << u"18： ポーランド=リトアニア連合王国"_s;
    QTest::newRow("country 37") << "CountryList" << 37 << u"37： オスマン=トルコ帝国"_s;
    QTest::newRow("country 77") << "CountryList" << 77 << u"77： インカ帝国"_s;
    QTest::newRow("country 78 falls back") << "CountryList" << 78 << u"00： ポルトガル"_s;
    QTest::newRow("country 255 falls back") << "CountryList" << 255 << u"00： ポルトガル"_s;

    // Spouse: every code without entry is single.
    QTest::newRow("spouse 0") << "SpouseList" << 0 << u"000： カルロータ"_s;
    QTest::newRow("spouse 7 keeps zeros") << "SpouseList" << 7 << u"007： マルガリータ"_s;
    QTest::newRow("spouse 126") << "SpouseList" << 126 << u"126： シルビア"_s;
    // 127 is the first code past the last entry, 126; it and 200 give the same text as the none
    // code 255.
    QTest::newRow("spouse 127 is single") << "SpouseList" << 127 << u"255： 独身"_s;
    QTest::newRow("spouse 200 is single") << "SpouseList" << 200 << u"255： 独身"_s;
    QTest::newRow("spouse 255 is single") << "SpouseList" << 255 << u"255： 独身"_s;

    // Person: full-width "＝" except codes 64 and 69; codes beyond show as unknown.
    QTest::newRow("person 0") << "PersonList" << 0 << u"000： バルトロメウ＝ディアス"_s;
    QTest::newRow("person 3") << "PersonList" << 3 << u"003： ヴァスコ＝ダ＝ガマ"_s;
    QTest::newRow("person 64") << "PersonList" << 64 << u"064： ディオゴ=バルボーザ"_s;
    // This label mixes both signs: ASCII after the first part and before the last, full-width
    // between them.
    QTest::newRow("person 69") << "PersonList" << 69 << u"069： ラビ=アブラハン＝デ=ベジャ"_s;
    QTest::newRow("person 205") << "PersonList" << 205 << u"205： インディオの首領＝"_s;
    QTest::newRow("person 206") << "PersonList" << 206 << u"206： アテネの将軍"_s;
    QTest::newRow("person 222") << "PersonList" << 222 << u"222： 中国の老人"_s;
    QTest::newRow("person 275") << "PersonList" << 275 << u"275： ダミー＝"_s;
    // The none codes differ between lists. 61439 is none for persons but unknown for items, and
    // 65535 is the other way round; the last row of each group checks this.
    QTest::newRow("person none") << "PersonList" << 61439 << u"---： なし"_s;
    QTest::newRow("person 276 unknown") << "PersonList" << 276 << u"276： ？"_s;
    // Codes are padded to three digits but not cut, so a five-digit code appears whole.
    QTest::newRow("person 28671 unknown") << "PersonList" << 28671 << u"28671： ？"_s;
    QTest::newRow("person 65535 unknown") << "PersonList" << 65535 << u"65535： ？"_s;

    // Item: full-width "＝" and full-width digits; codes beyond show as unknown.
    QTest::newRow("item 0") << "ItemList" << 0 << u"000： 潜水爆弾"_s;
    QTest::newRow("item 33") << "ItemList" << 33 << u"033： 羅針盤"_s;
    QTest::newRow("item 79") << "ItemList" << 79 << u"079： サットン＝フーの鎧"_s;
    QTest::newRow("item 134") << "ItemList" << 134 << u"134： ウェル＝ウッ＝チャ"_s;
    QTest::newRow("item 213") << "ItemList" << 213 << u"213： 隼"_s;
    QTest::newRow("item 227") << "ItemList" << 227 << u"227： 偉人"_s;
    QTest::newRow("item 248") << "ItemList" << 248 << u"248： 魔王"_s;
    QTest::newRow("item 277") << "ItemList" << 277 << u"277： 地中海の口説き文句\uFF11"_s;
    QTest::newRow("item 284") << "ItemList" << 284 << u"284： 地中海の口説き文句\uFF18"_s;
    QTest::newRow("item none") << "ItemList" << 65535 << u"---： なし"_s;
    QTest::newRow("item 285 unknown") << "ItemList" << 285 << u"285： ？"_s;
    QTest::newRow("item 300 unknown") << "ItemList" << 300 << u"300： ？"_s;
    QTest::newRow("item 32767 unknown") << "ItemList" << 32767 << u"32767： ？"_s;
    QTest::newRow("item 61439 unknown") << "ItemList" << 61439 << u"61439： ？"_s;
}

void TestCodeText::displayText() {
    QFETCH(QString, list);
    QFETCH(int, code);
    QFETCH(QString, expected);
    // The pointer is checked before use, so a mistyped list name in the table fails its row
    // instead of crashing the test.
    const CodeList* codeList = CodeListNamed(list);
    QVERIFY(codeList != nullptr);
    QCOMPARE(CodeText(*codeList, code), expected);
}

void TestCodeText::separatorIsFullWidthColonAndOneSpace() {
    const QString text = CodeText(JobList(), 6);
    // Two digits, the colon, one space and the two characters of the label make 6. An ASCII colon
    // would keep this length, which is why the characters are compared one by one below.
    QCOMPARE(text.size(), 6);
    QCOMPARE(text.at(2), QChar(0xFF1A));
    QCOMPARE(text.at(3), QChar(0x0020));
    // Three digits, colon, space and a label of two characters: 3 + 1 + 1 + 2 = 7.
    QCOMPARE(CodeText(HullTypeList(), 255).size(), 7);
    // Written with escapes, so that the expected text does not depend on telling look-alike
    // characters apart in the source.
    QCOMPARE(CodeText(PersonList(), 61439), u"---\uFF1A \u306A\u3057"_s);
    QCOMPARE(UnknownCodeText(ItemList(), 300), u"300\uFF1A \uFF1F"_s);
}

// Only the person and item lists appear, since the others answer an unknown code with a fallback.
// For JobList 22, CodeText gives code 0's text, which is an ordinary row.
void TestCodeText::unknownCodeTextIsTheTextOfListsWithoutFallback_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("code");
    QTest::newRow("person 276") << "PersonList" << 276;
    QTest::newRow("person 28671") << "PersonList" << 28671;
    QTest::newRow("item 285") << "ItemList" << 285;
    QTest::newRow("item 32767") << "ItemList" << 32767;
}

// The window shows an unknown stored code as an extra row with UnknownCodeText and
// selects it by CodeText: the two must agree, and no ordinary row may carry that text.
void TestCodeText::unknownCodeTextIsTheTextOfListsWithoutFallback() {
    QFETCH(QString, list);
    QFETCH(int, code);
    const CodeList& codeList = *CodeListNamed(list);
    // Guards the table: if a list gained an entry for this code, the comparisons below would no
    // longer be about an unknown code.
    QVERIFY(!HasCode(codeList, code));
    QCOMPARE(CodeText(codeList, code), UnknownCodeText(codeList, code));
    for (const CodeRow& row : CodeRows(codeList)) {
        // For person 276 the text is "276： ？". A row with the same text could be selected in place
        // of the extra one.
        QVERIFY2(row.text != UnknownCodeText(codeList, code), qPrintable(row.text));
    }
}

// A none code counts as present, since it has a row of its own. A code that only reaches some text
// through a fallback does not: hull 8 is false although CodeText shows it as none.
void TestCodeText::hasCode_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("job 21") << "JobList" << 21 << true;
    QTest::newRow("job 22") << "JobList" << 22 << false;
    QTest::newRow("job -1") << "JobList" << -1 << false;
    QTest::newRow("hull none 255") << "HullTypeList" << 255 << true;
    QTest::newRow("hull 8") << "HullTypeList" << 8 << false;
    QTest::newRow("mast 0") << "MastList" << 0 << true;
    // 3 is below the number of mast labels, 15, and 14 lies between the mapped codes 10 and 21.
    // Both are false, so neither the count nor the range of codes can decide this for the mast
    // list.
    QTest::newRow("mast 3") << "MastList" << 3 << false;
    QTest::newRow("mast 42") << "MastList" << 42 << true;
    QTest::newRow("mast 14") << "MastList" << 14 << false;
    QTest::newRow("spouse 255") << "SpouseList" << 255 << true;
    QTest::newRow("spouse 127") << "SpouseList" << 127 << false;
    QTest::newRow("person none") << "PersonList" << 61439 << true;
    QTest::newRow("person 275") << "PersonList" << 275 << true;
    QTest::newRow("person 276") << "PersonList" << 276 << false;
    QTest::newRow("item none") << "ItemList" << 65535 << true;
    QTest::newRow("item 284") << "ItemList" << 284 << true;
    QTest::newRow("item 285") << "ItemList" << 285 << false;
}

void TestCodeText::hasCode() {
    QFETCH(QString, list);
    QFETCH(int, code);
    QFETCH(bool, expected);
    QCOMPARE(HasCode(*CodeListNamed(list), code), expected);
}

QTEST_APPLESS_MAIN(TestCodeText)
#include "tst_code_text.moc"

// Finding an entry by typed text: the compared form of texts, which entry a text finds in the
// real lists, and the pause that starts a new search.
#include <QTest>

#include "core/codelists/CodeList.h"
#include "core/codelists/TypeToFind.h"

using namespace Qt::StringLiterals;

// The list tests run against the real lists, so a renamed or moved entry there changes the
// expected results here.
class TypeToFindTest : public QObject {
    Q_OBJECT

private slots:
    void searchForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        // The space after the colon stays, so the form is not trimmed.
        QTest::newRow("full-width digits and colon") << u"１９６： "_s << u"196: "_s;
        // Four half-width characters become three, because ﾊ and its mark join to バ; a form can be
        // shorter than its text.
        QTest::newRow("half-width katakana, voiced mark joined") << u"ﾀﾊﾞｺ"_s << u"タバコ"_s;
        QTest::newRow("half-width semi-voiced mark joined") << u"ﾊﾟﾝ"_s << u"パン"_s;
        QTest::newRow("hiragana as katakana") << u"たばこのは"_s << u"タバコノハ"_s;
        QTest::newRow("iteration marks") << u"ゝゞ"_s << u"ヽヾ"_s;
        QTest::newRow("full-width letters, case folded") << u"ＡＢ Lv"_s << u"ab lv"_s;
        QTest::newRow("ideographic space") << u"廉価版　救済"_s << u"廉価版 救済"_s;
        // Only the kana between the kanji changes, の to ノ.
        QTest::newRow("kanji unchanged") << u"胡椒の実"_s << u"胡椒ノ実"_s;
        QTest::newRow("prolonged sound mark kept") << u"コーヒー"_s << u"コーヒー"_s;
    }

    void searchForm() {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QCOMPARE(SearchForm(text), form);
    }

    void findsInTheItemList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");  // the entry's text; empty when none is found
        QTest::newRow("code") << u"196"_s << u"196： タバコの葉"_s;
        QTest::newRow("code in full-width digits") << u"１９６"_s << u"196： タバコの葉"_s;
        QTest::newRow("code with its colon") << u"196："_s << u"196： タバコの葉"_s;
        QTest::newRow("one digit goes to the first code it begins")
            << u"1"_s << u"100： 水晶のドクロ"_s;
        // The second 1 narrows the search from 100 to 110 instead of stepping to the next entry
        // that begins with 1.
        QTest::newRow("two equal digits are a code, not a repeat")
            << u"11"_s << u"110： 死者の書"_s;
        QTest::newRow("katakana") << u"タバコ"_s << u"196： タバコの葉"_s;
        QTest::newRow("half-width katakana") << u"ﾀﾊﾞｺ"_s << u"196： タバコの葉"_s;
        QTest::newRow("hiragana") << u"たばこ"_s << u"196： タバコの葉"_s;
        QTest::newRow("kanji") << u"胡椒"_s << u"189： 胡椒の実"_s;
        QTest::newRow("kana and kanji") << u"タバコの葉"_s << u"196： タバコの葉"_s;
        // タバコの葉 ends the same way, but 194 stands before 196 in the list, so the earlier entry
        // wins.
        QTest::newRow("a label's end") << u"の葉"_s << u"194： 茶の葉"_s;
        QTest::newRow("code and label") << u"196： タバコ"_s << u"196： タバコの葉"_s;
        QTest::newRow("digit inside a label, ASCII for full-width")
            << u"文句5"_s << u"281： 地中海の口説き文句５"_s;
        QTest::newRow("the none entry") << u"---"_s << u"---： なし"_s;
        QTest::newRow("nothing") << u"存在しない品"_s << QString();
        // Every text contains the empty one, so without a rule of its own this would find the
        // first entry.
        QTest::newRow("empty") << QString() << QString();
    }

    void findsInTheItemList() {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        const QList<CodeRow>& rows = CodeRows(ItemList());
        const int position = FindTypedEntry(rows, typed);
        // A negative position means nothing was found and must be tested before rows.at().
        QCOMPARE(position < 0 ? QString() : rows.at(position).text, found);
    }

    void aCodeBeginningTheTextComesBeforeOneInsideIt() {
        const QList<CodeRow> rows = {{1, u"01： 第196号"_s}, {196, u"196： 品"_s}};
        // The result is a position in the rows, not a code: 1 is the second row. The first row
        // also contains 196, but inside its label.
        QCOMPARE(FindTypedEntry(rows, u"196"_s), 1);
        QCOMPARE(FindTypedEntry(rows, u"第"_s), 0);
        QCOMPARE(FindTypedEntry(rows, u"号"_s), 0);
    }

    void equalLabelsFindTheFirst() {
        const QList<CodeRow>& rows = CodeRows(JobList());
        // Typing the label reaches only the first of the equal entries; digits reach an entry by
        // its code.
        QCOMPARE(rows.at(FindTypedEntry(rows, u"商人"_s)).code, 6);
        QCOMPARE(rows.at(FindTypedEntry(rows, u"19"_s)).code, 19);
    }

    void labelOnlyListFindsByAnyPart() {
        const QList<CodeRow>& rows = CodeRows(SkillLevelList());
        // These texts carry no code, so the digit is matched inside a label such as Lv３.
        QCOMPARE(FindTypedEntry(rows, u"lv2"_s), 2);
        QCOMPARE(FindTypedEntry(rows, u"3"_s), 3);
        QCOMPARE(FindTypedEntry(rows, u"な"_s), 0);
    }

    void typingAddsUntilAPause() {
        TypedSearch search;
        QVERIFY(!search.Continues(0));
        QCOMPARE(search.Type(u"タ"_s, 5000), u"タ"_s);
        // 999 after the last key still continues the search.
        QVERIFY(search.Continues(5999));
        QCOMPARE(search.Type(u"バ"_s, 5999), u"タバ"_s);
        // Each keystroke starts the pause again.
        QCOMPARE(search.Type(u"コ"_s, 6998), u"タバコ"_s);
        // 7998 is exactly 1000 after the last key, and that already counts as a pause.
        QVERIFY(!search.Continues(7998));
        QCOMPARE(search.Type(u"1"_s, 7998), u"1"_s);
        search.Reset();
        // Only 1 has passed since the last key, so it is Reset that ends the search here.
        QVERIFY(!search.Continues(7999));
        QCOMPARE(search.Text(), QString());
        QCOMPARE(search.Type(u"9"_s, 8000), u"9"_s);
    }
};

// No application object is created. Times are passed in as numbers, so the pause is tested without
// waiting.
QTEST_APPLESS_MAIN(TypeToFindTest)
#include "tst_type_to_find.moc"

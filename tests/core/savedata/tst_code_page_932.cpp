// Code page 932 as both converters give it (ICU, and Windows' own converter in Windows builds):
// one table of cases that each of them must meet. Among them the names the other tests use,
// the characters JIS and Microsoft's code page map differently, and the NEC and IBM extensions
// with their duplicates.
#include <QtTest>

#include "core/savedata/CodePage932.h"
#include "core/savedata/ShiftJisText.h"

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

}  // namespace

class TestCodePage932 : public QObject {
    Q_OBJECT

private slots:
    // Both ways: the text encodes to the bytes and the bytes decode to the text.
    void both_ways_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const auto row = [](const char* name, const char16_t* text, const char* hex) {
            QTest::newRow(name) << QString::fromUtf16(text) << Hex(hex);
        };
        row("ASCII", u"Ana", "416e61");
        row("backslash and tilde stay ASCII", u"\\~", "5c7e");
        row("hiragana", u"あいう", "82a082a282a4");
        row("name ペドロ", u"ペドロ", "83798368838d");
        row("name ドン・フェルナンド", u"ドン・フェルナンド",
            "83688393814583748346838b836983938368");
        row("name ルイ", u"ルイ", "838b8343");
        row("name ダ・シルバ", u"ダ・シルバ", "835f81458356838b836f");
        row("ship サンタ・マリア", u"サンタ・マリア", "83548393835e8145837d838a8341");
        row("half-width katakana", u"ﾀﾊﾞｺ", "c0cadeba");
        row("kanji", u"胡椒", "8cd39ea3");
        row("full-width digits", u"１９６", "825082588255");
        row("full-width equals (the slave name joiner)", u"＝", "8181");
        // Microsoft's forms of the characters JIS maps elsewhere.
        row("full-width tilde U+FF5E", u"\uFF5E", "8160");
        row("parallel to U+2225", u"\u2225", "8161");
        row("full-width hyphen-minus U+FF0D", u"\uFF0D", "817c");
        row("horizontal bar U+2015", u"\u2015", "815c");
        row("full-width cent U+FFE0", u"\uFFE0", "8191");
        row("full-width pound U+FFE1", u"\uFFE1", "8192");
        row("full-width not U+FFE2", u"\uFFE2", "81ca");
        row("full-width yen U+FFE5", u"\uFFE5", "818f");
        // NEC special characters (row 13).
        row("NEC circled one", u"\u2460", "8740");
        row("NEC numero", u"\u2116", "8782");
        row("NEC parenthesized stock", u"\u3231", "878a");
        row("NEC roman numeral one", u"\u2160", "8754");
        // IBM extensions: where the NEC-selected rows hold the same character, the IBM bytes are
        // the ones written.
        row("IBM extension 髙", u"\u9AD9", "fbfc");
        row("IBM small roman numeral one", u"\u2170", "fa40");
        row("IBM extension 纊", u"\u7E8A", "fa5c");
    }
    void both_ways() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeCodePage932(text), std::optional<QByteArray>(bytes));
        QCOMPARE(DecodeCodePage932(bytes), text);
        QCOMPARE(EncodeShiftJis(text), std::optional<QByteArray>(bytes));
        QCOMPARE(DecodeShiftJisField(bytes + QByteArray(1, '\0') + "tail"), text);
    }

    // Single bytes and the user-defined area, as Windows maps them (ICU's own table swaps the
    // control codes 0x1A, 0x1C and 0x7F and lacks the others): only the conversion itself, since
    // names refuse such characters.
    void single_bytes_and_user_area_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0x1A") << Hex("1a") << QStringLiteral("\u001A");
        QTest::newRow("0x1C") << Hex("1c") << QStringLiteral("\u001C");
        QTest::newRow("0x7F") << Hex("7f") << QStringLiteral("\u007F");
        QTest::newRow("0x80") << Hex("80") << QStringLiteral("\u0080");
        QTest::newRow("0xA0") << Hex("a0") << QStringLiteral("\uF8F0");
        QTest::newRow("0xFD to 0xFF") << Hex("fdfeff") << QStringLiteral("\uF8F1\uF8F2\uF8F3");
        QTest::newRow("half-width katakana ends") << Hex("a1df") << QStringLiteral("\uFF61\uFF9F");
        QTest::newRow("user-defined first") << Hex("f040") << QStringLiteral("\uE000");
        QTest::newRow("user-defined last") << Hex("f9fc") << QStringLiteral("\uE757");
    }
    void single_bytes_and_user_area() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeCodePage932(bytes), text);
        QCOMPARE(EncodeCodePage932(text), std::optional<QByteArray>(bytes));
    }

    // Bytes the code page holds twice read as the one character; it is written in its other
    // form (both_ways).
    void decodes_duplicates_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("NEC-selected 纊") << Hex("ed40") << QStringLiteral("\u7E8A");
        QTest::newRow("NEC-selected small roman one") << Hex("eeef") << QStringLiteral("\u2170");
        QTest::newRow("NEC-selected not sign") << Hex("eef9") << QStringLiteral("\uFFE2");
        QTest::newRow("IBM not sign") << Hex("fa54") << QStringLiteral("\uFFE2");
        QTest::newRow("NEC approximately equal") << Hex("8790") << QStringLiteral("\u2252");
        QTest::newRow("NEC because") << Hex("879a") << QStringLiteral("\u2235");
        QTest::newRow("IBM roman numeral one") << Hex("fa4a") << QStringLiteral("\u2160");
    }
    void decodes_duplicates() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeCodePage932(bytes), text);
    }

    // What the code page lacks is refused whole, never stored as a look-alike ("a" for "ä",
    // "\" for "¥"). The JIS forms have no bytes of their own: ShiftJisText stores them in the
    // code page's forms, shown by the next case.
    void refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("wave dash U+301C") << QStringLiteral("\u301C");
        QTest::newRow("double vertical line U+2016") << QStringLiteral("\u2016");
        QTest::newRow("minus sign U+2212") << QStringLiteral("\u2212");
        QTest::newRow("cent sign U+00A2") << QStringLiteral("\u00A2");
        QTest::newRow("pound sign U+00A3") << QStringLiteral("\u00A3");
        QTest::newRow("not sign U+00AC") << QStringLiteral("\u00AC");
        QTest::newRow("yen sign U+00A5") << QStringLiteral("\u00A5");
        QTest::newRow("a with diaeresis") << QStringLiteral("\u00E4");
        QTest::newRow("overline") << QStringLiteral("\u203E");
        QTest::newRow("euro sign") << QStringLiteral("€");
        QTest::newRow("Hangul") << QStringLiteral("한");
        QTest::newRow("among others") << QStringLiteral("ペ\u00E4ドロ");
        QTest::newRow("replacement character") << QStringLiteral("\uFFFD");
        QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    }
    void refuses() {
        QFETCH(QString, text);
        QCOMPARE(EncodeCodePage932(text), std::nullopt);
        QCOMPARE(EncodeCodePage932(QStringLiteral("ルイ")),
                 std::optional<QByteArray>(Hex("838b8343")));
    }

    void jis_forms_are_stored_in_the_code_pages_forms_data() {
        QTest::addColumn<QString>("jis");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("wave dash") << QStringLiteral("\u301C") << Hex("8160");
        QTest::newRow("double vertical line") << QStringLiteral("\u2016") << Hex("8161");
        QTest::newRow("minus sign") << QStringLiteral("\u2212") << Hex("817c");
        QTest::newRow("cent sign") << QStringLiteral("\u00A2") << Hex("8191");
        QTest::newRow("pound sign") << QStringLiteral("\u00A3") << Hex("8192");
        QTest::newRow("not sign") << QStringLiteral("\u00AC") << Hex("81ca");
    }
    void jis_forms_are_stored_in_the_code_pages_forms() {
        QFETCH(QString, jis);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeShiftJis(jis), std::optional<QByteArray>(bytes));
    }

    // Bytes that are no character read as U+FFFD, one for each; a lead byte whose next byte
    // cannot follow it is one, and the next byte is read on its own.
    void decodes_what_is_no_character_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("lead byte at the end") << Hex("418a") << QStringLiteral("A\uFFFD");
        QTest::newRow("lead byte before a space") << Hex("8a2041") << QStringLiteral("\uFFFD A");
        QTest::newRow("unassigned pair") << Hex("85408abf") << QStringLiteral("\uFFFD漢");
    }
    void decodes_what_is_no_character() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeCodePage932(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestCodePage932)
#include "tst_code_page_932.moc"

/*
 * Runs tables of inputs through the functions that turn numbers into text, read text as numbers
 * and make full-width characters narrow. Writing and reading are also joined: the text made from a
 * number is fed to the reader, which has to accept it. Narrowing is a separate step from reading,
 * since the reader refuses full-width digits and leaves it to its caller to narrow them first. All
 * of it works on plain values, with no state kept between rows.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "gui/controls/NumberText.h"

class tst_NumberText : public QObject {
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void plainTextReadsBackExactly_data();
    void plainTextReadsBackExactly();
    void readNumber_data();
    void readNumber();
    void narrowForm_data();
    void narrowForm();
    void narrowDigits_data();
    void narrowDigits();
};

void tst_NumberText::plainText_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 255.0 << "255";
    QTest::newRow("one and a half") << 1.5 << "1.5";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero must lose its sign, though printing the double directly would usually give
    // "-0".
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("money-sized") << 999999999.0 << "999999999";
    // Twenty zeros are written out after the 1, where the usual shortest form would switch to an
    // exponent.
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
    QTest::newRow("small, no exponent") << 1e-7 << "0.0000001";
    // Infinity and NaN have no digits to show, so their text is empty rather than a word.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
}

void tst_NumberText::plainText() {
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(PlainNumberText(number), text);
}

void tst_NumberText::plainTextReadsBackExactly_data() {
    QTest::addColumn<double>("number");
    // This sum is not the double 0.3 but the one written 0.30000000000000004, which takes 17
    // significant digits.
    QTest::newRow("sum with rounding") << 0.1 + 0.2;
    QTest::newRow("third") << 1.0 / 3.0;
    // From 2^53 on, neighbouring doubles are 2 apart, so 2^53 + 2 is the next one after 2^53 and
    // takes all 16 digits to write.
    QTest::newRow("2^53 + 2") << 9007199254740994.0;
    // Written without an exponent, this is a text of 309 digits.
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    // The smallest double is about 4.9e-324, so its text has 323 zeros after the point before the
    // first other digit.
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min();
}

void tst_NumberText::plainTextReadsBackExactly() {
    QFETCH(double, number);
    const QString text = PlainNumberText(number);
    QVERIFY(!text.contains(u'e'));
    const std::optional<double> back = ReadNumber(text);
    QVERIFY(back.has_value());
    QCOMPARE(*back, number);
}

void tst_NumberText::readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    // The number is compared only where isNumber is true; the 0.0 in the refused rows just fills
    // the column.
    QTest::addColumn<double>("number");
    QTest::newRow("integer") << "255" << true << 255.0;
    QTest::newRow("leading zeros") << "007" << true << 7.0;
    QTest::newRow("fraction") << "1.5" << true << 1.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("minus") << "-12" << true << -12.0;
    QTest::newRow("plus") << "+12" << true << 12.0;
    QTest::newRow("exponent") << "1e2" << true << 100.0;
    QTest::newRow("signed exponent") << "2.5E-1" << true << 0.25;
    // Spaces and tabs around the number are dropped, but the rows below show that one inside it,
    // even after the sign, makes the text no number.
    QTest::newRow("surrounding spaces") << "  42 \t" << true << 42.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("spaces only") << "   " << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("signed point") << "-." << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("exponent alone") << "e5" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("digits then letter") << "12a" << false << 0.0;
    QTest::newRow("inner space") << "1 2" << false << 0.0;
    QTest::newRow("space after sign") << "- 5" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("thousands separator") << "1,000" << false << 0.0;
    QTest::newRow("currency sign") << "$5" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
    QTest::newRow("nan word") << "nan" << false << 0.0;
    // The form is right, but the value is beyond the largest double of about 1.8e308, so it is
    // refused instead of becoming infinity.
    QTest::newRow("too large") << "1e999" << false << 0.0;
    QTest::newRow("full-width digits") << "１２" << false << 0.0;
}

void tst_NumberText::readNumber() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    const std::optional<double> read = ReadNumber(text);
    QCOMPARE(read.has_value(), isNumber);
    // IsNumber has to agree with ReadNumber on each row, so a text that passes the one can be read
    // by the other.
    QCOMPARE(IsNumber(text), isNumber);
    // A refused text leaves the optional empty, and reading through it would be undefined.
    if (isNumber) QCOMPARE(*read, number);
}

void tst_NumberText::narrowForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("narrow");
    QTest::newRow("full-width digits") << "１２３"
                                       << "123";
    QTest::newRow("full-width signs and point") << "－１．５"
                                                << "-1.5";
    QTest::newRow("full-width plus and exponent") << "＋２Ｅ３"
                                                  << "+2E3";
    // The full-width forms run from U+FF01 to U+FF5E and lie 0xFEE0 above ASCII: U+FF01 becomes
    // 0x21, "!", and U+FF5E becomes 0x7E, "~".
    QTest::newRow("block ends") << "！～"
                                << "!~";
    // The ideographic space is U+3000, outside that block, so it needs a case of its own to become
    // 0x20.
    QTest::newRow("ideographic space") << "　５"
                                       << " 5";
    QTest::newRow("ascii unchanged") << "12a"
                                     << "12a";
    QTest::newRow("katakana become half-width, kanji stay") << "アイ金"
                                                            << "ｱｲ金";
    // One voiced kana becomes two characters, the kana and its mark, so the result can be longer
    // than the text: three characters give six here.
    QTest::newRow("voiced kana take a half-width mark") << "ガパヴ"
                                                        << "ｶﾞﾊﾟｳﾞ";
    QTest::newRow("Japanese punctuation") << "、。「」・ー゛"
                                          << "､｡｢｣･ｰﾞ";
    // These signs, U+FFE5 and U+FFE1, do not follow the fixed distance to ASCII; they become
    // U+00A5 and U+00A3.
    QTest::newRow("full-width yen and pound") << "￥￡"
                                              << "¥£";
    QTest::newRow("hiragana stay") << "あが"
                                   << "あが";
    // Compatibility normalization would change these; they are no full-width forms.
    QTest::newRow("half-width kana stay") << "ｱ"
                                          << "ｱ";
    // Compatibility normalization (NFKC) would give 1 here and 2 for the superscript below,
    // turning marks into digits of a number.
    QTest::newRow("circled digit stays") << "①"
                                         << "①";
    QTest::newRow("superscript stays") << "²"
                                       << "²";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_NumberText::narrowForm() {
    QFETCH(QString, text);
    QFETCH(QString, narrow);
    QCOMPARE(NarrowForm(text), narrow);
}

void tst_NumberText::narrowDigits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("narrow");
    QTest::newRow("zero to nine") << "０１２３４５６７８９"
                                  << "0123456789";
    // NarrowForm would make this an ASCII point; NarrowDigits changes the ten digits and leaves
    // signs and points alone.
    QTest::newRow("full-width point stays") << "．"
                                            << "．";
    QTest::newRow("full-width minus stays") << "－"
                                            << "－";
    QTest::newRow("letter stays") << "a"
                                  << "a";
}

void tst_NumberText::narrowDigits() {
    QFETCH(QString, text);
    QFETCH(QString, narrow);
    QCOMPARE(NarrowDigits(text), narrow);
}

// No application object is made, as the functions need neither a GUI nor an event loop.
QTEST_APPLESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"

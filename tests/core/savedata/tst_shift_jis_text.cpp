// Code page 932 text: the bytes of characters the description names, and the JIS forms that
// input methods produce for characters code page 932 holds under another code point.
#include <QtTest>

#include "core/savedata/ShiftJisText.h"

class TestShiftJisText : public QObject {
    Q_OBJECT

private slots:
    void encodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("full-width tilde") << QStringLiteral("～") << QByteArray("\x81\x60");
        QTest::newRow("circled one") << QStringLiteral("①") << QByteArray("\x87\x40");
        QTest::newRow("IBM extension") << QStringLiteral("髙") << QByteArray("\xFB\xFC");
        QTest::newRow("wave dash") << QStringLiteral("〜") << QByteArray("\x81\x60");
        QTest::newRow("double vertical line") << QStringLiteral("‖") << QByteArray("\x81\x61");
        QTest::newRow("minus sign") << QStringLiteral("−") << QByteArray("\x81\x7C");
        QTest::newRow("em dash") << QStringLiteral("—") << QByteArray("\x81\x5C");
        QTest::newRow("cent sign") << QStringLiteral("¢") << QByteArray("\x81\x91");
        QTest::newRow("pound sign") << QStringLiteral("£") << QByteArray("\x81\x92");
        QTest::newRow("not sign") << QStringLiteral("¬") << QByteArray("\x81\xCA");
        QTest::newRow("yen sign") << QStringLiteral("¥") << QByteArray("\x81\x8F");
    }
    void encodes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeShiftJis(text), std::optional<QByteArray>(bytes));
        QCOMPARE(ShiftJisLength(text + text), 2 * bytes.size());
    }

    void refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("euro sign") << QStringLiteral("€");
        QTest::newRow("Hangul") << QStringLiteral("한");
        QTest::newRow("zero character") << QStringLiteral("a") + QChar(0);
        QTest::newRow("start of heading")
            << QStringLiteral("a") + QChar(0x01) + QStringLiteral("b");
        QTest::newRow("tab") << QStringLiteral("a\tb");
        QTest::newRow("file separator (stored as 0x1A)") << QStringLiteral("a") + QChar(0x1C);
        QTest::newRow("delete (stored as 0x1C)") << QStringLiteral("a") + QChar(0x7F);
        QTest::newRow("C1 control") << QStringLiteral("a") + QChar(0x85);
        QTest::newRow("byte-order mark at the start") << QChar(0xFEFF) + QStringLiteral("Ana");
        QTest::newRow("byte-order mark inside") << QStringLiteral("An") + QChar(0xFEFF) + "a";
    }
    void refuses() {
        QFETCH(QString, text);
        QCOMPARE(EncodeShiftJis(text), std::nullopt);
        // A refusal leaves the converter usable for the next name.
        QCOMPARE(EncodeShiftJis(QStringLiteral("Ana")), std::optional<QByteArray>("Ana"));
    }

    // A first byte of a two-byte character at the end of a field is not lost in reading: it
    // reads as the stand-in of an unreadable byte, not as nothing.
    void loneLeadByteAtTheEndIsRead_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("after ASCII") << QByteArray("Ana\x82") << QStringLiteral("Ana\uFFFD");
        QTest::newRow("before the zero byte")
            << QByteArray("Ana\xE0\0junk", 9) << QStringLiteral("Ana\uFFFD");
        QTest::newRow("after a whole pair")
            << QByteArray("\x82\xA0\x82") << QStringLiteral("あ\uFFFD");
        QTest::newRow("a whole pair is no lone byte")
            << QByteArray("\x82\xA0") << QStringLiteral("あ");
    }
    void loneLeadByteAtTheEndIsRead() {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QCOMPARE(DecodeShiftJisField(field), text);
    }
};

QTEST_GUILESS_MAIN(TestShiftJisText)
#include "tst_shift_jis_text.moc"

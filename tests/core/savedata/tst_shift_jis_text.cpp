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
        QCOMPARE(EncodeShiftJisCut(text + text, 2), std::optional<QByteArray>(bytes));
    }

    void refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("euro sign") << QStringLiteral("€");
        QTest::newRow("Hangul") << QStringLiteral("한");
        QTest::newRow("zero character") << QStringLiteral("a") + QChar(0);
    }
    void refuses() {
        QFETCH(QString, text);
        QCOMPARE(EncodeShiftJis(text), std::nullopt);
        // A refusal leaves the converter usable for the next name.
        QCOMPARE(EncodeShiftJis(QStringLiteral("Ana")), std::optional<QByteArray>("Ana"));
    }
};

QTEST_GUILESS_MAIN(TestShiftJisText)
#include "tst_shift_jis_text.moc"

/*
 * Checks how StoredInt32 and StoredInt16 turn a stored text into a whole number: the text is read
 * as a decimal number, rounded with halves going to the even neighbour, and then tested against
 * the range of the type. Text that is not a number, or does not fit, gives no value. Results of
 * both widths are widened to one optional type and compared as text.
 */
#include <QtTest>

#include "core/settings/StoredNumber.h"

using OptionalInt = std::optional<qint64>;
// Qt Test keeps column values in QVariant, which needs the type declared before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(OptionalInt)

namespace {

template <typename Int>
OptionalInt Widened(std::optional<Int> value) {
    return value ? OptionalInt(*value) : std::nullopt;
}

// Comparing texts lets a failure print the number or "no value", and keeps a missing value
// distinct from 0.
QString Describe(const OptionalInt& value) {
    return value ? QString::number(*value) : QStringLiteral("no value");
}

}  // namespace

class tst_StoredNumber : public QObject {
    Q_OBJECT

private slots:
    void int32_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalInt>("expected");
        QTest::newRow("zero") << "0" << OptionalInt(0);
        QTest::newRow("positive") << "1200" << OptionalInt(1200);
        QTest::newRow("negative") << "-15" << OptionalInt(-15);
        QTest::newRow("blanks around") << " 42 " << OptionalInt(42);
        QTest::newRow("half to even, down") << "2.5" << OptionalInt(2);
        QTest::newRow("half to even, up") << "3.5" << OptionalInt(4);
        QTest::newRow("half of zero") << "0.5" << OptionalInt(0);
        QTest::newRow("negative half to even, up") << "-2.5" << OptionalInt(-2);
        QTest::newRow("negative half to even, down") << "-3.5" << OptionalInt(-4);
        QTest::newRow("just below half") << "2.4999" << OptionalInt(2);
        QTest::newRow("just above half") << "2.5001" << OptionalInt(3);
        QTest::newRow("exponent") << "1e3" << OptionalInt(1000);
        QTest::newRow("largest") << "2147483647" << OptionalInt(2147483647);
        QTest::newRow("rounds down to largest") << "2147483647.4" << OptionalInt(2147483647);
        // The range applies after rounding: 2147483647.5 goes to the even 2147483648, one too
        // many, while 2147483647.4 above still goes down to the largest value.
        QTest::newRow("rounds up beyond largest") << "2147483647.5" << OptionalInt();
        QTest::newRow("beyond largest") << "2147483648" << OptionalInt();
        QTest::newRow("smallest") << "-2147483648" << OptionalInt(-2147483648LL);
        // The even neighbour is -2147483648 itself, so this text fits although it lies below the
        // smallest value before rounding.
        QTest::newRow("half below smallest, to even")
            << "-2147483648.5" << OptionalInt(-2147483648LL);
        QTest::newRow("beyond smallest") << "-2147483649" << OptionalInt();
        QTest::newRow("empty") << "" << OptionalInt();
        QTest::newRow("word") << "left" << OptionalInt();
        // The whole text has to be a number; the leading 12 is not taken on its own.
        QTest::newRow("number then word") << "12px" << OptionalInt();
        QTest::newRow("decimal comma") << "1,5" << OptionalInt();
        QTest::newRow("infinity") << "inf" << OptionalInt();
        QTest::newRow("not a number") << "nan" << OptionalInt();
    }
    void int32() {
        QFETCH(QString, text);
        QFETCH(OptionalInt, expected);
        QCOMPARE(Describe(Widened(StoredInt32(text))), Describe(expected));
    }

    void int16_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalInt>("expected");
        QTest::newRow("normal") << "0" << OptionalInt(0);
        QTest::newRow("chicken") << "1" << OptionalInt(1);
        QTest::newRow("other number") << "2" << OptionalInt(2);
        QTest::newRow("half to even") << "0.5" << OptionalInt(0);
        QTest::newRow("one and a half") << "1.5" << OptionalInt(2);
        QTest::newRow("largest") << "32767" << OptionalInt(32767);
        QTest::newRow("half below largest, to even") << "32766.5" << OptionalInt(32766);
        QTest::newRow("rounds up beyond largest") << "32767.5" << OptionalInt();
        // Cut to 16 bits, 65536 would become 0 and pass for the "normal" row's value, so the range
        // must be tested before narrowing.
        QTest::newRow("beyond largest") << "65536" << OptionalInt();
        QTest::newRow("half below smallest, to even") << "-32768.5" << OptionalInt(-32768);
        QTest::newRow("beyond smallest") << "-32769" << OptionalInt();
        QTest::newRow("word") << "Chicken" << OptionalInt();
        QTest::newRow("empty") << "" << OptionalInt();
    }
    void int16() {
        QFETCH(QString, text);
        QFETCH(OptionalInt, expected);
        QCOMPARE(Describe(Widened(StoredInt16(text))), Describe(expected));
    }
};

QTEST_GUILESS_MAIN(tst_StoredNumber)
#include "tst_StoredNumber.moc"

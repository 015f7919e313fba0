/*
 * Checks that LimitTypedLength cuts what a user enters to the room that is left, and that setText
 * passes uncut. Each row of userInput_data gives a text, a cursor or selection and an input;
 * userInput sends the input as key presses or as one input method commit and compares text and
 * cursor. A last test looks at the text from inside textChanged.
 */
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "gui/controls/TypedLengthLimit.h"

// The name boxes take nine typed characters, while text set from code stays whole.
class TypedLengthLimit : public QObject {
    Q_OBJECT

private slots:
    void textFromCodeStaysWhole();
    void userInput_data();
    void userInput();
    void signalsSeeTheFinalText();
};

namespace {

void Commit(QLineEdit& edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &event);
}

}  // namespace

void TypedLengthLimit::textFromCodeStaysWhole() {
    QLineEdit edit;
    // QLineEdit's own maximum would also cut setText, so LimitTypedLength has to lift it: the 18
    // letters set below arrive whole.
    edit.setMaxLength(9);  // as the layout gives it
    LimitTypedLength(edit, 9);
    edit.setText(QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    QCOMPARE(edit.text(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
}

void TypedLengthLimit::userInput_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("entered");  // ASCII typed key by key, else an input method's text
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::newRow("typing stops at nine") << "" << 0 << 0 << "0123456789AB"
                                          << "012345678" << 9;
    QTest::newRow("input method text is cut to fit") << "アイ" << 2 << 0 << "ウエオカキクケコサシ"
                                                     << "アイウエオカキクケ" << 9;
    QTest::newRow("inserting in the middle") << "ABCDEFGH" << 3 << 0 << "xyz"
                                             << "ABCxDEFGH" << 4;
    // Replacing three of nine leaves six, so three of the four characters fit and the cursor ends
    // at 2 + 3 = 5.
    QTest::newRow("replacing a selection by more") << "ABCDEFGHI" << 2 << 3 << "ｶﾀｶﾅ"
                                                   << "ABｶﾀｶFGHI" << 5;
    QTest::newRow("replacing a selection by as much") << "ABCDEFGHI" << 2 << 3 << "ｶﾀｶ"
                                                      << "ABｶﾀｶFGHI" << 5;
    QTest::newRow("a longer stored name cannot grow") << "ABCDEFGHIJKLMNOPQR" << 18 << 0 << "S"
                                                      << "ABCDEFGHIJKLMNOPQR" << 18;
    // The text is over the limit, yet one character may replace one: the length stays 18.
    QTest::newRow("a longer stored name takes replacements")
        << "ABCDEFGHIJKLMNOPQR" << 0 << 1 << "Z"
        << "ZBCDEFGHIJKLMNOPQR" << 1;
    // There is room for one UTF-16 unit, but this character needs two, so nothing is entered.
    QTest::newRow("no half of a surrogate pair")
        << "ABCDEFGH" << 8 << 0 << QString::fromUtf8("\xF0\xA0\x80\x8B") << "ABCDEFGH" << 8;
}

void TypedLengthLimit::userInput() {
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, entered);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QLineEdit edit;
    LimitTypedLength(edit, 9);
    edit.setText(before);
    if (selectionLength > 0) {
        edit.setSelection(selectionStart, selectionLength);
    } else {
        edit.setCursorPosition(selectionStart);
    }
    bool ascii = true;
    for (QChar c : entered) ascii = ascii && c.unicode() < 0x7F;
    if (ascii) {
        QTest::keyClicks(&edit, entered);
    } else {
        Commit(edit, entered);
    }
    QCOMPARE(edit.text(), after);
    QCOMPARE(edit.cursorPosition(), cursor);
}

// The handler reads the text at each signal. The refused "d" must not leave "abcd" as the last
// text seen.
void TypedLengthLimit::signalsSeeTheFinalText() {
    QLineEdit edit;
    LimitTypedLength(edit, 3);
    QStringList seen;
    connect(&edit, &QLineEdit::textChanged, this, [&] { seen.append(edit.text()); });
    QTest::keyClicks(&edit, "abcd");
    QCOMPARE(edit.text(), QStringLiteral("abc"));
    QCOMPARE(seen.last(), QStringLiteral("abc"));
}

QTEST_MAIN(TypedLengthLimit)
#include "tst_typed_length_limit.moc"

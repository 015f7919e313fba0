/*
 * Sends key, mouse, wheel and input method events to a uctUDText and compares its text, its stored
 * value and how often it raised Change. QtTest joins each _data function to the test of the same
 * name and wraps each row in init and cleanup, which build and destroy a window with one box. The
 * repeat of a held button is not waited for: Tick raises a timer's timeout directly, and some
 * tests put their own variable in place of the clock. Spies are attached after the setup, because
 * setting a value can raise Change itself.
 */
#include <QFont>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <limits>
#include <memory>

#include "gui/controls/uctUDText.h"

// The spin box as the window sees it: driven by typing and clicking, observed through
// its text, its value and the count of Change events.
class tst_uctUDText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithDefaults();
    void typing_data();
    void typing();
    void typingAboveMaxRunsNestedPasses();
    void deletingAllTextRestoresIt_data();
    void deletingAllTextRestoresIt();
    void theRestoredTextIsReplacedByTheNextKeys_data();
    void theRestoredTextIsReplacedByTheNextKeys();
    void inputMethodDigitsAreNarrowed();
    void textSetFromCode_data();
    void textSetFromCode();
    void settingValue_data();
    void settingValue();
    void limitsChangeNeitherValueNorText();
    void steps_data();
    void steps();
    void stepStartsFromStoredValueNotText();
    void intervals_data();
    void intervals();
    void disabledButtonsDoNothingButTypingWorks();
    void enabledIsTheButtonsOwnFlag();
    void lockedStopsTypingButNotButtons();
    void fontIsFollowedByTextBoxAndLaysOut();
    void colorsAreTheTextBoxColors();
    void clickIntoTextBoxRaisesClick();
    void layout_data();
    void layout();
    void pressPicksDirectionByHalf_data();
    void pressPicksDirectionByHalf();
    void heldButtonRepeatsThenSpeedsUp();
    void heldButtonKeepsItsDirection();
    void heldButtonAtLimitKeepsRunning();
    void otherMouseButtonsStartNoRepeat();
    void customIntervalsAreUsedByRepeat();
    void disablingWhileHeldStopsRepeat();
    void destroyedWhileHeld();
    void repeatTimersArePrecise();
    void repeatTurnsFastTwoSecondsAfterThePress();
    void lateTimer3TickChangesNothingMore();
    void pageKeysStepTenAtOnce_data();
    void pageKeysStepTenAtOnce();
    void pageKeysEndWhereTenPressesEnd_data();
    void pageKeysEndWhereTenPressesEnd();
    void keysWithModifiersDoNotStep();
    void heldKeyRepeatsAtTheKeyboardsRate();
    void keysStepWhileLockedButNotWhileDisabled();
    void wheelStepsOnlyWithTheFocus();
    void wheelDoesNothingWhileDisabled();

private:
    // Both points lie one pixel inside the outer edge of the buttons, well away from the middle
    // where the direction changes.
    QPoint UpperHalf() const { return {m_box->UpDown1()->width() / 2, 1}; }
    QPoint LowerHalf() const {
        return {m_box->UpDown1()->width() / 2, m_box->UpDown1()->height() - 2};
    }
    // QTest::keyClicks takes Latin-1 only; full-width characters come as key presses
    // that carry the character as their text.
    void Type(const QString& keys) {
        // The characters go in one by one, so three keys make three edits, each with its own pass
        // of the text-change handling. The expected Change counts build on that.
        for (QChar c : keys) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(m_box->Text1(), c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, m_box->Text1(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    // The first key replaces the whole selection in one edit, so the text is not empty in between
    // and no restoring pass adds to the count.
    void SelectAllAndType(const QString& keys) {
        m_box->Text1()->selectAll();
        Type(keys);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_box->Text1(), key, modifiers);
    }
    // One turn of the wheel over the text box (or over), in eighths of a degree (120 a notch).
    // Returns whether the box took it.
    bool Wheel(int angle, QWidget* over = nullptr) {
        if (!over) over = m_box->Text1();
        const QPointF at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &wheel);
        // Qt hands an ignored wheel event on to the parent widget, so false means that the
        // surroundings may scroll instead.
        return wheel.isAccepted();
    }
    // A widget has the focus only in an active window, so the window is activated and waited for
    // first. The result is returned for the caller to check, as some systems refuse the
    // activation.
    bool FocusTextBox() {
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get())) return false;
        m_box->Text1()->setFocus();
        return m_box->Text1()->hasFocus();
    }
    // QTimer's timeout is a private signal, so it is raised by its name. The connected slots run
    // before the call returns, whether or not the timer is running, and no time passes on any
    // clock.
    static void Tick(QTimer* timer) { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); }
    // Timer1 repeats steps up and Timer2 steps down, so a held button runs one of the two. Timer3
    // runs beside either and switches the repeat to its fast interval.
    bool AnyTimerActive() const {
        return m_box->Timer1()->isActive() || m_box->Timer2()->isActive() ||
               m_box->Timer3()->isActive();
    }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child. A test that deletes the box itself has to clear this
    // pointer.
    uctUDText* m_box = nullptr;
};

// Runs before each test and each data row, so no row sees the value or the limits left by another.
// The height of 22 matters: pressPicksDirectionByHalf counts its rows by it.
void tst_uctUDText::init() {
    m_window = std::make_unique<QWidget>();
    m_box = new uctUDText(m_window.get());
    m_box->setGeometry(10, 10, 100, 22);
    m_window->resize(200, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Destroying the window destroys the box with it. This also works after a test has deleted the
// box, since a deleted child removes itself from its parent.
void tst_uctUDText::cleanup() {
    m_window.reset();
    m_box = nullptr;
}

// Uses a box without a parent, so no font or state of a window mixes into the defaults. The inner
// widgets and timers can be reached by object name as well as through the accessors.
void tst_uctUDText::startsWithDefaults() {
    uctUDText box;
    QCOMPARE(box.Max(), 100.0);
    QCOMPARE(box.Min(), 0.0);
    QCOMPARE(box.Increment(), 1.0);
    QCOMPARE(box.value(), 0.0);
    QCOMPARE(box.Interval1(), 200);
    QCOMPARE(box.Interval2(), 20);
    QVERIFY(box.ForceNumeric());
    QVERIFY(!box.Locked());
    QVERIFY(box.Enabled());
    QCOMPARE(box.ForeColor(), QColor(Qt::black));
    QCOMPARE(box.BackColor(), QColor(Qt::white));
    QCOMPARE(box.font(), box.Text1()->font());

    QCOMPARE(box.Text1()->text(), QStringLiteral("0"));
    QVERIFY(box.Text1()->alignment() & Qt::AlignRight);
    QCOMPARE(box.findChild<QLineEdit*>("Text1"), box.Text1());
    QCOMPARE(box.findChild<QWidget*>("UpDown1"), box.UpDown1());
    QCOMPARE(box.findChild<QTimer*>("Timer1"), box.Timer1());
    QCOMPARE(box.findChild<QTimer*>("Timer2"), box.Timer2());
    QCOMPARE(box.findChild<QTimer*>("Timer3"), box.Timer3());
    QVERIFY(!box.Timer1()->isActive());
    QVERIFY(!box.Timer2()->isActive());
    QVERIFY(!box.Timer3()->isActive());
    QCOMPARE(box.Timer3()->interval(), 2000);

    // value is the default property the window reads and writes without naming it.
    QCOMPARE(QByteArray(box.metaObject()->userProperty().name()), QByteArray("value"));
}

// The start value is in place before the keys arrive. With selectAll they replace its text,
// without it they are added at the end: 1 followed by ２ gives 12.
void tst_uctUDText::typing_data() {
    QTest::addColumn<bool>("forceNumeric");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("changes");

    // One Change per accepted keystroke; a rejected keystroke raises only the one of
    // the nested pass that puts the previous text back.
    QTest::newRow("3 0 0 with Max 255") << true << 0.0 << 255.0 << 0.0 << true << "300"
                                        << "255" << 255.0 << 4;
    QTest::newRow("a into 12") << true << 0.0 << 100.0 << 12.0 << false << "a"
                               << "12" << 12.0 << 1;
    // The key filter turns １ into 1 before it enters the text, so there is no narrowing pass and
    // just one Change. Full-width digits set from code skip that filter and cost two.
    QTest::newRow("full-width digit") << true << 0.0 << 100.0 << 0.0 << true << "１"
                                      << "1" << 1.0 << 1;
    QTest::newRow("full-width digit appended") << true << 0.0 << 100.0 << 1.0 << false << "２"
                                               << "12" << 12.0 << 1;
    // Not caught by the key filter: narrowed in a nested pass that is then rejected,
    // and the outer pass goes on with the restored text.
    QTest::newRow("full-width letter into 12") << true << 0.0 << 100.0 << 12.0 << false << "ａ"
                                               << "12" << 12.0 << 2;
    // Without ForceNumeric each key is accepted and raises its Change, but text that is no number
    // leaves the stored value at 12.
    QTest::newRow("ForceNumeric False abc") << false << 0.0 << 100.0 << 12.0 << true << "abc"
                                            << "abc" << 12.0 << 3;
    QTest::newRow("ForceNumeric False full-width digit")
        << false << 0.0 << 100.0 << 12.0 << true << "１"
        << "１" << 12.0 << 1;
    // Text that reads as a number within the limits is not rewritten from the value. "007" stays
    // as typed while 7 is stored.
    QTest::newRow("leading zeros stay") << true << 0.0 << 100.0 << 0.0 << true << "007"
                                        << "007" << 7.0 << 3;
    // "5." already reads as 5 and is left alone, so a fraction can be typed on from it.
    QTest::newRow("trailing point stays") << true << 0.0 << 100.0 << 5.0 << false << "."
                                          << "5." << 5.0 << 1;
    // A minus alone reads as no number, even with a Min of -10, so the previous "0" comes back.
    QTest::newRow("minus alone rejected") << true << -10.0 << 100.0 << 0.0 << true << "-"
                                          << "0" << 0.0 << 1;
    // With crossed limits Min wins. The 7 becomes 10, and 10 is not corrected again although it is
    // above the Max of 5; otherwise the two limits would replace each other without end.
    QTest::newRow("Min above Max ends at Min") << true << 10.0 << 5.0 << 0.0 << true << "7"
                                               << "10" << 10.0 << 2;
}

void tst_uctUDText::typing() {
    QFETCH(bool, forceNumeric);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, changes);

    // The start value goes in while the default limits of 0 to 100 still hold. Set after them it
    // would be corrected, and the row with Min 10 could not start from 0.
    m_box->setValue(start);
    m_box->setForceNumeric(forceNumeric);
    m_box->setMin(min);
    m_box->setMax(max);
    QSignalSpy change(m_box, &uctUDText::Change);
    if (selectAll) {
        SelectAllAndType(keys);
    } else {
        Type(keys);
    }
    QCOMPARE(m_box->Text1()->text(), text);
    QCOMPARE(m_box->value(), value);
    QCOMPARE(change.count(), changes);
}

void tst_uctUDText::typingAboveMaxRunsNestedPasses() {
    m_box->setMax(255);
    QList<QPair<QString, double>> seen;
    // Records what a handler would read at the moment of each Change. The value 300 must not
    // appear there, even for an instant, which a count alone could not show.
    connect(m_box, &uctUDText::Change, this, [&] {
        seen.append({m_box->Text1()->text(), m_box->value()});
    });

    m_box->Text1()->selectAll();
    QTest::keyClick(m_box->Text1(), '3');
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("3"));
    QTest::keyClick(m_box->Text1(), '0');
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("30"));
    QTest::keyClick(m_box->Text1(), '0');
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("255"));

    // "300" raises Change twice: the nested pass of "255" completes first, then the
    // outer pass, both already seeing the corrected value.
    const QList<QPair<QString, double>> expected = {
        {"3", 3.0}, {"30", 30.0}, {"255", 255.0}, {"255", 255.0}};
    QCOMPARE(seen, expected);
}

void tst_uctUDText::deletingAllTextRestoresIt_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
    QTest::newRow("delete") << int(Qt::Key_Delete);
}

// Empty text is handled like a refused key: "12" is put back, and the one Change comes from the
// pass which that restoring causes. A handler is thus called although text and value end as they
// were.
void tst_uctUDText::deletingAllTextRestoresIt() {
    QFETCH(int, key);
    m_box->setValue(12);
    QSignalSpy change(m_box, &uctUDText::Change);
    m_box->Text1()->selectAll();
    QTest::keyClick(m_box->Text1(), Qt::Key(key));
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("12"));
    QCOMPARE(m_box->value(), 12.0);
    QCOMPARE(change.count(), 1);
}

void tst_uctUDText::theRestoredTextIsReplacedByTheNextKeys_data() {
    QTest::addColumn<int>("backspaces");  // 0: select all, then one
    QTest::newRow("Backspace down to nothing") << 5;
    QTest::newRow("select all and Backspace") << 0;
}

// Emptying the box brings its previous text back selected whole: the next keys replace it.
void tst_uctUDText::theRestoredTextIsReplacedByTheNextKeys() {
    QFETCH(int, backspaces);
    // Raised first, because the default Max of 100 would cut 12000 down.
    m_box->setMax(100000);
    m_box->setValue(12000);
    m_box->Text1()->end(false);
    if (backspaces == 0) {
        Key(Qt::Key_A, Qt::ControlModifier);
        backspaces = 1;
    }
    // Five Backspaces take "12000" down to "1", and the fifth empties the box, so what comes back
    // is "1". After select all, a single one brings back "12000". Were the restored text not
    // selected, typing 5000 would give "15000" in the first case.
    for (int k = 0; k < backspaces; ++k) Key(Qt::Key_Backspace);
    QCOMPARE(m_box->Text1()->selectedText(), m_box->Text1()->text());
    Type("5000");
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("5000"));
    QCOMPARE(m_box->value(), 5000.0);
}

void tst_uctUDText::inputMethodDigitsAreNarrowed() {
    QSignalSpy change(m_box, &uctUDText::Change);
    m_box->Text1()->selectAll();
    // Both digits come in one commit, so the text changes once, where typing them as keys would
    // raise Change twice.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("４２"));
    QCoreApplication::sendEvent(m_box->Text1(), &commit);
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("42"));
    QCOMPARE(m_box->value(), 42.0);
    // Filtered before it reached the text box: no narrowing pass.
    QCOMPARE(change.count(), 1);
}

void tst_uctUDText::textSetFromCode_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("changes");

    // Starting from "0"; the same handling runs as for typing or pasting.
    QTest::newRow("full-width digits") << "１２"
                                       << "12" << 12.0 << 2;
    QTest::newRow("full-width letter") << "ａ"
                                       << "0" << 0.0 << 2;
    // Katakana has a half-width form, so narrowing changes the text and the nested pass rejects.
    QTest::newRow("katakana") << "ア"
                              << "0" << 0.0 << 2;
    QTest::newRow("kanji, without a half-width form") << "金"
                                                      << "0" << 0.0 << 1;
    // The exponent form is read as a number, 100, which is just within Max. The text is kept as
    // written because nothing had to be corrected.
    QTest::newRow("exponent stays as written") << "1e2"
                                               << "1e2" << 100.0 << 1;
    QTest::newRow("surrounding spaces") << " 5 "
                                        << " 5 " << 5.0 << 1;
    // The nested pass that writes "100" raises one Change and the outer pass another.
    // setValue(300) would raise one, as it corrects the number before writing the text.
    QTest::newRow("above Max") << "300"
                               << "100" << 100.0 << 2;
    QTest::newRow("below Min") << "-5"
                               << "0" << 0.0 << 2;
    // The reading takes no group separators and no hexadecimal form. Such text is refused whole
    // and the "0" put back, with no attempt to use its leading digits.
    QTest::newRow("thousands separator") << "1,000"
                                         << "0" << 0.0 << 1;
    QTest::newRow("hexadecimal") << "0x10"
                                 << "0" << 0.0 << 1;
    QTest::newRow("point alone") << "."
                                 << "0" << 0.0 << 1;
    QTest::newRow("empty") << ""
                           << "0" << 0.0 << 1;
    // QLineEdit reports no change when the text is the same, so the handling does not run at all.
    QTest::newRow("same text") << "0"
                               << "0" << 0.0 << 0;
}

void tst_uctUDText::textSetFromCode() {
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, changes);
    QSignalSpy change(m_box, &uctUDText::Change);
    // Goes past the filters for keys and input method text, so the text-change handling meets the
    // raw input.
    m_box->Text1()->setText(input);
    QCOMPARE(m_box->Text1()->text(), text);
    QCOMPARE(m_box->value(), value);
    QCOMPARE(change.count(), changes);
}

// setValue brings the number within the limits first and writes the text once, so a value out of
// range costs one Change, not two. If the resulting text equals the shown one, there is none.
void tst_uctUDText::settingValue_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("newValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("changes");

    // Starting from 20 shown as "20".
    QTest::newRow("300 with Max 255") << 0.0 << 255.0 << 300.0 << "255" << 255.0 << 1;
    QTest::newRow("-5 with Min 0") << 0.0 << 255.0 << -5.0 << "0" << 0.0 << 1;
    QTest::newRow("fraction") << 0.0 << 255.0 << 1.5 << "1.5" << 1.5 << 1;
    QTest::newRow("same value") << 0.0 << 255.0 << 20.0 << "20" << 20.0 << 0;
    // 7 ends at 10, as it does when typed: Min has the last word when the limits are crossed.
    QTest::newRow("Min above Max") << 10.0 << 5.0 << 7.0 << "10" << 10.0 << 1;
    // Comparisons with NaN are false, so neither limit would catch it. It has to be dropped before
    // it reaches the value or the text.
    QTest::newRow("nan ignored") << 0.0 << 255.0 << std::numeric_limits<double>::quiet_NaN() << "20"
                                 << 20.0 << 0;
}

void tst_uctUDText::settingValue() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, newValue);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, changes);
    // Must come before the limits: the row with Min 10 and Max 5 would otherwise turn 20 into 10
    // here.
    m_box->setValue(20);
    m_box->setMin(min);
    m_box->setMax(max);
    QSignalSpy change(m_box, &uctUDText::Change);
    m_box->setValue(newValue);
    QCOMPARE(m_box->Text1()->text(), text);
    QCOMPARE(m_box->value(), value);
    QCOMPARE(change.count(), changes);
}

// The setters just store the limits, even crossed ones, so 200 may stay outside 150 and 100 until
// the next step or text change looks at them. Max goes to 255 first so that 200 can be set at all.
void tst_uctUDText::limitsChangeNeitherValueNorText() {
    m_box->setMax(255);
    m_box->setValue(200);
    QSignalSpy change(m_box, &uctUDText::Change);
    m_box->setMax(100);
    m_box->setMin(150);
    m_box->setIncrement(7);
    QCOMPARE(m_box->value(), 200.0);
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("200"));
    QCOMPARE(change.count(), 0);
}

// Each row stepped by each input a player has: a click on the buttons, the Up or Down key, and
// a notch of the wheel (with the focus in the box); all three step exactly as StepUp/StepDown do.
void tst_uctUDText::steps_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("increment");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("changes");

    struct Case {
        const char* name;
        double start, min, max, increment;
        bool up;
        // The text expected after each step in turn; its length is the number of steps made.
        QStringList texts;
        int changes;
    };
    // The counts show where a limit is applied. Up from 200 with Max 100 writes 100 directly, one
    // Change; down from 200 writes 199 first, which the text handling turns into 100, two Changes.
    // In "down by a half" the third step stands at Min and adds none.
    const Case cases[] = {
        // The limits are set after the start value, so it may lie outside them.
        {"up at Max", 100, 0, 100, 1, true, {"100"}, 0},
        {"down at Min", 0, 0, 100, 1, false, {"0"}, 0},
        {"Max lowered to 100 below 200", 200, 0, 100, 1, true, {"100"}, 1},
        {"increment 0.5", 0, 0, 100, 0.5, true, {"0.5", "1"}, 2},
        {"down by a half", 1, 0, 100, 0.5, false, {"0.5", "0", "0"}, 2},
        // A step up does not look at Min: the text-change handling corrects it.
        {"up below Min", 10, 50, 100, 1, true, {"50"}, 2},
        // A step down does not look at Max: the text-change handling corrects it.
        {"down above Max", 200, 0, 100, 1, false, {"100"}, 2},
    };
    // Seven cases by three inputs give 21 rows, and the input is part of the row's name so that a
    // failure tells which way of stepping broke.
    for (const char* input : {"click", "key", "wheel"}) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", c.name, input)
                << QString::fromLatin1(input) << c.start << c.min << c.max << c.increment << c.up
                << c.texts << c.changes;
        }
    }
}

void tst_uctUDText::steps() {
    QFETCH(QString, input);
    QFETCH(double, start);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, increment);
    QFETCH(bool, up);
    QFETCH(QStringList, texts);
    QFETCH(int, changes);

    // Makes room for start values such as 200, which the default Max of 100 would cut. The real
    // limits follow after the value.
    m_box->setMax(1000);
    m_box->setValue(start);
    m_box->setMin(min);
    m_box->setMax(max);
    m_box->setIncrement(increment);
    // Of the three inputs just the wheel depends on the focus; QtTest delivers clicks and keys
    // straight to the widget it is given.
    if (input == QStringLiteral("wheel")) QVERIFY(FocusTextBox());
    QSignalSpy change(m_box, &uctUDText::Change);
    for (const QString& text : texts) {
        if (input == QStringLiteral("click"))
            QTest::mouseClick(m_box->UpDown1(), Qt::LeftButton, {}, up ? UpperHalf() : LowerHalf());
        else if (input == QStringLiteral("key"))
            Key(up ? Qt::Key_Up : Qt::Key_Down);
        else
            QVERIFY(Wheel(up ? 120 : -120));
        QCOMPARE(m_box->Text1()->text(), text);
        QCOMPARE(m_box->value(), text.toDouble());
    }
    QCOMPARE(change.count(), changes);
    // The release that ends a click has to stop what its press started, and keys and wheel must
    // not start a repeat at all.
    QVERIFY(!AnyTimerActive());
}

// "abc" leaves the stored 5 alone, so a step up gives 6. "90" is a number and is stored even with
// ForceNumeric off, so the step down gives 89.
void tst_uctUDText::stepStartsFromStoredValueNotText() {
    m_box->setForceNumeric(false);
    m_box->setValue(5);
    m_box->Text1()->setText(QStringLiteral("abc"));
    QCOMPARE(m_box->value(), 5.0);
    m_box->StepUp();
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("6"));
    m_box->Text1()->setText(QStringLiteral("90"));
    m_box->StepDown();
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("89"));
}

// Accepted are 1 to 4999 ms; the rows sit on both sides of each end.
void tst_uctUDText::intervals_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("4999") << 4999 << true;
    QTest::newRow("5000") << 5000 << false;
}

void tst_uctUDText::intervals() {
    QFETCH(int, ms);
    QFETCH(bool, accepted);
    // Known values that differ from the defaults of 200 and 20, so a refused interval can be seen
    // to keep the last one set and not to fall back to the default.
    m_box->setInterval1(300);
    m_box->setInterval2(30);
    m_box->setInterval1(ms);
    m_box->setInterval2(ms);
    QCOMPARE(m_box->Interval1(), accepted ? ms : 300);
    QCOMPARE(m_box->Interval2(), accepted ? ms : 30);
}

// setButtonsEnabled reaches the buttons alone. The box and its text box stay enabled in Qt's
// sense, so typing 42 still works and raises one Change for each digit.
void tst_uctUDText::disabledButtonsDoNothingButTypingWorks() {
    m_box->setValue(10);
    m_box->setButtonsEnabled(false);
    QVERIFY(!m_box->Enabled());
    QVERIFY(!m_box->UpDown1()->isEnabled());
    QVERIFY(m_box->isEnabled());
    QVERIFY(m_box->Text1()->isEnabled());

    QSignalSpy change(m_box, &uctUDText::Change);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(!AnyTimerActive());
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QCOMPARE(m_box->value(), 10.0);
    QCOMPARE(change.count(), 0);

    SelectAllAndType(QStringLiteral("42"));
    QCOMPARE(m_box->value(), 42.0);
    QCOMPARE(change.count(), 2);

    m_box->setButtonsEnabled(true);
    QTest::mouseClick(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QCOMPARE(m_box->value(), 43.0);
}

// Qt treats children of a disabled window as disabled, but Enabled has to give the flag set on the
// buttons themselves. A flag set while the window is disabled must still hold once it is enabled
// again.
void tst_uctUDText::enabledIsTheButtonsOwnFlag() {
    m_window->setEnabled(false);
    QVERIFY(m_box->Enabled());
    m_box->setButtonsEnabled(false);
    m_window->setEnabled(true);
    QVERIFY(!m_box->Enabled());
    QVERIFY(m_box->Text1()->isEnabled());
}

// Locked makes the text box read-only, which stops the user's edits but not text written by the
// control. The step to 13 and setValue(20) therefore both go through, one Change each.
void tst_uctUDText::lockedStopsTypingButNotButtons() {
    m_box->setValue(12);
    m_box->setLocked(true);
    QVERIFY(m_box->Locked());
    QVERIFY(m_box->Text1()->isReadOnly());
    QSignalSpy change(m_box, &uctUDText::Change);
    SelectAllAndType(QStringLiteral("5"));
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("12"));
    QCOMPARE(change.count(), 0);

    QTest::mouseClick(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("13"));
    m_box->setValue(20);
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("20"));
    QCOMPARE(change.count(), 2);
}

void tst_uctUDText::fontIsFollowedByTextBoxAndLaysOut() {
    QFont font;
    font.setFamilies({"ＭＳ Ｐゴシック", "IPAPGothic"});
    font.setPointSizeF(14);
    // Puts the text box in a wrong place on purpose: setFont has to lay the control out again,
    // without any resize, to bring it back.
    m_box->Text1()->setGeometry(3, 3, 10, 10);
    m_box->setFont(font);
    QCOMPARE(m_box->font(), font);
    QCOMPARE(m_box->Text1()->font(), font);
    QCOMPARE(m_box->Text1()->geometry(),
             QRect(0, 0, m_box->width() - m_box->UpDown1()->width(), m_box->height()));

    // A font given to the enclosing window reaches the text box as well.
    QFont larger = font;
    larger.setPointSizeF(20);
    m_window->setFont(larger);
    QCOMPARE(m_box->Text1()->font().pointSizeF(), 14.0);  // the control's own font wins
    // A box without a font of its own takes the window's 20 points, and its text box follows. The
    // window owns it and destroys it in cleanup.
    uctUDText* other = new uctUDText(m_window.get());
    QCOMPARE(other->Text1()->font().pointSizeF(), 20.0);
}

// ForeColor goes to the Text role and BackColor to the Base role of the text box's palette, so a
// change of these roles elsewhere would alter what the user sees.
void tst_uctUDText::colorsAreTheTextBoxColors() {
    m_box->setForeColor(Qt::red);
    m_box->setBackColor(QColor(0x80, 0xFF, 0xFF));
    QCOMPARE(m_box->ForeColor(), QColor(Qt::red));
    QCOMPARE(m_box->BackColor(), QColor(0x80, 0xFF, 0xFF));
    QCOMPARE(m_box->Text1()->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(m_box->Text1()->palette().color(QPalette::Base), QColor(0x80, 0xFF, 0xFF));
}

// Right clicks and clicks on the buttons raise no Click, so the count stays at 2 after the second
// left click. The press on the buttons steps the value and is seen as a Change.
void tst_uctUDText::clickIntoTextBoxRaisesClick() {
    QSignalSpy click(m_box, &uctUDText::Click);
    QSignalSpy change(m_box, &uctUDText::Change);
    // A click is a press and a release in the text box; the press alone is none yet.
    QTest::mousePress(m_box->Text1(), Qt::LeftButton);
    QCOMPARE(click.count(), 0);
    QTest::mouseRelease(m_box->Text1(), Qt::LeftButton);
    QCOMPARE(click.count(), 1);
    QTest::mouseClick(m_box->Text1(), Qt::LeftButton);
    QCOMPARE(click.count(), 2);
    QTest::mouseClick(m_box->Text1(), Qt::RightButton);
    QCOMPARE(click.count(), 2);
    QTest::mouseClick(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QCOMPARE(click.count(), 2);
    QCOMPARE(change.count(), 1);  // from the step only
}

void tst_uctUDText::layout_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("laidOut");
    // Read from a temporary box, so the border rows follow the real width of the buttons in place
    // of a fixed number.
    const int buttons = uctUDText().UpDown1()->width();
    QTest::newRow("ordinary") << 120 << 20 << true;
    QTest::newRow("taller") << 60 << 40 << true;
    QTest::newRow("two wider than the buttons") << buttons + 2 << 20 << true;
    QTest::newRow("one wider than the buttons") << buttons + 1 << 20 << false;
    QTest::newRow("as wide as the buttons") << buttons << 20 << false;
}

// A width that leaves the text box less than two pixels is not laid out at all: both parts keep
// their old places. The geometries from before the resize are kept to prove it.
void tst_uctUDText::layout() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, laidOut);
    const int buttons = m_box->UpDown1()->width();
    const QRect textBefore = m_box->Text1()->geometry();
    const QRect buttonsBefore = m_box->UpDown1()->geometry();

    m_box->resize(width, height);
    if (laidOut) {
        QCOMPARE(m_box->Text1()->geometry(), QRect(0, 0, width - buttons, height));
        QCOMPARE(m_box->UpDown1()->geometry(), QRect(width - buttons, 0, buttons, height));
    } else {
        QCOMPARE(m_box->Text1()->geometry(), textBefore);
        QCOMPARE(m_box->UpDown1()->geometry(), buttonsBefore);
    }
}

void tst_uctUDText::pressPicksDirectionByHalf_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("up");
    // The box is 22 high: rows 0..10 are the up button, 11..21 the down button.
    QTest::newRow("top") << 0 << true;
    QTest::newRow("just above the middle") << 10 << true;
    QTest::newRow("middle") << 11 << false;
    QTest::newRow("bottom") << 21 << false;
}

// The direction is decided by row 11, half of the height of 22. The press steps at once and starts
// the timer of its direction together with Timer3; the release stops all of them.
void tst_uctUDText::pressPicksDirectionByHalf() {
    QFETCH(int, y);
    QFETCH(bool, up);
    // Guards the rows of the data table, which are right for this height alone.
    QCOMPARE(m_box->UpDown1()->height(), 22);
    m_box->setValue(50);
    const QPoint at(m_box->UpDown1()->width() / 2, y);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, at);
    QCOMPARE(m_box->value(), up ? 51.0 : 49.0);
    QCOMPARE(m_box->Timer1()->isActive(), up);
    QCOMPARE(m_box->Timer2()->isActive(), !up);
    QVERIFY(m_box->Timer3()->isActive());
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, at);
    QVERIFY(!AnyTimerActive());
}

// Follows one long press: 1 from the press, 4 after three ticks, 5 after a fast tick, and one
// Change for each step. The press after the release then gives 6.
void tst_uctUDText::heldButtonRepeatsThenSpeedsUp() {
    QSignalSpy change(m_box, &uctUDText::Change);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QCOMPARE(m_box->value(), 1.0);  // the press steps once
    QVERIFY(m_box->Timer1()->isActive());
    QCOMPARE(m_box->Timer1()->interval(), 200);
    QVERIFY(!m_box->Timer2()->isActive());
    QVERIFY(m_box->Timer3()->isActive());
    QCOMPARE(m_box->Timer3()->interval(), 2000);

    for (int i = 0; i < 3; ++i) Tick(m_box->Timer1());
    QCOMPARE(m_box->value(), 4.0);

    // Timer3 makes no step itself. It gives both repeat timers the fast interval but does not
    // start the one that was idle.
    Tick(m_box->Timer3());
    QCOMPARE(m_box->Timer1()->interval(), 20);
    QCOMPARE(m_box->Timer2()->interval(), 20);
    QVERIFY(m_box->Timer1()->isActive());
    QVERIFY(!m_box->Timer2()->isActive());
    QVERIFY(m_box->Timer3()->isActive());  // runs on until release; later ticks change nothing
    Tick(m_box->Timer3());
    QCOMPARE(m_box->Timer1()->interval(), 20);

    Tick(m_box->Timer1());
    QCOMPARE(m_box->value(), 5.0);
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("5"));
    QCOMPARE(change.count(), 5);

    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(!AnyTimerActive());

    // Each new press starts slow again.
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QCOMPARE(m_box->Timer1()->interval(), 200);
    QCOMPARE(m_box->value(), 6.0);
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
}

// The half is looked at when the button goes down, and moving the pointer afterwards does not turn
// the repeat round. From 50 the press gives 49 and two ticks of Timer2 give 47; the tick of Timer3
// and the release over the other half add no step.
void tst_uctUDText::heldButtonKeepsItsDirection() {
    m_box->setValue(50);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, LowerHalf());
    QCOMPARE(m_box->value(), 49.0);
    QCOMPARE(m_box->Timer2()->interval(), 200);
    QTest::mouseMove(m_box->UpDown1(), UpperHalf());
    Tick(m_box->Timer2());
    Tick(m_box->Timer3());
    QCOMPARE(m_box->Timer2()->interval(), 20);
    Tick(m_box->Timer2());
    QCOMPARE(m_box->value(), 47.0);
    QVERIFY(!m_box->Timer1()->isActive());
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(!AnyTimerActive());
    QCOMPARE(m_box->value(), 47.0);
}

// The press reaches Max, and the ticks after it find nothing to change and raise no Change. The
// timer is still left running, so it is the release that ends the repeat, not the limit.
void tst_uctUDText::heldButtonAtLimitKeepsRunning() {
    m_box->setValue(99);
    QSignalSpy change(m_box, &uctUDText::Change);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    Tick(m_box->Timer1());
    Tick(m_box->Timer1());
    QCOMPARE(m_box->value(), 100.0);
    QCOMPARE(change.count(), 1);
    QVERIFY(m_box->Timer1()->isActive());
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(!AnyTimerActive());
}

// Right and middle presses neither step nor start a timer, so their releases have nothing to end.
void tst_uctUDText::otherMouseButtonsStartNoRepeat() {
    m_box->setValue(50);
    QSignalSpy change(m_box, &uctUDText::Change);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(m_box->UpDown1(), button, {}, UpperHalf());
        QVERIFY(!AnyTimerActive());
        QTest::mouseRelease(m_box->UpDown1(), button, {}, UpperHalf());
    }
    QCOMPARE(m_box->value(), 50.0);
    QCOMPARE(change.count(), 0);
}

// Interval1 is used at the press and Interval2 when Timer3 ticks. Both repeat timers get the fast
// interval, although Timer2 alone is running here.
void tst_uctUDText::customIntervalsAreUsedByRepeat() {
    m_box->setInterval1(350);
    m_box->setInterval2(45);
    m_box->setValue(50);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, LowerHalf());
    QCOMPARE(m_box->Timer2()->interval(), 350);
    Tick(m_box->Timer3());
    QCOMPARE(m_box->Timer1()->interval(), 45);
    QCOMPARE(m_box->Timer2()->interval(), 45);
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, LowerHalf());
}

void tst_uctUDText::disablingWhileHeldStopsRepeat() {
    // Qt delivers no release to a disabled widget, so the repeat must end here.
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(AnyTimerActive());
    m_box->setButtonsEnabled(false);
    QVERIFY(!AnyTimerActive());

    m_box->setButtonsEnabled(true);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(AnyTimerActive());
    // This disables the buttons through their parent, without a call to setButtonsEnabled. The
    // repeat has to stop on this way too.
    m_window->setEnabled(false);
    QVERIFY(!AnyTimerActive());
}

// Deleting the box in the middle of a press must end its timers with it, or a later tick would
// step a box that is gone. The window must not list it as a child any more.
void tst_uctUDText::destroyedWhileHeld() {
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(AnyTimerActive());
    delete m_box;
    m_box = nullptr;
    QVERIFY(m_window->findChildren<uctUDText*>().isEmpty());
}

// QTimer is coarse by default and may then be off by five percent, 10 ms at an interval of 200.
// The type is checked again after the switch to the fast interval, which must keep it.
void tst_uctUDText::repeatTimersArePrecise() {
    for (QTimer* timer : {m_box->Timer1(), m_box->Timer2(), m_box->Timer3()}) {
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    }
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QCOMPARE(m_box->Timer1()->timerType(), Qt::PreciseTimer);
    QCOMPARE(m_box->Timer3()->interval(), 2000);
    Tick(m_box->Timer3());
    QCOMPARE(m_box->Timer1()->timerType(), Qt::PreciseTimer);
    QCOMPARE(m_box->Timer1()->interval(), 20);
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
}

// A repeat tick 2 s or more after the press turns the repeat fast before it steps, when the tick
// of Timer3 has not come yet; the clock is the test's.
void tst_uctUDText::repeatTurnsFastTwoSecondsAfterThePress() {
    // The control holds a reference to this variable through the lambda, so moving it moves the
    // control's time. The press below is noted at 50000.
    qint64 now = 50000;
    m_box->SetRepeatClock([&now] { return now; });
    m_box->setValue(10);
    QSignalSpy change(m_box, &uctUDText::Change);
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, LowerHalf());
    QCOMPARE(m_box->value(), 9.0);
    // At 1999 ms the tick is an ordinary slow one. The next, at exactly 2000 ms, switches to 20 ms
    // and still makes its step, from 8 to 7, so turning fast does not cost a step.
    now += 1999;
    Tick(m_box->Timer2());
    QCOMPARE(m_box->Timer2()->interval(), 200);
    QCOMPARE(m_box->value(), 8.0);
    now += 1;
    Tick(m_box->Timer2());
    QCOMPARE(m_box->Timer1()->interval(), 20);
    QCOMPARE(m_box->Timer2()->interval(), 20);
    QVERIFY(m_box->Timer2()->isActive());
    QCOMPARE(m_box->value(), 7.0);
    QCOMPARE(change.count(), 3);
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, LowerHalf());

    // The next press starts slow again, timed from itself.
    now += 5000;
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    // 1999 ms after this press but 8999 ms after the first one. A start time left over from the
    // first press would make the repeat fast here.
    now += 1999;
    Tick(m_box->Timer1());
    QCOMPARE(m_box->Timer1()->interval(), 200);
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
}

// Once the repeat is fast, Timer3's ticks leave the intervals alone (setting one would restart
// the running timer and shift the fast ticks).
void tst_uctUDText::lateTimer3TickChangesNothingMore() {
    qint64 now = 0;
    m_box->SetRepeatClock([&now] { return now; });
    QTest::mousePress(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    now += 2000;
    Tick(m_box->Timer1());
    QCOMPARE(m_box->Timer1()->interval(), 20);
    // Works as a marker: if the tick of Timer3 below set the intervals once more, they would come
    // out as 45 and not stay at 20.
    m_box->setInterval2(45);
    Tick(m_box->Timer3());
    QCOMPARE(m_box->Timer1()->interval(), 20);
    QCOMPARE(m_box->Timer2()->interval(), 20);
    QVERIFY(m_box->Timer3()->isActive());
    QTest::mouseRelease(m_box->UpDown1(), Qt::LeftButton, {}, UpperHalf());
    QVERIFY(!AnyTimerActive());
}

// A page key moves by ten increments but raises one Change at the end, or none if it starts at the
// limit in its direction. Where the limit is nearer, it stops there: 95 goes to 100.
void tst_uctUDText::pageKeysStepTenAtOnce_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("increment");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    // Max 100, Min 0.
    QTest::newRow("up") << 5.0 << 1.0 << true << "15" << 1;
    QTest::newRow("down") << 15.0 << 1.0 << false << "5" << 1;
    QTest::newRow("up to Max") << 95.0 << 1.0 << true << "100" << 1;
    QTest::newRow("up at Max") << 100.0 << 1.0 << true << "100" << 0;
    QTest::newRow("down to Min") << 3.0 << 1.0 << false << "0" << 1;
    QTest::newRow("down at Min") << 0.0 << 1.0 << false << "0" << 0;
    // As ten presses of the button: ten binary tenths added one by one fall short of 1.
    QTest::newRow("ten tenths, as ten presses") << 0.0 << 0.1 << true << "0.9999999999999999" << 1;
    QTest::newRow("ten halves") << 2.5 << 0.5 << true << "7.5" << 1;
}

void tst_uctUDText::pageKeysStepTenAtOnce() {
    QFETCH(double, start);
    QFETCH(double, increment);
    QFETCH(bool, up);
    QFETCH(QString, text);
    QFETCH(int, changes);
    m_box->setValue(start);
    m_box->setIncrement(increment);
    QSignalSpy change(m_box, &uctUDText::Change);
    Key(up ? Qt::Key_PageUp : Qt::Key_PageDown);
    QCOMPARE(m_box->Text1()->text(), text);
    // Also checks that the text carries enough digits to give back exactly the stored number, as
    // with 0.9999999999999999.
    QCOMPARE(m_box->value(), text.toDouble());
    QCOMPARE(change.count(), changes);
}

void tst_uctUDText::pageKeysEndWhereTenPressesEnd_data() {
    QTest::addColumn<double>("start");  // with Max 300, before Max is lowered to 100
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("text");
    // The first press takes 200 to 199, which is corrected to the new Max of 100; the nine others
    // go from 99 to 91. Taking off ten at once would give 190 and end at 100.
    QTest::newRow("down from above a lowered Max") << 200.0 << false << "91";
    QTest::newRow("up from above a lowered Max") << 200.0 << true << "100";
    QTest::newRow("down within the limits") << 60.0 << false << "50";
}

// Runs the ten presses and the page key from the same start and expects the same text, so the page
// key has to follow each step's correction at the limits.
void tst_uctUDText::pageKeysEndWhereTenPressesEnd() {
    QFETCH(double, start);
    QFETCH(bool, up);
    QFETCH(QString, text);
    // Max goes up to 300 so that 200 is accepted, then back to 100, which leaves the value above
    // the limit. It runs again before the page key because the presses have moved the value.
    auto startAt = [&] {
        m_box->setMax(300);
        m_box->setValue(start);
        m_box->setMax(100);
    };
    startAt();
    QWidget* buttons = m_box->UpDown1();
    const QPoint half(buttons->width() / 2, up ? 1 : buttons->height() - 2);
    for (int press = 0; press < 10; ++press) QTest::mouseClick(buttons, Qt::LeftButton, {}, half);
    QCOMPARE(m_box->Text1()->text(), text);

    startAt();
    Key(up ? Qt::Key_PageUp : Qt::Key_PageDown);
    QCOMPARE(m_box->Text1()->text(), text);
    QCOMPARE(m_box->value(), text.toDouble());
}

// Three modifiers with four keys give twelve presses that must all leave 50 alone. The keypad
// modifier merely tells where a key sits, so it does not count as one of these.
void tst_uctUDText::keysWithModifiersDoNotStep() {
    m_box->setValue(50);
    QSignalSpy change(m_box, &uctUDText::Change);
    for (Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) {
            Key(key, modifier);
        }
    }
    QCOMPARE(m_box->value(), 50.0);
    QCOMPARE(change.count(), 0);
    // The keypad's arrows step as the others do.
    Key(Qt::Key_Up, Qt::KeypadModifier);
    QCOMPARE(m_box->value(), 51.0);
}

// A held key comes as repeated presses, each one step; the repeat timers stay off.
void tst_uctUDText::heldKeyRepeatsAtTheKeyboardsRate() {
    m_box->setValue(20);
    QSignalSpy change(m_box, &uctUDText::Change);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->Text1(), &first);
    for (int k = 0; k < 4; ++k) {
        // The last argument marks the event as a repeat of a held key. Such events have to step
        // like the first one: five presses take 20 down to 15.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(m_box->Text1(), &repeated);
        QVERIFY(!AnyTimerActive());
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->Text1(), &release);
    QCOMPARE(m_box->value(), 15.0);
    QCOMPARE(change.count(), 5);
}

// Up and PageUp take 12 to 13 and then 23 in a read-only box. The keys thus follow the flag of the
// buttons and not Locked, and with the buttons disabled none of the four steps.
void tst_uctUDText::keysStepWhileLockedButNotWhileDisabled() {
    m_box->setValue(12);
    m_box->setLocked(true);
    QSignalSpy change(m_box, &uctUDText::Change);
    Key(Qt::Key_Up);
    Key(Qt::Key_PageUp);
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("23"));
    QCOMPARE(change.count(), 2);

    m_box->setLocked(false);
    m_box->setButtonsEnabled(false);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) Key(key);
    QCOMPARE(m_box->Text1()->text(), QStringLiteral("23"));
    QCOMPARE(change.count(), 2);
}

void tst_uctUDText::wheelStepsOnlyWithTheFocus() {
    m_box->setValue(50);
    auto* other = new QLineEdit(m_window.get());
    other->setGeometry(10, 50, 100, 22);
    other->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Another field holds the focus, so turns over the text box and over the buttons must both be
    // refused and leave the value alone.
    other->setFocus();
    QVERIFY(!m_box->Text1()->hasFocus());
    QSignalSpy change(m_box, &uctUDText::Change);
    QVERIFY(!Wheel(120));
    QVERIFY(!Wheel(120, m_box->UpDown1()));
    QCOMPARE(m_box->value(), 50.0);

    QVERIFY(FocusTextBox());
    QVERIFY(Wheel(120));
    QCOMPARE(m_box->value(), 51.0);
    // Two notches in one event make two single steps, each with its own Change. Together with the
    // step up before them that gives three.
    QVERIFY(Wheel(-240));
    QCOMPARE(m_box->value(), 49.0);
    QCOMPARE(change.count(), 3);
    // A fine wheel turns in parts of a notch; a whole notch makes one step.
    QVERIFY(Wheel(60));
    // The first half notch is taken by the box but makes no step; it is remembered, and the second
    // one completes the 120 that a step needs.
    QCOMPARE(m_box->value(), 49.0);
    QVERIFY(Wheel(60));
    QCOMPARE(m_box->value(), 50.0);
    // Over the buttons too, while the text box has the focus.
    QVERIFY(Wheel(-120, m_box->UpDown1()));
    QCOMPARE(m_box->value(), 49.0);
    QCOMPARE(change.count(), 5);
}

// The text box has the focus here, so it is the disabled buttons alone that keep the wheel from
// stepping.
void tst_uctUDText::wheelDoesNothingWhileDisabled() {
    m_box->setValue(50);
    m_box->setButtonsEnabled(false);
    QVERIFY(FocusTextBox());
    QSignalSpy change(m_box, &uctUDText::Change);
    Wheel(120);
    Wheel(-120);
    QCOMPARE(m_box->value(), 50.0);
    QCOMPARE(change.count(), 0);
}

QTEST_MAIN(tst_uctUDText)
#include "tst_uctudtext.moc"

// The selection box raises Click exactly where the window's behaviour has a selection event: a
// user's pick and every selection from code (also of the entry already selected), never for
// Qt's own implicit selection changes.
#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

#include "core/codelists/CodeList.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/SelectionBox.h"
#include "support/TypedKeys.h"

using namespace Qt::StringLiterals;

namespace {

// Positions count from 0 while texts and data count from 1, so position 2 reads "3" and carries 3.
// The tests that compare SelectedText rely on this shift.
void AppendNumbers(SelectionBox& box, int count) {
    for (int k = 0; k < count; ++k) {
        box.AppendEntry(QString::number(k + 1), k + 1);
    }
}

// A box of the possessions list on screen, with a clock the test moves.
struct ItemBox {
    SelectionBox box;
    // Milliseconds on the test's own clock. The typing clock reads it through the captured this,
    // so an ItemBox must stay where it was built: a copy's box would still read the old object's
    // time.
    qint64 now = 10000;

    // FillCodeCombo selects the first entry and raises a Click for it. That happens in here,
    // before a test attaches its spy, so tests start at position 0 with a count of zero.
    ItemBox() {
        FillCodeCombo(box, ItemList());
        box.SetTypingClock([this] { return now; });
        box.show();
    }
    // Gives null when the list did not open, and the caller checks the pointer. QVERIFY cannot be
    // used in here, since it leaves the function with a return that carries no value.
    QAbstractItemView* openList() {
        box.showPopup();
        QAbstractItemView* list = box.view();
        return list->isVisible() ? list : nullptr;
    }
};

// The none entry moves each code down by one row: code 196 stands at 197, and code 189, 胡椒の実, at
// the row 190 used further down.
constexpr int kTobacco = 197;  // position of "196： タバコの葉", after the none entry

}  // namespace

// Each slot builds its own box, so no state passes between tests. Where a spy is created after the
// setup, the Clicks of that setup stay out of the count.
class SelectionBoxTest : public QObject {
    Q_OBJECT

private slots:
    void isNotEditable() {
        SelectionBox box;
        QVERIFY(!box.isEditable());
        QVERIFY(box.lineEdit() == nullptr);
    }

    // QComboBox reports a changed index just once here, for the move from -1 to 1. Three Clicks
    // for three calls show that SelectPosition raises the signal by itself, whether or not the
    // index moves.
    void selectingTheSelectedEntryAgainRaisesClick() {
        SelectionBox box;
        AppendNumbers(box, 3);
        QSignalSpy clicks(&box, &SelectionBox::Click);
        box.SelectPosition(1);
        box.SelectPosition(1);
        box.SelectPosition(1);
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(box.SelectedPosition(), 1);
        QCOMPARE(box.SelectedText(), QStringLiteral("2"));
    }

    // A QComboBox that cannot be edited makes the first entry current by itself when it is
    // inserted into an empty box. The box has to take that back silently, for one entry as for
    // several.
    void firstAppendSelectsNothingAndRaisesNothing() {
        SelectionBox box;
        QSignalSpy clicks(&box, &SelectionBox::Click);
        QCOMPARE(box.SelectedPosition(), -1);
        box.AppendEntry(QStringLiteral("only"), 7);
        QCOMPARE(box.EntryCount(), 1);
        QCOMPARE(box.SelectedPosition(), -1);
        QCOMPARE(box.SelectedText(), QString());
        // A row gives its code first and its text second, the reverse of AppendEntry's arguments.
        box.AppendEntries({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}});
        QCOMPARE(box.SelectedPosition(), -1);
        QCOMPARE(clicks.count(), 0);
    }

    // Left to itself, QComboBox would move to a neighbour, here from the removed position 3 to 2.
    // The box has to end at -1 instead and raise no Click for the move.
    void removingTheSelectedEntryLeavesNoSelectionAndRaisesNothing() {
        SelectionBox box;
        AppendNumbers(box, 4);
        box.SelectPosition(3);
        QSignalSpy clicks(&box, &SelectionBox::Click);
        box.RemoveEntry(3);
        QCOMPARE(box.EntryCount(), 3);
        QCOMPARE(box.SelectedPosition(), -1);
        QCOMPARE(clicks.count(), 0);
    }

    // The selection belongs to the entry, not to its number. Removing position 4 behind it leaves
    // it at 2; removing position 0 before it shifts it to 1. The text stays "3" through both and
    // through the append.
    void removingOtherEntriesKeepsTheSelectedEntry() {
        SelectionBox box;
        AppendNumbers(box, 5);
        box.SelectPosition(2);
        QSignalSpy clicks(&box, &SelectionBox::Click);
        box.RemoveEntry(4);
        QCOMPARE(box.SelectedPosition(), 2);
        box.RemoveEntry(0);
        QCOMPARE(box.SelectedPosition(), 1);
        QCOMPARE(box.SelectedText(), QStringLiteral("3"));
        box.AppendEntry(QStringLiteral("6"), 6);
        QCOMPARE(box.SelectedText(), QStringLiteral("3"));
        QCOMPARE(clicks.count(), 0);
    }

    // With two entries the valid positions are 0 and 1, so 2 is the first one past the end. Both
    // bad positions are ignored without touching the count or the selection.
    void removingOutOfRangeDoesNothing() {
        SelectionBox box;
        AppendNumbers(box, 2);
        box.SelectPosition(0);
        box.RemoveEntry(2);
        box.RemoveEntry(-1);
        QCOMPARE(box.EntryCount(), 2);
        QCOMPARE(box.SelectedPosition(), 0);
    }

    // On the closed box a key changes the selection at once, so each press that moves it is a
    // finished pick: Down goes from 0 to 1, End from 1 to 2, with one Click each.
    void userPickWithKeyboardRaisesClick() {
        SelectionBox box;
        AppendNumbers(box, 3);
        box.SelectPosition(0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicks(&box, &SelectionBox::Click);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.SelectedPosition(), 1);
        QCOMPARE(clicks.count(), 1);
        QTest::keyClick(&box, Qt::Key_End);
        QCOMPARE(box.SelectedPosition(), 2);
        QCOMPARE(clicks.count(), 2);
    }

    // The number is both the position to pick and the count of Down presses, because the list
    // opens on position 0. With 0 the index does not change at all, and a Click is still due.
    void userPickFromThePopupRaisesClick_data() {
        QTest::addColumn<int>("picked");
        QTest::newRow("another entry") << 2;
        QTest::newRow("the selected entry") << 0;
    }

    void userPickFromThePopupRaisesClick() {
        QFETCH(int, picked);
        SelectionBox box;
        AppendNumbers(box, 3);
        box.SelectPosition(0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicks(&box, &SelectionBox::Click);
        box.showPopup();
        QAbstractItemView* list = box.view();
        QTRY_VERIFY(list->isVisible());
        // The popup ignores a mouse release right after it opens; pick by keys as a user can.
        for (int step = 0; step < picked; ++step) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        // Moving the highlight is no pick yet. The Click comes with Return, which also closes the
        // list.
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(box.SelectedPosition(), picked);
    }

    // The clock stands still, so the keys join into one search text: "1" lands on code 100, "19"
    // on 190 and "196" on 196. Each step selects another entry and so raises its own Click.
    void typingSelectsWhatItFindsWithOneClickEach() {
        ItemBox item;
        QVERIFY(QTest::qWaitForWindowExposed(&item.box));
        QSignalSpy clicks(&item.box, &SelectionBox::Click);
        const QStringList shown = {u"100： 水晶のドクロ"_s, u"190： 丁子の実"_s,
                                   u"196： タバコの葉"_s};
        for (int k = 0; k < 3; ++k) {
            TypeKeys(&item.box, QString(u"196"[k]));
            QCOMPARE(item.box.SelectedText(), shown.at(k));
            QCOMPARE(clicks.count(), k + 1);
        }
    }

    // Both input method checks matter: without the attribute and a true answer to ImEnabled, the
    // platform would not offer composed text to a box that cannot be edited. The text here matches
    // the label behind the number.
    void committedTextFindsAsTypedTextDoes() {
        ItemBox item;
        QVERIFY(item.box.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(item.box.inputMethodQuery(Qt::ImEnabled).toBool());
        QSignalSpy clicks(&item.box, &SelectionBox::Click);
        Commit(&item.box, u"タバコ"_s);
        QCOMPARE(item.box.SelectedPosition(), kTobacco);
        QCOMPARE(clicks.count(), 1);
    }

    // A search that lands on the entry already selected raises no Click, unlike SelectPosition,
    // which does so for the same entry. A search without a match leaves the selection where it
    // was.
    void findingTheSelectedEntryOrNothingChangesNothing() {
        ItemBox item;
        Commit(&item.box, u"タバコ"_s);
        QSignalSpy clicks(&item.box, &SelectionBox::Click);
        Commit(&item.box, u"の葉"_s);  // still タバコの葉
        QCOMPARE(item.box.SelectedPosition(), kTobacco);
        TypeKeys(&item.box, u"xyz"_s);  // タバコの葉xyz: nothing
        QCOMPARE(item.box.SelectedPosition(), kTobacco);
        QCOMPARE(clicks.count(), 0);
    }

    // The limit is 1000 ms. At 10999 the gap is 999, so the new text still joins the old one; at
    // 11999 the gap is 1000, and 胡椒 is searched by itself and found.
    void aPauseStartsANewSearch() {
        ItemBox item;
        Commit(&item.box, u"タバコ"_s);
        item.now += 999;
        Commit(&item.box, u"胡椒"_s);  // タバコ胡椒 finds nothing
        QCOMPARE(item.box.SelectedPosition(), kTobacco);
        item.now += 1000;
        Commit(&item.box, u"胡椒"_s);
        QCOMPARE(item.box.SelectedText(), u"189： 胡椒の実"_s);
    }

    // A plain 1 would find code 100, as the typing test shows, so staying at position 0 proves
    // that these key presses were left out of the search.
    void keysWithControlOrAltAreNoTyping() {
        ItemBox item;
        QSignalSpy clicks(&item.box, &SelectionBox::Click);
        QTest::keyClick(&item.box, Qt::Key_1, Qt::ControlModifier);
        QTest::keyClick(&item.box, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(item.box.SelectedPosition(), 0);
        QCOMPARE(clicks.count(), 0);
    }

    // Space has two meanings. Less than 1000 ms after the last input it is one more character of
    // the search; after the pause no search is going on, and it opens the list.
    void spaceOpensTheListUnlessASearchGoesOn() {
        ItemBox item;
        QVERIFY(QTest::qWaitForWindowExposed(&item.box));
        Commit(&item.box, u"196"_s);
        QTest::keyClick(&item.box, Qt::Key_Space);  // "196 " finds nothing: the colon comes first
        QVERIFY(!item.box.view()->isVisible());
        QCOMPARE(item.box.SelectedPosition(), kTobacco);
        item.now += 1000;
        QTest::keyClick(&item.box, Qt::Key_Space);
        QTRY_VERIFY(item.box.view()->isVisible());
        item.box.hidePopup();
    }

    // The two ways of input also differ in spelling: hiragana たばこ, and half-width ﾀﾊﾞｺ with its
    // voicing mark as a separate character. Both have to find the full-width katakana of タバコの葉.
    void inTheOpenListTypingHighlightsAndEnterPicks_data() {
        QTest::addColumn<bool>("committed");
        QTest::newRow("keys") << false;
        QTest::newRow("input method") << true;
    }

    void inTheOpenListTypingHighlightsAndEnterPicks() {
        QFETCH(bool, committed);
        ItemBox item;
        QVERIFY(QTest::qWaitForWindowExposed(&item.box));
        QSignalSpy clicks(&item.box, &SelectionBox::Click);
        QAbstractItemView* list = item.openList();
        QVERIFY(list);
        QVERIFY(list->testAttribute(Qt::WA_InputMethodEnabled));
        if (committed) {
            Commit(list, u"たばこ"_s);
        } else {
            TypeKeys(list, u"ﾀﾊﾞｺ"_s);
        }
        // In the open list a search moves the view's current row alone. The box keeps position 0
        // and raises nothing until Return takes the highlighted row over.
        QCOMPARE(list->currentIndex().row(), kTobacco);
        QVERIFY(list->isVisible());
        QCOMPARE(item.box.SelectedPosition(), 0);
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(item.box.SelectedPosition(), kTobacco);
        QCOMPARE(clicks.count(), 1);
    }

    // A failed search leaves the highlight on row 190, where 胡椒 had put it. Escape then closes the
    // list and drops that highlight too, so the box still stands on position 0.
    void inTheOpenListNothingFoundOrEscapeChangesNothing() {
        ItemBox item;
        QVERIFY(QTest::qWaitForWindowExposed(&item.box));
        QSignalSpy clicks(&item.box, &SelectionBox::Click);
        QAbstractItemView* list = item.openList();
        QVERIFY(list);
        Commit(list, u"胡椒"_s);
        QCOMPARE(list->currentIndex().row(), 190);
        Commit(list, u"ないもの"_s);
        QCOMPARE(list->currentIndex().row(), 190);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(item.box.SelectedPosition(), 0);
        QCOMPARE(clicks.count(), 0);
    }

    // The clock does not move between the two inputs, so the pause rule cannot separate them.
    // Opening the list itself has to clear the search text, or the highlight would not reach row
    // 190.
    void openingTheListStartsANewSearch() {
        ItemBox item;
        QVERIFY(QTest::qWaitForWindowExposed(&item.box));
        Commit(&item.box, u"タバコ"_s);
        QAbstractItemView* list = item.openList();
        QVERIFY(list);
        Commit(list, u"胡椒"_s);  // not タバコ胡椒
        QCOMPARE(list->currentIndex().row(), 190);
        item.box.hidePopup();
    }

    void itemDataHoldsThirtyTwoBits() {
        SelectionBox box;
        box.AppendEntry(QStringLiteral("max"), 2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
        // literal would have a wider type.
        box.AppendEntry(QStringLiteral("min"), -2147483647 - 1);
        box.AppendEntry(QStringLiteral("minus"), -5);
        QCOMPARE(box.EntryData(0), 2147483647);
        QCOMPARE(box.EntryData(1), -2147483647 - 1);
        QCOMPARE(box.EntryData(2), -5);
        // The entries can be read through QComboBox's own accessors as well, so the data lies in
        // the role that itemData reads by default.
        QCOMPARE(box.itemData(2).toInt(), -5);
        QCOMPARE(box.itemText(1), QStringLiteral("min"));
    }

    void fillCodeComboAppendsRowsAndSelectsTheFirstWhileHidden() {
        SelectionBox box;
        // Starts with the opposite of the expected value, so the check also fails if the handler
        // does not run. FillMastCombo's test does the same the other way round.
        bool hiddenAtClick = false;
        connect(&box, &SelectionBox::Click, this, [&] { hiddenAtClick = box.isHidden(); });
        QSignalSpy clicks(&box, &SelectionBox::Click);
        FillCodeCombo(box, HullTypeList());
        QCOMPARE(clicks.count(), 1);
        QVERIFY(hiddenAtClick);
        QVERIFY(!box.isHidden());
        QCOMPARE(box.EntryCount(), 9);
        QCOMPARE(box.SelectedPosition(), 0);
        QCOMPARE(box.SelectedText(), QStringLiteral("255： なし"));
        QCOMPARE(SelectedCode(box), std::optional<qint32>(255));
        const QList<CodeRow>& rows = CodeRows(HullTypeList());
        for (int k = 0; k < box.EntryCount(); ++k) {
            QCOMPARE(box.EntryText(k), rows.at(k).text);
            QCOMPARE(box.EntryData(k), rows.at(k).code);
        }
        // Position 0 holds code 255, so the codes trail the positions by one: the last of the nine
        // entries, position 8, carries code 7.
        QCOMPARE(box.EntryText(8), QStringLiteral("07： ダウ"));
        QCOMPARE(box.EntryData(8), 7);
    }

    void fillMastComboSelectsAfterShowing() {
        SelectionBox box;
        bool hiddenAtClick = true;
        connect(&box, &SelectionBox::Click, this, [&] { hiddenAtClick = box.isHidden(); });
        QSignalSpy clicks(&box, &SelectionBox::Click);
        FillMastCombo(box);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!hiddenAtClick);
        // The codes have gaps, so a position says nothing about its code: position 8 carries 22.
        // The code has to be read from the entry's data.
        const QList<int> codes = {0, 1, 2, 5, 6, 9, 10, 21, 22, 25, 26, 37, 38, 41, 42};
        QCOMPARE(box.EntryCount(), codes.size());
        for (int k = 0; k < codes.size(); ++k) {
            QCOMPARE(box.EntryData(k), codes.at(k));
        }
        QCOMPARE(box.SelectedText(), QStringLiteral("00： なし"));
        QCOMPARE(box.EntryText(8), QStringLiteral("22： △□△"));
    }

    // Codes 6 and 19 share a label and are told apart by the number in the text. Codes 22 and 255
    // select the entry of code 0 instead, and the call still counts as a success.
    void selectCodeEntry_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("code 6") << 6 << 6 << QStringLiteral("06： 商人");
        QTest::newRow("code 19, same label as 6") << 19 << 19 << QStringLiteral("19： 商人");
        QTest::newRow("code 22 falls back to code 0") << 22 << 0 << QStringLiteral("00： 探検家");
        QTest::newRow("code 255 falls back to code 0") << 255 << 0 << QStringLiteral("00： 探検家");
    }

    void selectCodeEntry() {
        QFETCH(int, code);
        QFETCH(int, position);
        QFETCH(QString, text);
        SelectionBox box;
        FillCodeCombo(box, JobList());
        // Moves away from position 0, where the fill left the box. Otherwise the rows that fall
        // back to code 0 would pass even if nothing were selected.
        box.SelectPosition(3);
        QSignalSpy clicks(&box, &SelectionBox::Click);
        QVERIFY(SelectCodeEntry(box, JobList(), code));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(box.SelectedPosition(), position);
        QCOMPARE(box.SelectedText(), text);
        // The position can stand for the code here because the rows of this list that are tested
        // have the two equal, 0, 6 and 19.
        QCOMPARE(SelectedCode(box), std::optional<qint32>(position));
    }

    // The fill already left the box on code 255, so neither call moves the selection, yet each
    // raises its Click.
    void selectCodeEntryOfTheSelectedCodeRaisesClickAgain() {
        SelectionBox box;
        FillCodeCombo(box, CannonTypeList());
        QSignalSpy clicks(&box, &SelectionBox::Click);
        QVERIFY(SelectCodeEntry(box, CannonTypeList(), 255));
        QVERIFY(SelectCodeEntry(box, CannonTypeList(), 255));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(box.SelectedPosition(), 0);
    }

    // A code whose text is not among the entries gives false, raises no Click and leaves code 22
    // selected. A caller has to look at the result to notice it.
    void selectCodeEntryWithoutMatchKeepsTheSelection() {
        SelectionBox box;
        FillMastCombo(box);
        QVERIFY(SelectCodeEntry(box, MastList(), 22));
        QSignalSpy clicks(&box, &SelectionBox::Click);
        // Code 3 shows as "03： □□□", which no entry carries.
        QVERIFY(!SelectCodeEntry(box, MastList(), 3));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(box.SelectedText(), QStringLiteral("22： △□△"));
        QCOMPARE(SelectedCode(box), std::optional<qint32>(22));
    }

    // An empty box and a filled box without a selection give the same empty result, which cannot
    // be mistaken for code 0 or 255, as both are real codes.
    void selectedCodeWithoutSelectionIsEmpty() {
        SelectionBox box;
        QCOMPARE(SelectedCode(box), std::nullopt);
        AppendNumbers(box, 2);
        QCOMPARE(SelectedCode(box), std::nullopt);
    }

    // Removing position 3 and appending "extra" leaves the first box with four entries again, so
    // the count alone would not show a mix-up. The texts of the second box and of the list itself
    // are compared too, to catch a change that reached shared rows.
    void boxesFilledFromOneListKeepTheirOwnEntriesAndSelections() {
        SelectionBox first;
        SelectionBox second;
        FillCodeCombo(first, SkillLevelList());
        FillCodeCombo(second, SkillLevelList());
        second.SelectPosition(2);
        QCOMPARE(first.SelectedText(), QStringLiteral("なし"));
        QCOMPARE(second.SelectedText(), QStringLiteral("Lv２"));
        first.RemoveEntry(3);
        first.AppendEntry(QStringLiteral("extra"), 99);
        QCOMPARE(first.EntryCount(), 4);
        QCOMPARE(first.EntryText(3), QStringLiteral("extra"));
        QCOMPARE(second.EntryCount(), 4);
        QCOMPARE(second.EntryText(3), QStringLiteral("Lv３"));
        QCOMPARE(CodeRows(SkillLevelList()).size(), 4);
        QCOMPARE(CodeRows(SkillLevelList()).at(3).text, QStringLiteral("Lv３"));
    }
};

QTEST_MAIN(SelectionBoxTest)
#include "tst_selection_box.moc"

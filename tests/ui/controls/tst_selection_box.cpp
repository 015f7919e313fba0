// The selection box raises Click exactly where the window's behaviour has a selection event: a
// user's pick and every selection from code (also of the entry already selected), never for
// Qt's own implicit selection changes.
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include "codelists/CodeList.h"
#include "ui/controls/CodeCombo.h"
#include "ui/controls/SelectionBox.h"

namespace {

// The entry at position k shows and carries k + 1, so a test that mixes up position and code
// fails: position 1 reads "2".
void AppendNumbers(SelectionBox& box, int count) {
    for (int k = 0; k < count; ++k) {
        box.AppendEntry(QString::number(k + 1), k + 1);
    }
}

}  // namespace

// Each slot builds its own boxes, so no state passes from one to the next. Where the set-up
// selects an entry, the spy is attached after it, so that the count covers the step under test
// alone.
class SelectionBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Without a line edit, a user can choose among the entries but not type a text of their own.
    void isNotEditable() {
        SelectionBox box;
        QVERIFY(!box.isEditable());
        QVERIFY(box.lineEdit() == nullptr);
    }

    // Only the first call changes the selection, from -1 to 1. Three clicks show that the signal
    // follows the call and not the change, unlike Qt's currentIndexChanged.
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

    // A plain QComboBox selects the first entry added to an empty box. Here the position must stay
    // -1, both for a single entry and for a list added at once.
    void firstAppendSelectsNothingAndRaisesNothing() {
        SelectionBox box;
        QSignalSpy clicks(&box, &SelectionBox::Click);
        QCOMPARE(box.SelectedPosition(), -1);
        box.AppendEntry(QStringLiteral("only"), 7);
        QCOMPARE(box.EntryCount(), 1);
        QCOMPARE(box.SelectedPosition(), -1);
        QCOMPARE(box.SelectedText(), QString());
        box.AppendEntries({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}});
        QCOMPARE(box.SelectedPosition(), -1);
        QCOMPARE(clicks.count(), 0);
    }

    // A plain QComboBox moves on to a neighbouring entry when its current one is removed; this box
    // must end with no selection.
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

    // The selection belongs to the entry, not to the position.
    void removingOtherEntriesKeepsTheSelectedEntry() {
        SelectionBox box;
        AppendNumbers(box, 5);
        box.SelectPosition(2);
        QSignalSpy clicks(&box, &SelectionBox::Click);
        box.RemoveEntry(4);
        QCOMPARE(box.SelectedPosition(), 2);
        // Removing an entry ahead of the selected one shifts its position from 2 to 1, while the
        // text stays "3".
        box.RemoveEntry(0);
        QCOMPARE(box.SelectedPosition(), 1);
        QCOMPARE(box.SelectedText(), QStringLiteral("3"));
        box.AppendEntry(QStringLiteral("6"), 6);
        QCOMPARE(box.SelectedText(), QStringLiteral("3"));
        QCOMPARE(clicks.count(), 0);
    }

    void removingOutOfRangeDoesNothing() {
        SelectionBox box;
        AppendNumbers(box, 2);
        box.SelectPosition(0);
        // With two entries, 2 is the first position past the end.
        box.RemoveEntry(2);
        box.RemoveEntry(-1);
        QCOMPARE(box.EntryCount(), 2);
        QCOMPARE(box.SelectedPosition(), 0);
    }

    // On the closed box each key press that moves the selection counts as a pick: Down goes from 0
    // to 1, End to the last entry at 2.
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

    // The second row takes no steps and presses Return on the entry already selected: the position
    // does not change, yet Click is still due.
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
        // The popup may take a moment to appear and to close, so both states are waited for.
        QTRY_VERIFY(list->isVisible());
        // The popup ignores a mouse release right after it opens; pick by keys as a user can.
        for (int step = 0; step < picked; ++step) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        // Moving through the open list is not yet a pick; only Return raises Click.
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(box.SelectedPosition(), picked);
    }

    // Codes must come back unchanged over the full signed 32-bit range.
    void itemDataHoldsThirtyTwoBits() {
        SelectionBox box;
        box.AppendEntry(QStringLiteral("max"), 2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, so its negated literal
        // would have a wider type.
        box.AppendEntry(QStringLiteral("min"), -2147483647 - 1);
        box.AppendEntry(QStringLiteral("minus"), -5);
        QCOMPARE(box.EntryData(0), 2147483647);
        QCOMPARE(box.EntryData(1), -2147483647 - 1);
        QCOMPARE(box.EntryData(2), -5);
        // Qt's own accessor reads the same code under its default role, so code that uses the box
        // as a plain QComboBox sees it too.
        QCOMPARE(box.itemData(2).toInt(), -5);
        QCOMPARE(box.itemText(1), QStringLiteral("min"));
    }

    // FillCodeCombo must select the first entry while the box is hidden and have it showing again
    // at the end.
    void fillCodeComboAppendsRowsAndSelectsTheFirstWhileHidden() {
        SelectionBox box;
        bool hiddenAtClick = false;
        // The slot runs inside the emission, so it catches the box's state at the moment of Click.
        // The flag starts false and can only turn true if the box was hidden then.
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
        // Position 8 carries code 7: in this list the two differ, so neither may stand in for the
        // other.
        QCOMPARE(box.EntryText(8), QStringLiteral("07： ダウ"));
        QCOMPARE(box.EntryData(8), 7);
    }

    // The reverse order of FillCodeCombo: the box is already showing when Click comes. The flag
    // therefore starts true, and only a Click on a box not hidden clears it.
    void fillMastComboSelectsAfterShowing() {
        SelectionBox box;
        bool hiddenAtClick = true;
        connect(&box, &SelectionBox::Click, this, [&] { hiddenAtClick = box.isHidden(); });
        QSignalSpy clicks(&box, &SelectionBox::Click);
        FillMastCombo(box);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!hiddenAtClick);
        // The codes have gaps, so position and code part ways early: position 3 carries 5 and
        // position 8 carries 22.
        const QList<int> codes = {0, 1, 2, 5, 6, 9, 10, 21, 22, 25, 26, 37, 38, 41, 42};
        QCOMPARE(box.EntryCount(), codes.size());
        for (int k = 0; k < codes.size(); ++k) {
            QCOMPARE(box.EntryData(k), codes.at(k));
        }
        QCOMPARE(box.SelectedText(), QStringLiteral("00： なし"));
        QCOMPARE(box.EntryText(8), QStringLiteral("22： △□△"));
    }

    // Codes 6 and 19 share a label but differ in the number before it, so each must find its own
    // entry. Codes 22 and 255 end at the entry of code 0.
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
        // No row expects position 3, so a call that selected nothing could not pass.
        box.SelectPosition(3);
        QSignalSpy clicks(&box, &SelectionBox::Click);
        QVERIFY(SelectCodeEntry(box, JobList(), code));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(box.SelectedPosition(), position);
        QCOMPARE(box.SelectedText(), text);
        // At the positions tested here the code equals the position, so one column serves for
        // both; for code 22 the box then gives 0, not 22.
        QCOMPARE(SelectedCode(box), std::optional<qint32>(position));
    }

    // The fill has already selected code 255 at position 0, so neither call changes the selection,
    // and each must still raise Click.
    void selectCodeEntryOfTheSelectedCodeRaisesClickAgain() {
        SelectionBox box;
        FillCodeCombo(box, CannonTypeList());
        QSignalSpy clicks(&box, &SelectionBox::Click);
        QVERIFY(SelectCodeEntry(box, CannonTypeList(), 255));
        QVERIFY(SelectCodeEntry(box, CannonTypeList(), 255));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(box.SelectedPosition(), 0);
    }

    // Unlike the job list, the mast list gives no other entry for the code asked: the call returns
    // false, and the earlier selection of 22 stays without a Click.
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

    // Both an empty box and a filled one with nothing selected give no code, which keeps them
    // apart from a selected entry with code 0.
    void selectedCodeWithoutSelectionIsEmpty() {
        SelectionBox box;
        QCOMPARE(SelectedCode(box), std::nullopt);
        AppendNumbers(box, 2);
        QCOMPARE(SelectedCode(box), std::nullopt);
    }

    // Boxes filled from one list must not share entries: a change in the first may reach neither
    // the second nor the list itself.
    void boxesFilledFromOneListKeepTheirOwnEntriesAndSelections() {
        SelectionBox first;
        SelectionBox second;
        FillCodeCombo(first, SkillLevelList());
        FillCodeCombo(second, SkillLevelList());
        second.SelectPosition(2);
        QCOMPARE(first.SelectedText(), QStringLiteral("なし"));
        QCOMPARE(second.SelectedText(), QStringLiteral("Lv２"));
        // One entry out and one in keeps the count at 4, so it is the text at position 3 that
        // shows which box changed.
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

// Supplies main with the application object that must exist before any widget is made. The moc
// output is included below it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SelectionBoxTest)
#include "tst_selection_box.moc"

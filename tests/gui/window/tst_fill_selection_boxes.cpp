// Filling every selection box at start-up: the order of the boxes (each box's first selection
// raises its Click, which the date, hull and cannon rules rely on), and what each box holds
// and shows afterwards.
#include <QTest>
#include <memory>

#include "core/codelists/CodeList.h"
#include "gui/controls/SelectionBox.h"
#include "gui/window/frmMain.h"
#include "support/WindowProbe.h"

// Checks the filled main window in two ways: by recording Click signals while the boxes are being
// filled, and by reading the boxes back once filling is done. Every test takes a window through
// FinishBuilding and then FillSelectionBoxes, and a listener must be connected between the two or
// it misses the clicks. The tests of order and of list rows build a fresh window each time, while
// the contents rows share one because they only read it. The metatype declared here lets a test
// table carry a pointer to a code list.
Q_DECLARE_METATYPE(const CodeList*)

namespace {

QString At(const char* name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

// Spells the order out by hand instead of deriving it from the window, so a changed fill order
// shows as a difference. It comes to 89 names: 9 single ones, 13 + 14 skills, the wife, 8 * 4 ship
// boxes, 4 + 16 at the end.
QStringList ExpectedFillOrder() {
    QStringList order = {"cmbNow(0)",   "cmbNow(1)", "cmbNow(2)", "cmbBirth(0)", "cmbBirth(1)",
                         "cmbBirth(2)", "cmbSyoku",  "cmbBlood",  "cmbCountry"};
    for (int k = 0; k < 13; ++k) order << At("cmbSkill1", k);
    for (int k = 0; k < 14; ++k) order << At("cmbSkill2", k);
    order << "cmbWife";
    // The four ship boxes go ship by ship, not kind by kind: cmbShipkb(0) is followed by
    // cmbHkb(1).
    for (int j = 0; j < 8; ++j) {
        order << At("cmbHkb", j) << At("cmbSensyu", j) << At("cmbMst", j) << At("cmbShipkb", j);
    }
    for (int k = 0; k < 4; ++k) order << At("cmbBuka", k);
    for (int k = 0; k < 16; ++k) order << At("cmbItem", k);
    return order;
}

}  // namespace

class FillSelectionBoxesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frmMain> filled_;  // one filled window for the contents rows

private slots:
    void everyBoxIsSelectedOnceInOrder() {
        frmMain window;
        frmMainProbe::FinishBuilding(window);  // as once on screen
        QStringList clicked;
        const QList<SelectionBox*> boxes = window.findChildren<SelectionBox*>();
        for (SelectionBox* box : boxes) {
            // The box is captured by value because the loop variable ends with each pass; the list
            // is captured by reference so that all clicks land in one sequence.
            connect(box, &SelectionBox::Click, this,
                    [&clicked, box] { clicked << box->objectName(); });
        }
        frmMainProbe::FillSelectionBoxes(window);
        const QStringList expected = ExpectedFillOrder();
        QCOMPARE(clicked, expected);
        // Catches a box that the expected order does not name and that never clicks, which the
        // comparison of clicks alone would miss.
        QCOMPARE(boxes.size(), expected.size());
    }

    // Reads the entry count of cmbBirth(2), the last date box in the fill order, at the moment
    // each cmbNow box clicks. Filling and selecting box by box would reach the first click before
    // that list had its 31 days.
    void dateBoxesAreAllFilledBeforeTheFirstSelection() {
        frmMain window;
        frmMainProbe::FinishBuilding(window);  // as once on screen
        QList<int> birthDaysAtEachClick;
        for (int i = 0; i < 3; ++i) {
            SelectionBox* box =
                window.findChild<SelectionBox*>(QStringLiteral("cmbNow(%1)").arg(i));
            connect(box, &SelectionBox::Click, this, [&] {
                birthDaysAtEachClick
                    << window.findChild<SelectionBox*>(QStringLiteral("cmbBirth(2)"))->EntryCount();
            });
        }
        frmMainProbe::FillSelectionBoxes(window);  // the date lists come first
        QCOMPARE(birthDaysAtEachClick, QList<int>({31, 31, 31}));
    }

    void contents_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("code");
        // Both ends count: 1480 to 1650 makes 171 years, and the first is shown.
        QTest::newRow("cmbNow(0)") << "cmbNow(0)" << 171 << "1480" << 1480;
        QTest::newRow("cmbNow(1)") << "cmbNow(1)" << 12 << "1" << 1;
        QTest::newRow("cmbNow(2)") << "cmbNow(2)" << 31 << "1" << 1;
        // 1400 to 1650 makes 251 years, and here the last one is shown, at position 250.
        QTest::newRow("cmbBirth(0)") << "cmbBirth(0)" << 251 << "1650" << 1650;
        QTest::newRow("cmbBirth(1)") << "cmbBirth(1)" << 12 << "1" << 1;
        QTest::newRow("cmbBirth(2)") << "cmbBirth(2)" << 31 << "1" << 1;
        QTest::newRow("cmbSyoku") << "cmbSyoku" << 22 << "00： 探検家" << 0;
        QTest::newRow("cmbBlood") << "cmbBlood" << 4 << "00： Ａ" << 0;
        // Count, text and code come from the list itself, so a changed country table needs no
        // change here.
        QTest::newRow("cmbCountry")
            << "cmbCountry" << int(CodeRows(CountryList()).size())
            << CodeRows(CountryList()).at(0).text << CodeRows(CountryList()).at(0).code;
        for (int k = 0; k < 13; ++k) {
            QTest::newRow(qPrintable(At("cmbSkill1", k))) << At("cmbSkill1", k) << 4 << "なし" << 0;
        }
        for (int k = 0; k < 14; ++k) {
            QTest::newRow(qPrintable(At("cmbSkill2", k))) << At("cmbSkill2", k) << 4 << "なし" << 0;
        }
        QTest::newRow("cmbWife") << "cmbWife" << int(CodeRows(SpouseList()).size()) << "255： 独身"
                                 << 255;
        for (int j = 0; j < 8; ++j) {
            QTest::newRow(qPrintable(At("cmbShipkb", j)))
                << At("cmbShipkb", j) << 9 << "255： なし" << 255;
            QTest::newRow(qPrintable(At("cmbHkb", j)))
                << At("cmbHkb", j) << 5 << "255： なし" << 255;
            QTest::newRow(qPrintable(At("cmbSensyu", j)))
                << At("cmbSensyu", j) << 37 << "255： なし" << 255;
            QTest::newRow(qPrintable(At("cmbMst", j))) << At("cmbMst", j) << 15 << "00： なし" << 0;
        }
        // The text is written out while the code is taken from the list's first row, so the row
        // must be both first in the list and the one shown.
        const CodeRow& noPerson = CodeRows(PersonList()).at(0);
        for (int k = 0; k < 4; ++k) {
            QTest::newRow(qPrintable(At("cmbBuka", k)))
                << At("cmbBuka", k) << int(CodeRows(PersonList()).size()) << "---： なし"
                << noPerson.code;
        }
        const CodeRow& noItem = CodeRows(ItemList()).at(0);
        for (int k = 0; k < 16; ++k) {
            QTest::newRow(qPrintable(At("cmbItem", k)))
                << At("cmbItem", k) << int(CodeRows(ItemList()).size()) << "---： なし"
                << noItem.code;
        }
    }

    void contents() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, shown);
        QFETCH(int, code);
        // Built by whichever row runs first, so a single row can also be run alone.
        if (!filled_) {
            filled_ = std::make_unique<frmMain>();
            frmMainProbe::FinishBuilding(*filled_);
            frmMainProbe::FillSelectionBoxes(*filled_);
        }
        SelectionBox* box = filled_->findChild<SelectionBox*>(name);
        QVERIFY(box);
        // Asks about the box itself: isVisible would also fail for a box on a tab page that is not
        // in front.
        QVERIFY(!box->isHidden());
        QCOMPARE(box->EntryCount(), count);
        QCOMPARE(box->SelectedText(), shown);
        QCOMPARE(box->currentText(), shown);
        // A position is not a code: the first entry may carry 255, so the code is looked up
        // through the selected position.
        QCOMPARE(box->EntryData(box->SelectedPosition()), code);
    }

    // One box stands for each code list, with indexes spread over the control arrays.
    void codeBoxesHoldTheirListsRows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<const CodeList*>("list");
        QTest::newRow("cmbSyoku") << "cmbSyoku" << &JobList();
        QTest::newRow("cmbBlood") << "cmbBlood" << &BloodTypeList();
        QTest::newRow("cmbCountry") << "cmbCountry" << &CountryList();
        QTest::newRow("cmbSkill2(13)") << "cmbSkill2(13)" << &SkillLevelList();
        QTest::newRow("cmbWife") << "cmbWife" << &SpouseList();
        QTest::newRow("cmbShipkb(7)") << "cmbShipkb(7)" << &HullTypeList();
        QTest::newRow("cmbHkb(0)") << "cmbHkb(0)" << &CannonTypeList();
        QTest::newRow("cmbSensyu(3)") << "cmbSensyu(3)" << &FigureheadList();
        QTest::newRow("cmbMst(5)") << "cmbMst(5)" << &MastList();
        QTest::newRow("cmbBuka(3)") << "cmbBuka(3)" << &PersonList();
        QTest::newRow("cmbItem(15)") << "cmbItem(15)" << &ItemList();
    }

    void codeBoxesHoldTheirListsRows() {
        QFETCH(QString, name);
        QFETCH(const CodeList*, list);
        frmMain window;
        frmMainProbe::FinishBuilding(window);  // as once on screen
        frmMainProbe::FillSelectionBoxes(window);
        const SelectionBox* box = window.findChild<SelectionBox*>(name);
        QVERIFY(box);
        const QList<CodeRow>& rows = CodeRows(*list);
        // A failed comparison ends the test here, which keeps rows.at(k) below within range.
        QCOMPARE(box->EntryCount(), rows.size());
        for (int k = 0; k < box->EntryCount(); ++k) {
            QCOMPARE(box->EntryText(k), rows.at(k).text);
            QCOMPARE(box->EntryData(k), rows.at(k).code);
        }
    }

    void dateEntriesCarryTheirNumbers() {
        frmMain window;
        frmMainProbe::FinishBuilding(window);      // as once on screen
        frmMainProbe::FillSelectionBoxes(window);  // the date lists come first
        const SelectionBox* years = window.findChild<SelectionBox*>(QStringLiteral("cmbBirth(0)"));
        for (int k = 0; k < years->EntryCount(); ++k) {
            QCOMPARE(years->EntryText(k), QString::number(1400 + k));
            QCOMPARE(years->EntryData(k), 1400 + k);
        }
        // Position 170 is the last of the 171 years: 1480 + 170 = 1650.
        QCOMPARE(window.findChild<SelectionBox*>(QStringLiteral("cmbNow(0)"))->EntryText(170),
                 QStringLiteral("1650"));
        // Days start at 1, so position 30 carries 31.
        QCOMPARE(window.findChild<SelectionBox*>(QStringLiteral("cmbNow(2)"))->EntryData(30), 31);
    }
};

QTEST_MAIN(FillSelectionBoxesTest)
#include "tst_fill_selection_boxes.moc"

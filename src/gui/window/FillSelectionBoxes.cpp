/*
 * Loads the code lists and date numbers into the window's selection boxes and makes the first
 * selections of the dates. FillSelectionBoxes picks the boxes by part and hands the dates to
 * FillDateLists and each ship to FillShipBoxes. Selecting can run connected handlers that read
 * neighbouring boxes, so a box must be filled before another box's handler relies on it.
 */
#include "gui/window/FillSelectionBoxes.h"

#include "core/codelists/CodeList.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"

namespace {

// Plain numbers from first to last, each entry's datum its number; built once and shared.
QList<CodeRow> NumberRows(int first, int last) {
    QList<CodeRow> rows;
    // Both ends are included: 1480 to 1650 makes 171 rows.
    rows.reserve(last - first + 1);
    for (int number = first; number <= last; ++number) {
        rows.append({number, QString::number(number)});
    }
    return rows;
}

// The static list is built on the first call and lives until the program ends, so the pointers
// FillDateLists takes to it stay valid.
const QList<CodeRow>& NowYears() {
    static const QList<CodeRow> rows = NumberRows(1480, 1650);
    return rows;
}

const QList<CodeRow>& BirthYears() {
    static const QList<CodeRow> rows = NumberRows(1400, 1650);
    return rows;
}

const QList<CodeRow>& Months() {
    static const QList<CodeRow> rows = NumberRows(1, 12);
    return rows;
}

// 31 days suit January, the month both dates start on; FitDayList shortens the box for other
// months.
const QList<CodeRow>& Days() {
    static const QList<CodeRow> rows = NumberRows(1, 31);
    return rows;
}

}  // namespace

void FillDateLists(PlayerTab& w) {
    const std::array<SelectionBox*, 6> boxes = {w.cmbNow[0],   w.cmbNow[1],   w.cmbNow[2],
                                                w.cmbBirth[0], w.cmbBirth[1], w.cmbBirth[2]};
    const std::array<const QList<CodeRow>*, 6> rows = {&NowYears(),   &Months(), &Days(),
                                                       &BirthYears(), &Months(), &Days()};
    for (SelectionBox* box : boxes) {
        box->hide();
    }
    // All six lists are complete before the first selection below, since a date handler may read
    // the other boxes too.
    for (size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->AppendEntries(*rows[k]);
    }
    for (SelectionBox* box : boxes) {
        box->show();
    }
    w.cmbNow[0]->SelectPosition(0);
    w.cmbNow[1]->SelectPosition(0);
    w.cmbNow[2]->SelectPosition(0);
    // The last entry is the latest year: 251 entries, so position 250, which is 1650.
    w.cmbBirth[0]->SelectPosition(w.cmbBirth[0]->EntryCount() - 1);
    w.cmbBirth[1]->SelectPosition(0);
    w.cmbBirth[2]->SelectPosition(0);
}

void FillShipBoxes(ShipFrame& ship) {
    FillCodeCombo(*ship.cmbHkb, CannonTypeList());
    FillCodeCombo(*ship.cmbSensyu, FigureheadList());
    FillMastCombo(*ship.cmbMst);
    // The hull comes last because the hull rule, run by its Click, reads the cannon type's
    // position and selects a mast, which needs both lists in place.
    FillCodeCombo(*ship.cmbShipkb, HullTypeList());
}

void FillSelectionBoxes(MainWindowControls& controls, FillPart part) {
    // All sets both flags, while FirstTab and OtherTabs each set just one.
    const bool first = part != FillPart::OtherTabs;
    const bool others = part != FillPart::FirstTab;
    PlayerTab& w = controls.player;
    if (first) {
        FillDateLists(w);
        FillCodeCombo(*w.cmbSyoku, JobList());
        FillCodeCombo(*w.cmbBlood, BloodTypeList());
        FillCodeCombo(*w.cmbCountry, CountryList());
    }
    if (others) {
        for (SelectionBox* box : controls.skills.cmbSkill1) {
            FillCodeCombo(*box, SkillLevelList());
        }
        for (SelectionBox* box : controls.skills.cmbSkill2) {
            FillCodeCombo(*box, SkillLevelList());
        }
    }
    // Tested apart from the first block so that with All this box still follows the skill boxes.
    if (first) FillCodeCombo(*w.cmbWife, SpouseList());
    if (!others) return;
    for (ShipFrame& ship : controls.Ships) FillShipBoxes(ship);
    for (SelectionBox* box : controls.other.cmbBuka) {
        FillCodeCombo(*box, PersonList());
    }
    for (SelectionBox* box : controls.other.cmbItem) {
        FillCodeCombo(*box, ItemList());
    }
}

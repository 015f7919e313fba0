/*
 * Keeps the lists and labels that depend on the current date and the birth date in step with the
 * picks in their six boxes. Each pick reaches one of two handlers with the index of its box; the
 * handler first fits the dependent list, then writes the labels, because fitting can move a
 * selection the labels are computed from. During a load the fitting is left out, but the labels
 * are still written.
 */
#include "gui/rules/CalendarHandlers.h"

#include <optional>

#include "core/rules/Calendar.h"
#include "gui/controls/CaptionLabel.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/rules/EditingState.h"

namespace {

constexpr int Year = 0;
constexpr int Month = 1;
constexpr int Day = 2;

// The player is at least this old: the latest birth year is the current year less this.
constexpr int YoungestAge = 18;

// The number a date box shows; none when it shows no entry.
std::optional<int> ShownNumber(const SelectionBox& box) {
    bool ok = false;
    const int number = box.SelectedText().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

int ShownNumberOrZero(const SelectionBox& box) { return ShownNumber(box).value_or(0); }

std::optional<int> EntryNumber(const SelectionBox& box, int position) {
    bool ok = false;
    const int number = box.EntryText(position).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

bool AllDatesSelected(const PlayerTab& w) {
    for (const SelectionBox* box :
         {w.cmbNow[0], w.cmbNow[1], w.cmbNow[2], w.cmbBirth[0], w.cmbBirth[1], w.cmbBirth[2]}) {
        if (box->SelectedPosition() < 0) return false;
    }
    return true;
}

// Until all six boxes have a selection, the label keeps the text it had.
void ShowAgeWhenComplete(PlayerTab& w) {
    if (AllDatesSelected(w)) w.lblAge->setText(QString::number(GetAge(w)));
}

}  // namespace

void FitBirthYears(SelectionBox& birthYears, int nowYear) {
    const int latest = nowYear - YoungestAge;
    const bool hadSelection = birthYears.SelectedPosition() >= 0;
    // Goes from the end and stops at the first year that fits, which relies on the years
    // ascending. For 2005 the latest year is 1987: a list ending in 1990 loses 1990, 1989 and
    // 1988, while one ending in 1985 gains 1986 and 1987 below. Entries at the end that are not
    // numbers are removed too.
    for (int position = birthYears.EntryCount() - 1; position >= 0; --position) {
        const std::optional<int> year = EntryNumber(birthYears, position);
        if (year && *year <= latest) break;
        birthYears.RemoveEntry(position);
    }
    if (birthYears.EntryCount() > 0) {
        const std::optional<int> last = EntryNumber(birthYears, birthYears.EntryCount() - 1);
        for (int year = last.value_or(latest) + 1; year <= latest; ++year) {
            birthYears.AppendEntry(QString::number(year));
        }
    }
    // Steps in only when the fitting took the selected year away; a box that had no selection is
    // not given one.
    if (hadSelection && birthYears.SelectedPosition() < 0) {
        birthYears.SelectPosition(birthYears.EntryCount() - 1);
    }
}

void FitDayList(SelectionBox& days, int year, int month) {
    // Read before the list shrinks, as removing the shown entry could lose it. The entry count
    // doubles as the last day, so the list must run from 1 without gaps.
    const int shownDay = ShownNumberOrZero(days);
    const int monthDays = GetMonthDays(year, month);
    for (int day = days.EntryCount() + 1; day <= monthDays; ++day) {
        days.AppendEntry(QString::number(day));
    }
    while (days.EntryCount() > monthDays) days.RemoveEntry(days.EntryCount() - 1);
    // With the 31st shown and a month of 30 days, the 30th is selected. In a list growing from 28
    // to 31 days, a shown 28 stays.
    if (shownDay >= monthDays) days.SelectPosition(days.EntryCount() - 1);
}

int GetAge(const PlayerTab& w) {
    return GetAge(ShownNumberOrZero(*w.cmbNow[Year]), ShownNumberOrZero(*w.cmbNow[Month]),
                  ShownNumberOrZero(*w.cmbNow[Day]), ShownNumberOrZero(*w.cmbBirth[Year]),
                  ShownNumberOrZero(*w.cmbBirth[Month]), ShownNumberOrZero(*w.cmbBirth[Day]));
}

void OnNowDateChanged(PlayerTab& w, const EditingState& state, int index) {
    if (!state.WindowReady) return;
    // A load adjusts no list, as the start-up load does not: the dates it shows are the file's,
    // whichever file was loaded before.
    const bool loading = state.LoadingFlag == 1;
    const std::optional<int> nowYear = ShownNumber(*w.cmbNow[Year]);
    // Without a shown year there is nothing to fit to; an empty list would lose every birth year.
    if (!loading && index == Year && nowYear) FitBirthYears(*w.cmbBirth[Year], *nowYear);
    if (!loading && index == Month) {
        FitDayList(*w.cmbNow[Day], nowYear.value_or(0), ShownNumberOrZero(*w.cmbNow[Month]));
    }
    ShowAgeWhenComplete(w);
}

// Unlike the handler above, this one still writes the labels before the window is ready; only the
// fitting waits for that.
void OnBirthDateChanged(PlayerTab& w, const EditingState& state, int index) {
    if (state.WindowReady && state.LoadingFlag != 1 && index == Month) {
        FitDayList(*w.cmbBirth[Day], ShownNumberOrZero(*w.cmbBirth[Year]),
                   ShownNumberOrZero(*w.cmbBirth[Month]));
    }
    // The year plays no part in the constellation. The day is read after the fitting, so going
    // from 31 March to April looks up 30 April.
    if ((index == Month || index == Day) && w.cmbBirth[Month]->SelectedPosition() >= 0 &&
        w.cmbBirth[Day]->SelectedPosition() >= 0) {
        w.lblConstellation->setText(GetConstellation(ShownNumberOrZero(*w.cmbBirth[Month]),
                                                     ShownNumberOrZero(*w.cmbBirth[Day])));
    }
    ShowAgeWhenComplete(w);
}

// The handlers hold w and state by address, so both must outlive the connections, which end with
// context or the box. The loop index is the Year, Month or Day the handlers test for.
void ConnectDateHandlers(PlayerTab& w, const EditingState& state, QObject& context) {
    PlayerTab* player = &w;
    for (int i = 0; i < 3; ++i) {
        QObject::connect(w.cmbNow[i], &SelectionBox::Click, &context,
                         [player, &state, i] { OnNowDateChanged(*player, state, i); });
        QObject::connect(w.cmbBirth[i], &SelectionBox::Click, &context,
                         [player, &state, i] { OnBirthDateChanged(*player, state, i); });
    }
}

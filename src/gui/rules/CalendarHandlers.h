#pragma once

class QObject;
class SelectionBox;
struct EditingState;
struct PlayerTab;

// The handlers of the six date boxes: the current date cmbNow(0..2) and the birth date
// cmbBirth(0..2) (year, month, day), which keep the birth-year and day lists in step with the
// dates and show the age and the constellation.
//
// An adjustment that removes a box's selected entry selects the nearest remaining one (the new
// last entry) through SelectPosition, so the box raises its Click and its handler recomputes the
// labels from what the boxes now show; no date box is left without a number.

// Selection event of cmbNow(index). Does nothing while WindowReady is false. The year fits the
// birth years to it, the month fits the current day list; then the age.
void OnNowDateChanged(PlayerTab& player, const EditingState& state, int index);

// Selection event of cmbBirth(index). With WindowReady, the month fits the birth day list; the
// month and day show the constellation and every index the age, also before WindowReady.
void OnBirthDateChanged(PlayerTab& player, const EditingState& state, int index);

// Runs the two handlers on every Click of the six date boxes. context receives the connections;
// state outlives them.
void ConnectDateHandlers(PlayerTab& player, const EditingState& state, QObject& context);

// Makes the birth years run up to nowYear - 18: drops the years above it from the end, appends
// the missing ones (item datum 0). A dropped selection moves to the new last year.
void FitBirthYears(SelectionBox& birthYears, int nowYear);

// Makes the day list hold exactly 1 to the days of month in year; when the day shown was at or
// beyond the month's last day, selects that last day (raising the box's Click).
void FitDayList(SelectionBox& days, int year, int month);

// The age from the numbers the six boxes show, computed as they stand (an impossible date such
// as 29 February of a common year counts by its numbers). The caller checks that every box has
// a selection.
int GetAge(const PlayerTab& player);

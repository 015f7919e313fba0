#pragma once

#include <QString>

// Calendar arithmetic behind the date boxes: month lengths, the player's age and the
// constellation of the birth date. The boxes may hold dates that do not exist (29 February of
// a common year, 31 April read from a file); every function computes from the numbers as they
// stand and never fails.

// Gregorian: divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int year);

// Days of the month (1 to 12) in that year. A month outside 1 to 12 gives 31, the length of a
// full day list, so that no list is cut for it.
int GetMonthDays(int year, int month);

// Age in completed years on the current date; the birthday itself counts. Months are compared
// first, then days. May be zero or negative.
int GetAge(int nowYear, int nowMonth, int nowDay, int birthYear, int birthMonth, int birthDay);

// Index into ConstellationList of the row holding month * 100 + day; 0 for a number outside
// every row.
int GetConstellationIndex(int month, int day);

// The constellation label of a birth month and day ("山羊座" for 1 January).
QString GetConstellation(int month, int day);

/*
 * Works out month lengths, ages and constellations from plain numbers, with table lookups that
 * have a fallback for numbers outside the tables.
 */
#include "core/rules/Calendar.h"

#include <array>

#include "core/codelists/CodeList.h"

namespace {

constexpr std::array<int, 12> DaysOfMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct ConstellationRow {
    int from;  // month * 100 + day, inclusive
    int to;
    int index;
};

// Both ends of a row are inclusive. The constellation that spans the new year needs two rows,
// since 1222 to 119 would be an empty range.
constexpr std::array<ConstellationRow, 13> ConstellationRows{{
    {321, 419, 0},    // 牡羊座
    {420, 520, 1},    // 牡牛座
    {521, 621, 2},    // 双子座
    {622, 722, 3},    // 蟹座
    {723, 822, 4},    // 獅子座
    {823, 922, 5},    // 乙女座
    {923, 1023, 6},   // 天秤座
    {1024, 1121, 7},  // 蠍座
    {1122, 1221, 8},  // 射手座
    {1222, 1231, 9},  // 山羊座
    {101, 119, 9},    // 山羊座
    {120, 218, 10},   // 水瓶座
    {219, 320, 11},   // 魚座
}};

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int GetMonthDays(int year, int month) {
    // Also keeps the index below within the twelve entries.
    if (month < 1 || month > 12) return 31;
    if (month == 2 && IsLeapYear(year)) return 29;
    return DaysOfMonth[static_cast<std::size_t>(month - 1)];
}

int GetAge(int nowYear, int nowMonth, int nowDay, int birthYear, int birthMonth, int birthDay) {
    // Computed in 64 bits: the numbers come from the boxes, but no input may overflow.
    long long age = static_cast<long long>(nowYear) - birthYear;
    // Born on 10 May 1500, a player is 19 on 9 May 1520 (20 less 1) and 20 the day after.
    const bool birthdayStillToCome =
        birthMonth > nowMonth || (birthMonth == nowMonth && birthDay > nowDay);
    if (birthdayStillToCome) --age;
    return static_cast<int>(age);
}

int GetConstellationIndex(int month, int day) {
    // 31 April becomes 431 and falls in the row 420 to 520, so a date that does not exist still
    // finds a constellation.
    const long long number = static_cast<long long>(month) * 100 + day;
    for (const ConstellationRow& row : ConstellationRows) {
        if (number >= row.from && number <= row.to) return row.index;
    }
    return 0;
}

QString GetConstellation(int month, int day) {
    return CodeText(ConstellationList(), GetConstellationIndex(month, day));
}

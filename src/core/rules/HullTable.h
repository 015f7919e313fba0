#pragma once

#include <array>
#include <optional>

// The constants of one hull type: the crew capacity, the standard values a newly chosen hull
// gives the ship, its standard mast arrangement (a MastList code) and the Normal-mode limits.
struct HullSpec {
    int CrewMax;
    int BaseSpeed;
    int BaseMaxWeight;
    int BaseMaxCapacity;
    int BaseDurability;
    int BaseCannons;
    int BaseMast;
    int SpeedLimit;
    int DurabilityLimit;
    int MaxWeightLimit;
    int MaxCapacityLimit;
    int CannonLimit;
};

// Indexed by the hull code of HullTypeList (0 to 7).
inline constexpr std::array<HullSpec, 8> HullSpecTable{{
    // Crew, standard speed/weight/capacity/durability/cannons, mast,
    // Normal limits of speed/durability/weight/capacity/cannons.
    {50, 70, 1250, 125, 30, 0, 1, 90, 35, 1750, 150, 5},      // 0 コグ
    {75, 80, 1250, 125, 20, 2, 1, 100, 30, 2000, 225, 8},     // 1 キャラヴェル
    {150, 50, 2000, 250, 35, 8, 1, 70, 50, 2750, 300, 14},    // 2 大型キャラヴェル
    {100, 60, 1750, 200, 30, 6, 2, 80, 50, 2500, 275, 12},    // 3 キャラック
    {175, 50, 2500, 300, 40, 10, 2, 70, 60, 3250, 375, 20},   // 4 大型キャラック
    {225, 35, 4000, 400, 60, 24, 2, 55, 80, 5000, 500, 32},   // 5 重キャラック
    {200, 50, 3500, 375, 70, 24, 2, 75, 100, 5000, 500, 40},  // 6 ガレオン
    {250, 70, 1750, 200, 30, 8, 1, 90, 50, 2500, 300, 12},    // 7 ダウ
}};

// The hull box's code for a ship without a hull ("255： なし").
inline constexpr int NoHullCode = 255;

// The row of a hull code; none for the no-hull code and for any code outside the table.
constexpr std::optional<HullSpec> FindHullSpec(int hullCode) {
    if (hullCode < 0 || hullCode >= static_cast<int>(HullSpecTable.size())) return std::nullopt;
    return HullSpecTable[static_cast<std::size_t>(hullCode)];
}

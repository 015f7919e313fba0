#pragma once

#include <QLatin1String>
#include <QString>
#include <optional>

// Normal applies the tighter limits, Chicken the wider ones.
enum class EditMode { Normal, Chicken };

// The mode text kept by the window and stored under "mode": "0" Normal, "1" Chicken.
QString EditModeText(EditMode mode);

// The mode the start-up selects for a mode text: Chicken for a number other than 0, else Normal.
EditMode EditModeFromText(const QString& modeText);

// "( 0-<max> )", the range caption beside a bounded box.
QString RangeCaption(int max);

// " / <crewMax>", the crew capacity caption lblSailorCnt(i).
QString SailorCountCaption(int crewMax);

// The limits a mode gives the five abilities (uctParam(0..4), lblRange(0..4)) and the cash and
// savings (uctMoney(0..1), lblRange(7..8)). Every Min stays 0; the debt box keeps its own limit.
struct EditModeLimits {
    int AbilityMax;
    QLatin1String AbilityRangeCaption;
    int MoneyMax;
    QLatin1String MoneyRangeCaption;
};

inline constexpr EditModeLimits NormalModeLimits{100, QLatin1String("( 0-100 )"), 1000000,
                                                 QLatin1String("( 0-1000000 )")};
inline constexpr EditModeLimits ChickenModeLimits{255, QLatin1String("( 0-255 )"), 9999999,
                                                  QLatin1String("( 0-9999999 )")};

constexpr const EditModeLimits& LimitsOf(EditMode mode) {
    return mode == EditMode::Chicken ? ChickenModeLimits : NormalModeLimits;
}

// Chicken's limits for every ship, whatever its hull.
inline constexpr int ChickenShipValueMax = 255;       // propulsion, durability, cannons
inline constexpr int ChickenShipCapacityMax = 65535;  // maximum weight, maximum capacity

// The upper limits the hull rule gives a ship's pairs and its two capacity boxes.
struct ShipMaxima {
    int Speed;        // uctSpeed(i), uctSpeedMax(i)
    int Durability;   // uctDF(i), uctDFMax(i)
    int MaxWeight;    // uctMaxG(i)
    int MaxCapacity;  // uctMaxY(i)
    int Cannons;      // uctHCnt(i), uctHCntMax(i)
};

// What the last step of the hull rule sets for a mode and a hull code.
struct ShipRangeLimits {
    // None: leave every Max as it is (Normal, no hull).
    std::optional<ShipMaxima> Maxima;
    // Normal with a hull: uctMaxG(i) and uctMaxY(i) are also set to their limits as values.
    bool MaxWeightAndCapacityFollowLimits;
    QString SpeedRange;        // lblSpeed_Range(i)
    QString MaxWeightRange;    // lblMaxG_Range(i)
    QString MaxCapacityRange;  // lblMaxY_Range(i)
    QString DurabilityRange;   // lblDF_Range(i)
    QString CannonRange;       // lblHCnt_Range(i)
};

// hullCode: 0 to 7 for a hull; 255 (or any code outside the table) for none.
ShipRangeLimits ShipRangeLimitsFor(EditMode mode, int hullCode);

/*
 * Turns an edit mode into its stored text and back, and works out the limits and range captions of
 * a ship from the mode and its hull.
 */
#include "core/rules/EditMode.h"

#include "core/rules/HullTable.h"

QString EditModeText(EditMode mode) {
    return mode == EditMode::Chicken ? QStringLiteral("1") : QStringLiteral("0");
}

EditMode EditModeFromText(const QString& modeText) {
    bool ok = false;
    const qlonglong number = modeText.trimmed().toLongLong(&ok);
    // Empty text, text that is no number and a number too large for 64 bits leave ok false and
    // give Normal; "2" gives Chicken.
    return ok && number != 0 ? EditMode::Chicken : EditMode::Normal;
}

QString RangeCaption(int max) {
    return QStringLiteral("( 0-") + QString::number(max) + QStringLiteral(" )");
}

QString SailorCountCaption(int crewMax) { return QStringLiteral(" / ") + QString::number(crewMax); }

ShipRangeLimits ShipRangeLimitsFor(EditMode mode, int hullCode) {
    // Decided before the hull is looked up, so a ship without a hull gets these limits too.
    if (mode == EditMode::Chicken) {
        const QString valueRange = RangeCaption(ChickenShipValueMax);
        const QString capacityRange = RangeCaption(ChickenShipCapacityMax);
        return {ShipMaxima{ChickenShipValueMax, ChickenShipValueMax, ChickenShipCapacityMax,
                           ChickenShipCapacityMax, ChickenShipValueMax},
                false,
                valueRange,
                capacityRange,
                capacityRange,
                valueRange,
                valueRange};
    }
    const std::optional<HullSpec> hull = FindHullSpec(hullCode);
    if (!hull) {
        // The captions read "( 0-0 )" although no maxima are given.
        const QString empty = RangeCaption(0);
        return {std::nullopt, false, empty, empty, empty, empty, empty};
    }
    // The maxima put durability second, the captions put it fourth: hull 0 gives 90, 35, 1750,
    // 150, 5 but captions for 90, 1750, 150, 35, 5.
    return {ShipMaxima{hull->SpeedLimit, hull->DurabilityLimit, hull->MaxWeightLimit,
                       hull->MaxCapacityLimit, hull->CannonLimit},
            true,
            RangeCaption(hull->SpeedLimit),
            RangeCaption(hull->MaxWeightLimit),
            RangeCaption(hull->MaxCapacityLimit),
            RangeCaption(hull->DurabilityLimit),
            RangeCaption(hull->CannonLimit)};
}

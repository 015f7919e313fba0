#include "gui/rules/ShipRules.h"

#include <QLineEdit>
#include <QPalette>
#include <array>

#include "core/codelists/CodeList.h"
#include "core/rules/HullTable.h"
#include "gui/controls/CaptionLabel.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/PaletteColours.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/ShipFrame.h"
#include "gui/controls/SystemColours.h"
#include "gui/controls/uctUDText.h"
#include "gui/rules/EditingState.h"

namespace {

// Position 0 of the cannon-type box is its none entry "255： なし".
constexpr int NoCannonPosition = 0;

std::array<uctUDText*, 9> SpinBoxes(const ShipFrame& ship) {
    return {ship.uctSailorCnt, ship.uctSpeed, ship.uctSpeedMax, ship.uctMaxG,   ship.uctMaxY,
            ship.uctDF,        ship.uctDFMax, ship.uctHCnt,     ship.uctHCntMax};
}

// Opening and closing differ only in these three: whether the name box, the nine spin boxes and
// the three equipment boxes take input, and their colour. cmbShipkb always stays enabled so a
// hull can be chosen again.
void SetFrameOpen(ShipFrame& ship, bool open) {
    const QColor colour = open ? WindowBackgroundColour() : InactiveBorderColour();
    const std::array<uctUDText*, 9> spins = SpinBoxes(ship);
    ship.txtShipName->setEnabled(open);
    for (uctUDText* spin : spins) spin->setButtonsEnabled(open);
    ship.cmbHkb->setEnabled(open);
    ship.cmbSensyu->setEnabled(open);
    ship.cmbMst->setEnabled(open);
    for (uctUDText* spin : spins) spin->setLocked(!open);
    SetPaletteColours(*ship.txtShipName, {QPalette::Base}, colour);
    for (uctUDText* spin : spins) spin->setBackColor(colour);
}

// Step 1: the selected hull code; none selected or a negative code is no hull.
int SelectedHullCode(const SelectionBox& hullBox) {
    const std::optional<qint32> code = SelectedCode(hullBox);
    return code && *code >= 0 ? *code : HullNone;
}

// Step 4.2: a newly chosen hull's standard values, mast and cannon fix-up.
void GiveStandardValues(ShipFrame& ship, const HullSpec& hull) {
    ship.uctSailorCnt->setValue(hull.CrewMax);
    ship.uctSpeed->setValue(hull.BaseSpeed);
    ship.uctSpeedMax->setValue(hull.BaseSpeed);
    ship.uctMaxG->setValue(hull.BaseMaxWeight);
    ship.uctMaxY->setValue(hull.BaseMaxCapacity);
    ship.uctDF->setValue(hull.BaseDurability);
    ship.uctDFMax->setValue(hull.BaseDurability);
    ship.uctHCnt->setValue(hull.BaseCannons);
    ship.uctHCntMax->setValue(hull.BaseCannons);
    // A mast text that no entry carries leaves the selection as it is.
    SelectCodeEntry(*ship.cmbMst, MastList(), hull.BaseMast);
    const int cannonPosition = ship.cmbHkb->SelectedPosition();
    if (ship.uctHCnt->value() == 0 && cannonPosition != NoCannonPosition) {
        ship.uctHCnt->setValue(hull.BaseCannons);
    } else if (cannonPosition == NoCannonPosition) {
        ship.uctHCnt->setValue(0);
    }
}

void SetMaxima(ShipFrame& ship, const ShipMaxima& max) {
    ship.uctSpeed->setMax(max.Speed);
    ship.uctSpeedMax->setMax(max.Speed);
    ship.uctDF->setMax(max.Durability);
    ship.uctDFMax->setMax(max.Durability);
    ship.uctMaxG->setMax(max.MaxWeight);
    ship.uctMaxY->setMax(max.MaxCapacity);
    ship.uctHCnt->setMax(max.Cannons);
    ship.uctHCntMax->setMax(max.Cannons);
}

// Step 5: the edit mode's limits and range captions.
void ApplyModeLimits(ShipFrame& ship, EditMode mode, int hullCode) {
    const ShipRangeLimits limits = ShipRangeLimitsFor(mode, hullCode);
    if (limits.Maxima) SetMaxima(ship, *limits.Maxima);
    ship.lblSpeed_Range->setText(limits.SpeedRange);
    ship.lblMaxG_Range->setText(limits.MaxWeightRange);
    if (limits.MaxWeightAndCapacityFollowLimits) ship.uctMaxG->setValue(limits.Maxima->MaxWeight);
    ship.lblMaxY_Range->setText(limits.MaxCapacityRange);
    if (limits.MaxWeightAndCapacityFollowLimits) {
        ship.uctMaxY->setValue(limits.Maxima->MaxCapacity);
    }
    ship.lblDF_Range->setText(limits.DurabilityRange);
    ship.lblHCnt_Range->setText(limits.CannonRange);
}

}  // namespace

void ApplyHullRule(ShipFrame& ship, EditMode mode, bool keepValues) {
    const int hullCode = SelectedHullCode(*ship.cmbShipkb);
    const std::optional<HullSpec> hull = FindHullSpec(hullCode);
    // The frame is opened, and closed again when there is no hull. The steps in between raise
    // nothing that reads the frame's state, so a frame without a hull is closed at once rather
    // than opened first.
    SetFrameOpen(ship, hull.has_value());
    if (!hull) {
        ship.uctSailorCnt->setMax(0);
        ship.uctSailorCnt->setValue(0);
        ship.lblSailorCnt->setText(SailorCountCaption(0));
    } else {
        ship.lblSailorCnt->setText(SailorCountCaption(hull->CrewMax));
        ship.uctSailorCnt->setMax(hull->CrewMax);
        if (!keepValues) {
            // The standard values meet the new hull's limits, not those the previous hull left
            // on the boxes: the same hull gives the same values whatever came before it. Setting
            // a Max raises nothing; step 5 sets the same limits again.
            if (const std::optional<ShipMaxima> limits = ShipRangeLimitsFor(mode, hullCode).Maxima)
                SetMaxima(ship, *limits);
            GiveStandardValues(ship, *hull);
        }
    }
    ApplyModeLimits(ship, mode, hullCode);
}

void ApplyCannonTypeRule(ShipFrame& ship) {
    if (ship.cmbHkb->SelectedPosition() == NoCannonPosition) {
        ship.uctHCnt->setValue(0);
        ship.uctHCntMax->setValue(0);
    } else {
        ship.uctHCnt->setValue(ship.uctHCntMax->value());
    }
}

void FollowMaximum(uctUDText& current, const uctUDText& maximum) {
    const FollowedMaximum followed = MaximumFollow(current.value(), maximum.value());
    current.setMax(followed.max);
    if (followed.value) current.setValue(*followed.value);
}

void ConnectShipRules(ShipFrame& ship, const EditingState& state, std::function<EditMode()> mode,
                      QObject& context) {
    ShipFrame* s = &ship;
    QObject::connect(
        ship.cmbShipkb, &SelectionBox::Click, &context,
        [s, &state, mode = std::move(mode)] { ApplyHullRule(*s, mode(), state.LoadingFlag == 1); });
    QObject::connect(ship.cmbHkb, &SelectionBox::Click, &context, [s] { ApplyCannonTypeRule(*s); });
    QObject::connect(ship.uctSpeedMax, &uctUDText::Change, &context,
                     [s] { FollowMaximum(*s->uctSpeed, *s->uctSpeedMax); });
    QObject::connect(ship.uctDFMax, &uctUDText::Change, &context,
                     [s] { FollowMaximum(*s->uctDF, *s->uctDFMax); });
    QObject::connect(ship.uctHCntMax, &uctUDText::Change, &context,
                     [s] { FollowMaximum(*s->uctHCnt, *s->uctHCntMax); });
}

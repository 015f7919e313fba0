/*
 * Switches between the two edit modes. The mode is read back from the Normal menu action, so a
 * command sets both checks first: the hull pass asks CurrentEditMode for it. The player tab's
 * limits and the ships' hull rule follow. Normal then ends by pulling values into their ranges, a
 * step Chicken does not have.
 */
#include "rules/window/EditModeCommands.h"

#include <QAction>
#include <vector>

#include "rules/window/EditingState.h"
#include "rules/window/ShipRules.h"
#include "ui/controls/CaptionLabel.h"
#include "ui/controls/MainWindowControls.h"
#include "ui/controls/uctUDText.h"

namespace {

// Indexes into lblRange of the range captions that follow the mode.
constexpr int kAbilityRangeFirst = 0;
constexpr int kMoneyRange = 7;
constexpr int kSavingsRange = 8;

void ApplyPlayerLimits(PlayerTab& w, const EditModeLimits& limits) {
    for (int i = 0; i < 5; ++i) {
        w.uctParam[i]->setMax(limits.AbilityMax);
        w.lblRange[kAbilityRangeFirst + i]->setText(limits.AbilityRangeCaption);
    }
    w.uctMoney[0]->setMax(limits.MoneyMax);
    w.uctMoney[1]->setMax(limits.MoneyMax);
    w.lblRange[kMoneyRange]->setText(limits.MoneyRangeCaption);
    w.lblRange[kSavingsRange]->setText(limits.MoneyRangeCaption);
}

// The hull rule over every ship, also those without a hull, keeping the ships' values.
void ReapplyHullRules(EditModeTargets& w) {
    // The flag makes the third argument true for each call below. It ends at 0 whatever it held
    // before.
    w.state.LoadingFlag = 1;
    for (ShipFrame& ship : w.Ships)
        ApplyHullRule(ship, CurrentEditMode(w.menus), w.state.LoadingFlag == 1);
    w.state.LoadingFlag = 0;
}

// Calls setValue only when the value is out of range: with a maximum of 100, 120 becomes 100,
// while 100 is left untouched.
void Clamp(uctUDText& box) {
    const double max = box.Max();
    const double value = box.value();
    if (value > max) {
        box.setValue(max);
    } else if (box.Min() > value) {
        box.setValue(box.Min());
    }
}

}  // namespace

// Chicken is the answer whenever Normal is unchecked, even if neither action is checked.
EditMode CurrentEditMode(const MainMenus& w) {
    return w.Normal->isChecked() ? EditMode::Normal : EditMode::Chicken;
}

void ChooseChicken(EditModeTargets& w) {
    w.menus.Chicken->setChecked(true);
    w.menus.Normal->setChecked(false);
    w.state.ModeText = EditModeText(EditMode::Chicken);
    ApplyPlayerLimits(w.player, ChickenModeLimits);
    ReapplyHullRules(w);
}

void ChooseNormal(EditModeTargets& w) {
    w.menus.Chicken->setChecked(false);
    w.menus.Normal->setChecked(true);
    w.state.ModeText = EditModeText(EditMode::Normal);
    ApplyPlayerLimits(w.player, NormalModeLimits);
    ReapplyHullRules(w);
    // Last, because it clamps against the maxima that ApplyPlayerLimits has just set.
    ParamSafe(w.player, w.Ships);
}

void ChooseEditMode(EditModeTargets& w, EditMode mode) {
    if (mode == EditMode::Chicken) {
        ChooseChicken(w);
    } else {
        ChooseNormal(w);
    }
}

// Each box is held to its own Min and Max alone; uctSpeed is not compared with uctSpeedMax here.
void ParamSafe(PlayerTab& w, ShipFrames& Ships) {
    std::vector<uctUDText*> boxes(w.uctParam.begin(), w.uctParam.end());
    boxes.insert(boxes.end(), {w.uctMeisei, w.uctAkumei, w.uctStamina});
    boxes.insert(boxes.end(), w.uctMoney.begin(), w.uctMoney.end());
    for (const ShipFrame& ship : Ships) {
        boxes.insert(boxes.end(), {ship.uctSailorCnt, ship.uctSpeed, ship.uctSpeedMax, ship.uctDF,
                                   ship.uctDFMax, ship.uctHCnt, ship.uctHCntMax});
    }
    for (uctUDText* box : boxes) Clamp(*box);
}

#include "rules/window/EditModeCommands.h"

#include <QAction>
#include <vector>

#include "rules/window/ShipRules.h"
#include "ui/CaptionLabel.h"
#include "ui/frmMain.h"
#include "ui/uctUDText.h"

namespace {

// Indexes into lblRange of the range captions that follow the mode.
constexpr int kAbilityRangeFirst = 0;
constexpr int kMoneyRange = 7;
constexpr int kSavingsRange = 8;

void ApplyPlayerLimits(frmMain& w, const EditModeLimits& limits) {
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
void ReapplyHullRules(frmMain& w) {
    w.LoadingFlag = 1;
    for (int i = 0; i < static_cast<int>(w.Ships.size()); ++i) ApplyHullRule(w, i);
    w.LoadingFlag = 0;
}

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

EditMode CurrentEditMode(const frmMain& w) {
    return w.menus.Normal->isChecked() ? EditMode::Normal : EditMode::Chicken;
}

void ChooseChicken(frmMain& w) {
    w.menus.Chicken->setChecked(true);
    w.menus.Normal->setChecked(false);
    w.ModeText = EditModeText(EditMode::Chicken);
    ApplyPlayerLimits(w, ChickenModeLimits);
    ReapplyHullRules(w);
}

void ChooseNormal(frmMain& w) {
    w.menus.Chicken->setChecked(false);
    w.menus.Normal->setChecked(true);
    w.ModeText = EditModeText(EditMode::Normal);
    ApplyPlayerLimits(w, NormalModeLimits);
    ReapplyHullRules(w);
    ParamSafe(w);
}

void ChooseEditMode(frmMain& w, EditMode mode) {
    if (mode == EditMode::Chicken) {
        ChooseChicken(w);
    } else {
        ChooseNormal(w);
    }
}

void ParamSafe(frmMain& w) {
    std::vector<uctUDText*> boxes(w.uctParam.begin(), w.uctParam.end());
    boxes.insert(boxes.end(), {w.uctMeisei, w.uctAkumei, w.uctStamina});
    boxes.insert(boxes.end(), w.uctMoney.begin(), w.uctMoney.end());
    for (const ShipFrame& ship : w.Ships) {
        boxes.insert(boxes.end(), {ship.uctSailorCnt, ship.uctSpeed, ship.uctSpeedMax, ship.uctDF,
                                   ship.uctDFMax, ship.uctHCnt, ship.uctHCntMax});
    }
    for (uctUDText* box : boxes) Clamp(*box);
}

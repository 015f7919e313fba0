#include "gui/rules/EditModeCommands.h"

#include <QAction>
#include <QLineEdit>
#include <cmath>
#include <vector>

#include "core/rules/SpinLimits.h"
#include "gui/controls/CaptionLabel.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/NumberText.h"
#include "gui/controls/uctUDText.h"
#include "gui/rules/EditingState.h"
#include "gui/rules/ShipRules.h"

namespace {

// Indexes into lblRange of the range captions that follow the mode.
constexpr int AbilityRangeFirst = 0;
constexpr int MoneyRange = 7;
constexpr int SavingsRange = 8;

void ApplyPlayerLimits(PlayerTab& w, const EditModeLimits& limits) {
    const QString abilityRange = RangeCaption(limits.AbilityMax);
    const QString moneyRange = RangeCaption(limits.MoneyMax);
    for (int i = 0; i < 5; ++i) {
        w.uctParam[i]->setMax(limits.AbilityMax);
        w.lblRange[AbilityRangeFirst + i]->setText(abilityRange);
    }
    w.uctMoney[0]->setMax(limits.MoneyMax);
    w.uctMoney[1]->setMax(limits.MoneyMax);
    w.lblRange[MoneyRange]->setText(moneyRange);
    w.lblRange[SavingsRange]->setText(moneyRange);
}

// The hull rule over every ship, also those without a hull, keeping the ships' values.
void ReapplyHullRules(ShipFrames& Ships, EditMode mode, EditingState& state) {
    state.LoadingFlag = 1;
    for (ShipFrame& ship : Ships) {
        if (ship.cmbShipkb) ApplyHullRule(ship, mode, state.LoadingFlag == 1);
    }
    state.LoadingFlag = 0;
}

void ReapplyHullRules(EditModeTargets& w) {
    ReapplyHullRules(w.Ships, CurrentEditMode(w.menus), w.state);
}

// The boxes ParamSafe examines, in its order.
std::vector<uctUDText*> ParamSafeBoxes(const PlayerTab& w, const ShipFrames& Ships) {
    std::vector<uctUDText*> boxes(w.uctParam.begin(), w.uctParam.end());
    boxes.insert(boxes.end(), {w.uctMeisei, w.uctAkumei, w.uctStamina});
    boxes.insert(boxes.end(), w.uctMoney.begin(), w.uctMoney.end());
    for (const ShipFrame& ship : Ships) {
        boxes.insert(boxes.end(), {ship.uctSailorCnt, ship.uctSpeed, ship.uctSpeedMax, ship.uctDF,
                                   ship.uctDFMax, ship.uctHCnt, ship.uctHCntMax});
    }
    // A tab not built yet has no boxes; it is brought within the limits once it is built.
    std::erase(boxes, nullptr);
    return boxes;
}

// A spin box's number, limits and shown text, as setting its value works on them.
struct SpinCopy {
    double value = 0;
    double max = 0;
    double min = 0;
    QString text;
};

// Setting value on a copy as uctUDText does: clamped to its limits and shown as its plain text;
// the text-change pass that follows keeps the number, now within the limits. Returns whether the
// shown text changed, which is when the box raises Change.
bool SetCopyValue(SpinCopy& copy, double v) {
    const double clamped = ClampToLimits(v, copy.min, copy.max);
    if (!std::isfinite(clamped)) return false;
    copy.value = clamped;
    const QString text = PlainNumberText(clamped);
    if (text == copy.text) return false;
    copy.text = text;
    return true;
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
    ParamSafe(w.player, w.Ships);
}

void ChooseEditMode(EditModeTargets& w, EditMode mode) {
    if (mode == EditMode::Chicken) {
        ChooseChicken(w);
    } else {
        ChooseNormal(w);
    }
}

void ApplyEditModeToShips(ShipFrames& Ships, EditMode mode, EditingState& state) {
    ReapplyHullRules(Ships, mode, state);
    if (mode == EditMode::Normal) {
        PlayerTab none;
        ParamSafe(none, Ships);
    }
}

void ParamSafe(PlayerTab& w, ShipFrames& Ships) {
    for (uctUDText* box : ParamSafeBoxes(w, Ships)) Clamp(*box);
}

SpinNumbers ParamSafeNumbers(const PlayerTab& w, const ShipFrames& Ships) {
    QHash<const uctUDText*, SpinCopy> copies;
    for (uctUDText* box : ParamSafeBoxes(w, Ships))
        copies.insert(box, {box->value(), box->Max(), box->Min(), box->Text1()->text()});
    // The maximum-follow rule runs on a Change of a maximum box, over its current box.
    QHash<const uctUDText*, const uctUDText*> currentOfMaximum;
    for (const ShipFrame& ship : Ships) {
        currentOfMaximum.insert(ship.uctSpeedMax, ship.uctSpeed);
        currentOfMaximum.insert(ship.uctDFMax, ship.uctDF);
        currentOfMaximum.insert(ship.uctHCntMax, ship.uctHCnt);
    }
    const auto setValue = [&](const uctUDText* box, double v) {
        SpinCopy& copy = copies[box];
        if (!SetCopyValue(copy, v)) return;
        if (const uctUDText* current = currentOfMaximum.value(box)) {
            SpinCopy& follower = copies[current];
            const FollowedMaximum followed = MaximumFollow(follower.value, copy.value);
            follower.max = followed.max;
            if (followed.value) SetCopyValue(follower, *followed.value);
        }
    };
    for (uctUDText* box : ParamSafeBoxes(w, Ships)) {
        const SpinCopy copy = copies.value(box);
        if (copy.value > copy.max) {
            setValue(box, copy.max);
        } else if (copy.min > copy.value) {
            setValue(box, copy.min);
        }
    }
    SpinNumbers changed;
    for (auto at = copies.cbegin(); at != copies.cend(); ++at) {
        if (at.value().value != at.key()->value()) changed.insert(at.key(), at.value().value);
    }
    return changed;
}

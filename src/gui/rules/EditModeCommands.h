#pragma once

#include <QHash>

#include "core/rules/EditMode.h"
#include "gui/controls/MainWindowControls.h"

struct EditingState;

// Choosing the edit mode from the menu items Normal and Chicken, and ParamSafe, which pulls every
// bounded value back into its box's range.

// What choosing a mode acts on: the two menu items, the player's bounded boxes and their range
// captions, the ships (the hull rule runs over each) and the mode text and LoadingFlag.
struct EditModeTargets {
    MainMenus& menus;
    PlayerTab& player;
    ShipFrames& Ships;
    EditingState& state;
};

// The mode the rules apply: Normal while the menu item Normal is checked, else Chicken.
EditMode CurrentEditMode(const MainMenus& menus);

// Chicken: check Chicken, uncheck Normal, mode text "1", the wide ability and money limits, then
// the hull rule over ships 0 to 7 with LoadingFlag raised. Nothing is clamped.
void ChooseChicken(EditModeTargets& window);

// Normal: uncheck Chicken, check Normal, mode text "0", the tight ability and money limits, the
// hull rule over ships 0 to 7 with LoadingFlag raised, then ParamSafe. Both run in full on every
// call, also when the mode is already the chosen one.
void ChooseNormal(EditModeTargets& window);

// The start-up's choice: the one of the two above that mode names.
void ChooseEditMode(EditModeTargets& window, EditMode mode);

// For each box in this order: uctParam(0..4), uctMeisei, uctAkumei, uctStamina, uctMoney(0..2),
// then per ship uctSailorCnt, uctSpeed, uctSpeedMax, uctDF, uctDFMax, uctHCnt, uctHCntMax: a
// value above Max is set to Max, else a value below Min to Min. The maximum weight and capacity
// and the face graphic are not examined. A current box comes before its maximum box, so setting
// the maximum (and the maximum-follow rule it runs) clamps the current value last.
void ParamSafe(PlayerTab& player, ShipFrames& Ships);

// What choosing mode does to the ships alone (the hull rules, then in Normal ParamSafe over the
// ships), for ships built after the mode was chosen; LoadingFlag ends at 0 as the choice leaves it.
void ApplyEditModeToShips(ShipFrames& Ships, EditMode mode, EditingState& state);

// The numbers ParamSafe would leave in the boxes whose value it changes, worked out on copies
// of the boxes' numbers, texts and limits, with the maximum-follow rule that setting a maximum
// box runs: no box changes and no event is raised. A write runs ParamSafe on the boxes before
// it gathers them, so these are the numbers it stores; the changes view shows them without
// moving anything the user sees.
using SpinNumbers = QHash<const uctUDText*, double>;
SpinNumbers ParamSafeNumbers(const PlayerTab& player, const ShipFrames& Ships);

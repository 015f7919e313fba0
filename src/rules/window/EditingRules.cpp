/*
 * Wires the window's signals to the rule functions and adds no rule of its own. A second call
 * would connect everything again, so each event would run its rule twice.
 */
#include "rules/window/EditingRules.h"

#include <QAction>

#include "rules/window/CalendarHandlers.h"
#include "rules/window/EditModeCommands.h"
#include "rules/window/ShipRules.h"
#include "ui/frmMain.h"

namespace {

// Signals carry a ship index; one outside 0 to 7 names no ship.
ShipFrame* ShipAt(frmMain& w, int i) {
    // The size is cast to int to keep the comparison signed: -1 fails the first test, and with
    // eight ships 8 fails the second.
    return i >= 0 && i < static_cast<int>(w.Ships.size()) ? &w.Ships[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

}  // namespace

void ConnectEditingRules(frmMain& w) {
    frmMain* window = &w;
    // The window is also the context object, so Qt drops the connection when it is destroyed and
    // the captured pointer is not used afterwards.
    QObject::connect(window, &frmMain::cmbShipkb_Click, window,
                     [window](int i) { ApplyHullRule(*window, i); });
    QObject::connect(window, &frmMain::cmbHkb_Click, window, [window](int i) {
        if (ShipFrame* ship = ShipAt(*window, i)) ApplyCannonTypeRule(*ship);
    });
    QObject::connect(window, &frmMain::uctSpeedMax_Change, window, [window](int i) {
        if (ShipFrame* ship = ShipAt(*window, i))
            FollowMaximum(*ship->uctSpeed, *ship->uctSpeedMax);
    });
    QObject::connect(window, &frmMain::uctDFMax_Change, window, [window](int i) {
        if (ShipFrame* ship = ShipAt(*window, i)) FollowMaximum(*ship->uctDF, *ship->uctDFMax);
    });
    QObject::connect(window, &frmMain::uctHCntMax_Change, window, [window](int i) {
        if (ShipFrame* ship = ShipAt(*window, i)) FollowMaximum(*ship->uctHCnt, *ship->uctHCntMax);
    });
    QObject::connect(window, &frmMain::cmbNow_Click, window,
                     [window](int i) { OnNowDateChanged(*window, i); });
    QObject::connect(window, &frmMain::cmbBirth_Click, window,
                     [window](int i) { OnBirthDateChanged(*window, i); });
    // QAction emits triggered on activation but not on setChecked, so the checks ChooseNormal sets
    // do not re-enter these two handlers.
    QObject::connect(w.menus.Normal, &QAction::triggered, window,
                     [window] { ChooseNormal(*window); });
    QObject::connect(w.menus.Chicken, &QAction::triggered, window,
                     [window] { ChooseChicken(*window); });
}

/*
 * Builds parts of the window for tests in a fixed order: frames first, then the rules connected to
 * them, then the boxes filled. Filling selects entries and so already runs the rules, which is why
 * it comes after the wiring. The lookups search below tabs and end the test program when a name is
 * not found.
 */
#include "support/RuleGroups.h"

#include <QLabel>
#include <QLineEdit>

#include "core/base/IndexedName.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "gui/rules/CalendarHandlers.h"
#include "gui/rules/ShipRules.h"
#include "gui/window/FillSelectionBoxes.h"
#include "gui/window/frmMainLayout.h"

RuleGroup::RuleGroup() { AddWindowTabs(tabs); }

RuleGroup::~RuleGroup() = default;

uctUDText* RuleGroup::Spin(const QString& name) const { return Find<uctUDText>(name); }

uctUDText* RuleGroup::Spin(const char* name, int i) const {
    return Spin(IndexedName(QLatin1String(name), i));
}

SelectionBox* RuleGroup::Box(const char* name, int i) const {
    return Find<SelectionBox>(IndexedName(QLatin1String(name), i));
}

QLineEdit* RuleGroup::Text(const char* name, int i) const {
    return Find<QLineEdit>(IndexedName(QLatin1String(name), i));
}

QString RuleGroup::Caption(const QString& name) const { return Find<QLabel>(name)->text(); }

QString RuleGroup::Caption(const char* name, int i) const {
    return Caption(IndexedName(QLatin1String(name), i));
}

ShipGroup::ShipGroup(std::initializer_list<int> indexes, EditMode mode) : mode(mode) {
    for (int i : indexes) {
        BuildShipFrame(tabs, ships[i], i);
        // The rules get a function instead of a value, so a test that changes mode later is
        // followed. Without this-> the name would mean the constructor's parameter.
        ConnectShipRules(
            ships[i], state, [this] { return this->mode; }, wiring);
    }
    for (int i : indexes) FillShipBoxes(ships[i]);
}

PlayerGroup::PlayerGroup(bool ready) {
    BuildPlayerFrames(tabs, player);
    ConnectDateHandlers(player, state, wiring);
    FillDateLists(player);
    // Set last, so the handlers that run while the lists are filled do not yet see the requested
    // value.
    state.WindowReady = ready;
}

EditModeGroup::EditModeGroup() {
    BuildMainWindowMenus(menuBarHost, menus);
    BuildPlayerFrames(tabs, player);
    for (int i = 0; i < 8; ++i) {
        BuildShipFrame(tabs, ships[i], i);
        // The mode is read from the menus at each call, so the menus must be built before a rule
        // runs.
        ConnectShipRules(
            ships[i], state, [this] { return CurrentEditMode(menus); }, wiring);
    }
    for (ShipFrame& ship : ships) FillShipBoxes(ship);
    state.WindowReady = true;
}

#pragma once

#include <QMainWindow>
#include <QString>
#include <initializer_list>

#include "core/rules/EditMode.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/TabControl.h"
#include "gui/rules/EditModeCommands.h"
#include "gui/rules/EditingState.h"

class CaptionLabel;

// The groups of controls that the rules over controls take, each made alone by the window's own
// builders (gui/window/frmMainLayout.h), filled by its own fill functions and wired to its rules
// as the window wires them, in the order the window's start-up fills them, but without the rest
// of the window. Controls keep their object names ("cmbShipkb(3)") and are found by them.
class RuleGroup {
public:
    RuleGroup();
    virtual ~RuleGroup();
    RuleGroup(const RuleGroup&) = delete;
    RuleGroup& operator=(const RuleGroup&) = delete;

    EditingState state;
    TabControl tabs;  // the pages the frames are made on; destroyed first, with its controls

    template <typename Control>
    Control* Find(const QString& name) const {
        auto* control = tabs.findChild<Control*>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    uctUDText* Spin(const QString& name) const;
    uctUDText* Spin(const char* name, int i) const;
    SelectionBox* Box(const char* name, int i = 0) const;
    QLineEdit* Text(const char* name, int i) const;
    QString Caption(const QString& name) const;
    QString Caption(const char* name, int i) const;
};

// Ship frames fmeShip1(i) for the given indexes, each filled (FillShipBoxes, whose selections
// already run the rules) and wired to its hull, cannon-type and maximum-follow rules, in mode.
class ShipGroup : public RuleGroup {
public:
    explicit ShipGroup(std::initializer_list<int> indexes = {0}, EditMode mode = EditMode::Normal);

    EditMode mode;
    ShipFrames ships{};
    QObject wiring;  // receives the rules' connections, gone before what they read
};

// The player's tab with its date boxes filled (FillDateLists, whose selections already run the
// handlers) and wired to the calendar handlers; WindowReady as asked once they are filled.
class PlayerGroup : public RuleGroup {
public:
    explicit PlayerGroup(bool ready = true);

    PlayerTab player;
    QObject wiring;
};

// What choosing an edit mode acts on: the menu items Normal and Chicken (the window's own menu
// bar on a bare main window), the player's tab and the eight ships, filled and wired as above,
// Normal checked and no mode chosen yet, as start-up leaves them before its choice.
class EditModeGroup : public RuleGroup {
public:
    EditModeGroup();

    QMainWindow menuBarHost;
    MainMenus menus;
    PlayerTab player;
    ShipFrames ships{};
    EditModeTargets targets{menus, player, ships, state};
    QObject wiring;
};

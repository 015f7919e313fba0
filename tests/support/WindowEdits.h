#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

class QWidget;
class frmMain;
class WindowFixture;

// Everything the tabs of the window show and hold, one line per control, under its object name:
// each spin box's value, limits, text and flags, each selection box's entries, selection and
// enabled state, each check box and option button, each name box, each label's caption, and the
// edit mode. Two windows that give the same lines look and behave alike; a failed comparison names
// the first control that differs. Lines are sorted by name.
QStringList ShownValues(frmMain& window);

// Shows the tab that holds control, as a user does before reaching it.
void ShowTabOf(frmMain& window, QWidget* control);

// One random edit through the real window as a user makes it, and a short description of it:
// typing a number into a spin box (beyond its limits or with a half at times), a step of its up
// or down button, a pick in a selection box, a click on a check box or an option button, typing
// a name, or choosing an edit mode from the menu. Only controls the user can reach are used
// (enabled, on the tab shown for the edit).
QString RandomWindowEdit(WindowFixture& fixture, QRandomGenerator& random);

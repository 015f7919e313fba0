/*
 * Switches the player tab between its looks with and without an open file. One flag enables or
 * disables the write and reload buttons and picks a single colour, which then goes to each of the
 * listed boxes. The boxes themselves are only coloured here, not enabled or disabled.
 */
#include "gui/document/UseChange.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "gui/controls/MainWindowControls.h"
#include "gui/controls/PaletteColours.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/SystemColours.h"
#include "gui/controls/uctUDText.h"

namespace {

// A text box or a selection box draws its field with Base, a closed selection box that is not
// editable with Button: both are given the colour.
void SetBackground(QWidget* control, const QColor& color) {
    SetPaletteColours(*control, {QPalette::Base, QPalette::Button}, color);
}

// Overload resolution prefers this exact match to the QWidget version, so spin boxes take the
// colour through their own setter instead of the palette roles.
void SetBackground(uctUDText* control, const QColor& color) { control->setBackColor(color); }

}  // namespace

void ApplyUseChange(CommandButtons& commands, PlayerTab& w, bool flg) {
    // Fetched anew on each call, so a later call uses whatever the colour functions return by
    // then.
    const QColor color = flg ? WindowBackgroundColour() : ButtonFaceColour();
    commands.cmdUpdate->setEnabled(flg);
    commands.cmdRead->setEnabled(flg);

    for (SelectionBox* box : w.cmbNow) SetBackground(box, color);
    SetBackground(w.txtFirst_Name, color);
    SetBackground(w.txtFamily_Name, color);
    for (uctUDText* box : w.uctParam) SetBackground(box, color);
    SetBackground(w.cmbWife, color);
    SetBackground(w.uctMeisei, color);
    SetBackground(w.uctAkumei, color);
    SetBackground(w.cmbSyoku, color);
    SetBackground(w.uctStamina, color);
    SetBackground(w.uctKaoCG, color);
    for (SelectionBox* box : w.cmbBirth) SetBackground(box, color);
    SetBackground(w.cmbBlood, color);
    SetBackground(w.cmbCountry, color);
    for (uctUDText* box : w.uctMoney) SetBackground(box, color);
}

/*
 * Switches the window between two looks: one flag enables or disables the two command buttons and
 * picks a single colour, which is then pushed into the player's boxes through the SetBackground
 * overload that fits each box's type.
 */
#include "savedata/window/UseChange.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "ui/controls/MainWindowControls.h"
#include "ui/controls/SelectionBox.h"
#include "ui/controls/SystemColours.h"
#include "ui/controls/uctUDText.h"

namespace {

// A text box or a selection box draws its field with Base, a closed selection box that is not
// editable with Button: both are given the colour.
void SetBackground(QWidget* control, const QColor& color) {
    // The palette is copied, changed and set back, so the control's other colour roles stay as
    // they were.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
}

// As the exact match, this overload wins over the QWidget one for a uctUDText, whose visible field
// is an inner text box with a palette of its own.
void SetBackground(uctUDText* control, const QColor& color) { control->setBackColor(color); }

}  // namespace

void ApplyUseChange(CommandButtons& commands, PlayerTab& w, bool flg) {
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

#pragma once

class frmMain;

// The look of the window with an open save file (flg true) or without one: 再読込 and 書込
// enabled or disabled, and the player's editable boxes on the window-background colour or on
// the button-face colour. frmMain::UseChange routes here.
void ApplyUseChange(frmMain& window, bool flg);

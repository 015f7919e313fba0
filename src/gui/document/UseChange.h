#pragma once

struct CommandButtons;
struct PlayerTab;

// The look of the window with an open save file (flg true) or without one: 再読込 and 書込
// enabled or disabled, and the player's editable boxes on the window-background colour or on
// the button-face colour. The window's UseChange routes here.
void ApplyUseChange(CommandButtons& commands, PlayerTab& player, bool flg);

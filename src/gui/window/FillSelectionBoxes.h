#pragma once

struct MainWindowControls;
struct PlayerTab;
struct ShipFrame;

// Fills every selection box of the window once, at start-up, in the order the rules rely on:
// the date boxes, cmbSyoku, cmbBlood, cmbCountry, the skill boxes, cmbWife, then per ship
// cmbHkb, cmbSensyu, cmbMst, cmbShipkb, then cmbBuka and cmbItem. Each box's first selection
// raises its Click, so the handlers connected by then run as they would for a user's pick.
// part: the boxes of the first tab only, of the others only (built after the window), or all;
// each part keeps the order above.
enum class FillPart { All, FirstTab, OtherTabs };
void FillSelectionBoxes(MainWindowControls& controls, FillPart part = FillPart::All);

// The six date boxes: current year 1480 to 1650, birth year 1400 to 1650, months 1 to 12, days
// 1 to 31, each entry's item datum its number. Selects, in this order, 1480, 1, 1 of the
// current date and 1650, 1, 1 of the birth date.
void FillDateLists(PlayerTab& player);

// One ship's boxes, in this order: cmbHkb, cmbSensyu, cmbMst, cmbShipkb.
void FillShipBoxes(ShipFrame& ship);

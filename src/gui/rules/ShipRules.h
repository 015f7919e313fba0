#pragma once

#include <functional>

#include "core/rules/EditMode.h"
#include "core/rules/SpinLimits.h"

class QObject;
class uctUDText;
struct EditingState;
struct ShipFrame;

// The three rules that keep a ship's frame consistent with its hull, its cannon type and its
// maximum boxes. Each value they set raises the box's Change, whose handlers (the
// maximum-follow rule) run to completion before the rule goes on; none of them re-enters the
// hull rule.

// The hull rule on one frame, run on every selection of its cmbShipkb with the window's edit
// mode (the checked state of menu Normal) and LoadingFlag. keepValues (LoadingFlag 1) applies the
// hull's limits, captions and enabled states but gives the ship none of the hull's standard values;
// in Normal the maximum weight and capacity are set to the hull's limits all the same.
void ApplyHullRule(ShipFrame& ship, EditMode mode, bool keepValues);

// The cannon-type rule: "255： なし" (position 0 of cmbHkb) means no cannons, 0 of 0; any other
// entry, or none, fills the cannon count up to the maximum cannon count.
void ApplyCannonTypeRule(ShipFrame& ship);

// The maximum-follow rule, run on every change of the maximum box's shown text: the maximum
// (as a whole number) becomes the current box's Max and lowers a current value above it.
void FollowMaximum(uctUDText& current, const uctUDText& maximum);

// Runs the three rules on the frame's events: the hull rule on every Click of cmbShipkb, with
// the mode that mode gives and state's LoadingFlag at that moment; the cannon-type rule on every
// Click of cmbHkb; the maximum-follow rule on every Change of uctSpeedMax, uctDFMax and
// uctHCntMax over their current boxes. context receives the connections; state outlives them.
void ConnectShipRules(ShipFrame& ship, const EditingState& state, std::function<EditMode()> mode,
                      QObject& context);

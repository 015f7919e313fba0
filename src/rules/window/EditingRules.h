#pragma once

// The editing rules as the window's flows use them: the edit-mode commands and ParamSafe come
// with this header.
#include "rules/window/EditModeCommands.h"

class frmMain;

// Connects every editing rule to the window event that runs it:
//   cmbShipkb_Click(i)                     -> ApplyHullRule(window, i)
//   cmbHkb_Click(i)                        -> ApplyCannonTypeRule(Ships[i])
//   uctSpeedMax_Change(i), uctDFMax_Change(i), uctHCntMax_Change(i)
//                                          -> FollowMaximum of that pair
//   cmbNow_Click(i), cmbBirth_Click(i)     -> OnNowDateChanged, OnBirthDateChanged
//   menus.Normal, menus.Chicken triggered  -> ChooseNormal, ChooseChicken
// Call it once, right after the window is built and before its boxes are filled, so that the
// selections made while filling run the hull, cannon and calendar rules.
void ConnectEditingRules(frmMain& window);

#pragma once

#include <QList>

class QRadioButton;

// Tab enters a group of option buttons on its checked button. Qt keeps one Tab stop per group,
// on the button that last had the focus, which is the first button until one is focused; here
// the stop follows the check instead, whether the user or a load sets it. Arrow keys still move
// within the group (and check as they go).
void KeepTabStopOnCheckedOption(const QList<QRadioButton*>& group);

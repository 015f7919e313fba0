#pragma once

#include <QString>

#include "core/rules/EditMode.h"

class QWidget;
struct MainWindowControls;

// The tips of the commands: what 設定's Normal and Chicken allow (their status tips, also shown
// as tooltips in the menu, as the window has no status bar to show them in), and the keys of
// 書込 and 再読込 in their buttons' tooltips ("書込 (Ctrl+S)"), as the menu items show theirs.
void AddCommandTips(QWidget& window, MainWindowControls& controls);

// What the mode allows, in the words of its status tip.
QString EditModeTip(EditMode mode);

// The key that clicks a command button, as the platform writes it ("Ctrl+S"); empty when none.
// shortcutName: the objectName of its QShortcut on window ("keyUpdate", "keyRead").
QString CommandKeyText(const QWidget& window, const char* shortcutName);

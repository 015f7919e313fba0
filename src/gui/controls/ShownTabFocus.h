#pragma once

class QTabWidget;

// Gives the focus to the first control of the shown tab that Tab would reach: the first in the
// window's focus order that lies on the tab's page, takes focus by Tab and is shown and enabled.
// In a window not yet shown, that control takes the focus when the window first becomes active.
void FocusFirstControlOfShownTab(QTabWidget& tabs);

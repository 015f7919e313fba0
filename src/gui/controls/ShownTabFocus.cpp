/*
 * Walks the window's focus chain once, starting after the window itself, and stops at the first
 * control that qualifies; when none does, the focus stays where it was.
 */
#include "gui/controls/ShownTabFocus.h"

#include <QTabWidget>

void FocusFirstControlOfShownTab(QTabWidget& tabs) {
    QWidget* page = tabs.currentWidget();
    if (!page) return;
    QWidget* window = page->window();
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->isVisibleTo(window) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

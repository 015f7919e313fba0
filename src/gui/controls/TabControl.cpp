/*
 * Runs a callback ahead of user input that may switch tabs, steps through the enabled tabs by
 * shortcut, and holds frames at places relative to the control. Mouse, wheel and key input reaches
 * the callback through an event filter on the tab row, shortcuts through StepTab. Places are
 * stored and applied again on each show and resize.
 */
#include "gui/controls/TabControl.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    const struct {
        QKeyCombination keys;
        int step;
    } switches[] = {{Qt::CTRL | Qt::Key_PageDown, 1},
                    {Qt::CTRL | Qt::Key_PageUp, -1},
                    {Qt::CTRL | Qt::Key_Tab, 1},
                    {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1}};
    for (const auto& [keys, step] : switches) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepTab(step); });
    }
}

void TabControl::SetBeforeSwitch(std::function<void()> beforeSwitch) {
    if (!beforeSwitch_) tabBar()->installEventFilter(this);
    beforeSwitch_ = std::move(beforeSwitch);
}

bool TabControl::eventFilter(QObject* watched, QEvent* event) {
    // The event still goes on to the tab row, so the callback can run with no switch following, as
    // on a click on the shown tab.
    if (watched == tabBar() && beforeSwitch_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
                beforeSwitch_();
                break;
            default:
                break;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void TabControl::StepTab(int step) {
    if (beforeSwitch_) beforeSwitch_();
    const int tabs = count();
    int tab = currentIndex();
    for (int pass = 1; pass < tabs; ++pass) {
        // Adding tabs keeps the remainder from going negative: with 4 tabs, step -1 from tab 0
        // gives (0 - 1 + 4) % 4 = 3.
        tab = (tab + step + tabs) % tabs;
        if (isTabEnabled(tab)) {
            setCurrentIndex(tab);
            return;
        }
    }
}

void TabControl::PlaceOnPage(int tab, QWidget* frame, QPoint place) {
    placed_.push_back({tab, frame, place});
    ApplyPlaces();
}

void TabControl::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    ApplyPlaces();
}

void TabControl::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    ApplyPlaces();
}

void TabControl::ApplyPlaces() {
    for (const PlacedFrame& placed : placed_) {
        const QWidget* page = widget(placed.tab);
        const QPoint pageOffset = page ? page->mapTo(this, QPoint(0, 0)) : QPoint();
        // A child moves relative to its page: place (10, 40) on a page at (2, 25) becomes (8, 15).
        placed.frame->move(placed.place - pageOffset);
    }
}

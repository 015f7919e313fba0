#include "gui/controls/TabControl.h"

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {}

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
        placed.frame->move(placed.place - pageOffset);
    }
}

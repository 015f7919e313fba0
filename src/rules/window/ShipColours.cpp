/*
 * Looks both colours up in the application palette on each call, caching nothing.
 */
#include "rules/window/ShipColours.h"

#include <QApplication>
#include <QPalette>

QColor WindowBackgroundColour() { return QApplication::palette().color(QPalette::Base); }

QColor InactiveBorderColour() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::Window);
}

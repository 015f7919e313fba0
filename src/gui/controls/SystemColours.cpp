/*
 * Reads the application palette anew on each call, so a colour kept by a caller misses later
 * palette changes.
 */
#include "gui/controls/SystemColours.h"

#include <QApplication>
#include <QPalette>

QColor WindowBackgroundColour() { return QApplication::palette().color(QPalette::Base); }

QColor ButtonFaceColour() { return QApplication::palette().color(QPalette::Button); }

QColor InactiveBorderColour() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::Window);
}

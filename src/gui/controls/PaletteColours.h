#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

class QWidget;

// Gives the widget's palette the colour for each role, in every colour group, as
// QPalette::setColor does, and sets the palette only when that changes it: setting the palette a
// widget already has changes nothing, yet still works out the palette it would inherit. The ship
// rules and the file state set the same colours again and again.
void SetPaletteColours(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                       const QColor& colour);

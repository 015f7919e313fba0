/*
 * Sets several palette roles to one colour, calling setPalette only when that changes something.
 */
#include "ui/controls/PaletteColours.h"

#include <QWidget>

void SetPaletteColours(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                       const QColor& colour) {
    const QPalette& current = widget.palette();
    QPalette palette = current;
    for (const QPalette::ColorRole role : roles) palette.setColor(role, colour);
    // Palette equality ignores the resolve mask, so an equal but merely inherited colour is still
    // set explicitly.
    if (palette == current && palette.resolveMask() == current.resolveMask()) return;
    widget.setPalette(palette);
}

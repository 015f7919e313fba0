#include "gui/controls/PaletteColours.h"

#include <QBrush>
#include <QWidget>

namespace {

// Whether the palette already holds the colour as its own for the role in every colour group,
// so that setting it would leave the palette as it is.
bool HoldsColour(const QPalette& palette, QPalette::ColorRole role, const QBrush& brush) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (!palette.isBrushSet(group, role) || palette.brush(group, role) != brush) return false;
    }
    return true;
}

}  // namespace

void SetPaletteColours(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                       const QColor& colour) {
    const QBrush brush(colour);
    bool held = true;
    for (const QPalette::ColorRole role : roles)
        held = held && HoldsColour(widget.palette(), role, brush);
    if (held) return;
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : roles) palette.setColor(role, colour);
    widget.setPalette(palette);
}

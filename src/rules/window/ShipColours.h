#pragma once

#include <QColor>

// The two backgrounds of a ship frame's name box and spin boxes, from the application palette so
// that they follow the desktop's colours.

// An open frame (the ship has a hull): the background of text a user edits, QPalette::Base.
QColor WindowBackgroundColour();

// A closed frame (no hull): the grey of a disabled window's face, QPalette::Window of the
// Disabled group, so the closed boxes look like the rest of a greyed-out frame.
QColor InactiveBorderColour();

#pragma once

#include <QColor>

// The system colours the window uses, from the application palette so that they follow the
// desktop's colours.

// A window's background, the colour text a user edits is drawn on (QPalette::Base): the look
// of a window with a file, and of an open ship frame.
QColor WindowBackgroundColour();

// Button faces (QPalette::Button): the look of a window without a file.
QColor ButtonFaceColour();

// A closed ship frame (no hull): the grey of a disabled window's face, QPalette::Window of the
// Disabled group, so the closed boxes look like the rest of a greyed-out frame.
QColor InactiveBorderColour();

#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// The first message box of a run takes twice as long to show as the later ones: the style
// looks up the icon of its buttons in the desktop's icon theme, which is read on first use, and
// the glyphs of its text are loaded from the font. Once window has been painted for the first
// time, in the next pass of the event loop, this does both ahead: it looks up the icons of the
// OK, Yes and No buttons and lays out texts in the font of a message box's text; then it runs
// prepare, when given (the prompts make the box of their messages ahead).
void WarmUpMessageBoxesAfterFirstPaint(QWidget& window, const QStringList& texts,
                                       std::function<void()> prepare = {});

#pragma once

#include <QIcon>

class QWidget;

// The program's icon (resources/icon), in the sizes a window system shows.
QIcon NavaruneIcon();

// Gives window the icon once the event loop runs, so that decoding it does not delay the
// window's first appearance.
void SetNavaruneIconSoon(QWidget& window);

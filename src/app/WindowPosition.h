#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// The settings file keeps the window's place in twips, 15 to a pixel.
qint32 PixelsToStoredTwips(int pixels);
int StoredTwipsToPixels(qint32 twips);

// Where a window of frameSize whose frame's top-left corner is at place ends up: at place when
// its title bar can be reached there (a strip along its top edge, TitleStripHeight high and at
// least MinimumVisibleWidth wide, lies on one of the screens), otherwise moved into the primary
// screen, as near to place as that screen allows. A position stored on a monitor that has since
// gone would otherwise open the editor where nobody can see or move it.
QPoint PlaceOnScreens(QPoint place, QSize frameSize, const QList<QRect>& screens,
                      const QRect& primaryScreen);

inline constexpr int TitleStripHeight = 24;
inline constexpr int MinimumVisibleWidth = 48;

// The available areas of the screens the program can show windows on, and of the primary one.
QList<QRect> AvailableScreenAreas();
QRect PrimaryScreenArea();

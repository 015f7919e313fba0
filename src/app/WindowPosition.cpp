/*
 * Converts window places between pixels and the twips of the settings, and picks a place where the
 * title bar can be reached. PlaceOnScreens tries each screen in turn and, when none will do,
 * clamps both axes into the primary one. The screen areas come from Qt.
 */
#include "app/WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "gui/controls/Twips.h"

qint32 PixelsToStoredTwips(int pixels) { return pixels * TwipsPerPixel; }

int StoredTwipsToPixels(qint32 twips) {
    // Rounds to the nearest pixel: 1000 twips are 66.67 pixels and give 67.
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

namespace {

bool TitleBarReachable(QPoint place, QSize frameSize, const QRect& screen) {
    const int width = std::max(frameSize.width(), 1);
    const QRect strip(place, QSize(width, TitleStripHeight));
    const QRect visible = strip.intersected(screen);
    // A window narrower than the minimum need only show its own width: one 30 wide asks for 30,
    // not 48.
    return visible.height() == TitleStripHeight &&
           visible.width() >= std::min(MinimumVisibleWidth, width);
}

int ClampInto(int start, int length, int areaStart, int areaLength) {
    // For a window longer than the area, last becomes areaStart, which keeps clamp's bounds in
    // order and its start visible.
    const int last = std::max(areaStart, areaStart + areaLength - length);
    return std::clamp(start, areaStart, last);
}

}  // namespace

QPoint PlaceOnScreens(QPoint place, QSize frameSize, const QList<QRect>& screens,
                      const QRect& primaryScreen) {
    for (const QRect& screen : screens) {
        if (TitleBarReachable(place, frameSize, screen)) return place;
    }
    if (primaryScreen.isEmpty()) return place;
    return {ClampInto(place.x(), frameSize.width(), primaryScreen.x(), primaryScreen.width()),
            ClampInto(place.y(), frameSize.height(), primaryScreen.y(), primaryScreen.height())};
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

QRect PrimaryScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Places and sizes of the window are kept in twips, as the window was drawn: 15 twips make one
// device-independent pixel at 96 DPI; Qt's high-DPI scaling does the rest.
constexpr int TwipsPerPixel = 15;

// Nearest whole pixel (halves round up); the layout holds no negative places.
constexpr int TwipsToPixels(int twips) { return (2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel); }

constexpr QPoint TwipsPoint(int left, int top) { return {TwipsToPixels(left), TwipsToPixels(top)}; }

constexpr QSize TwipsSize(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

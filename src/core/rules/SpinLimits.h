#pragma once

#include <optional>

// The arithmetic of a bounded number box, written once: the box itself (uctUDText), the
// maximum-follow rule and the write's preview, which works it out on copies of the boxes,
// all use it, so the preview cannot come out other than the boxes.

// A number brought within a box's limits: above Max it becomes Max, then below Min it becomes
// Min, so that with Min above Max it ends at Min.
constexpr double ClampToLimits(double number, double min, double max) {
    double clamped = number;
    if (clamped > max) clamped = max;
    if (clamped < min) clamped = min;
    return clamped;
}

// A box's value as a whole number: the nearest one, an exact half to the even one; beyond int's
// range, its nearest end.
int WholeNumber(double value);

// The maximum-follow rule on numbers: a maximum box's value, as a whole number, becomes its
// current box's Max, and lowers a current value above it to it.
struct FollowedMaximum {
    int max;                   // the current box's new Max
    std::optional<int> value;  // the current box's new value; none: it keeps its value
};
FollowedMaximum MaximumFollow(double currentValue, double maximumValue);

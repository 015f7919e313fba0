/*
 * Rounds by comparing the fraction above the floor with one half.
 */
#include "core/base/Rounding.h"

#include <cmath>

double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    // For -2.5 the floor is -3 and fmod gives -1, so the result is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

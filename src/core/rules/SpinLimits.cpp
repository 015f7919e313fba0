/*
 * Rounds box values to int and applies a maximum to its current value.
 */
#include "core/rules/SpinLimits.h"

#include <limits>

#include "core/base/Rounding.h"

int WholeNumber(double value) {
    const double rounded = RoundHalfToEven(value);
    // Written as a negation so that NaN, which fails every comparison, ends here and never reaches
    // the cast.
    if (!(rounded >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (rounded > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

FollowedMaximum MaximumFollow(double currentValue, double maximumValue) {
    const int limit = WholeNumber(maximumValue);
    // Compares the rounded values: a current 100.4 under a maximum of 100 is kept.
    if (limit < WholeNumber(currentValue)) return {limit, limit};
    return {limit, std::nullopt};
}

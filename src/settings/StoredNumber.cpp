/*
 * Turns stored text into a 16-bit or 32-bit integer: it is parsed as a double, rounded, then
 * range-checked before the cast, and text that fails a step gives nullopt.
 */
#include "settings/StoredNumber.h"

#include <cmath>
#include <limits>

namespace {

template <typename Int>
std::optional<Int> StoredWholeNumber(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    const double whole = RoundHalfToEven(number);
    // The check follows the rounding: for qint16, 32767.4 becomes 32767 and fits, while 32767.5
    // becomes 32768 and is refused.
    if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(whole);
}

}  // namespace

double RoundHalfToEven(double value) {
    // Written out rather than std::nearbyint, which follows the floating-point environment.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, whose floor is -3,
    // gives -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<qint32> StoredInt32(const QString& text) { return StoredWholeNumber<qint32>(text); }

std::optional<qint16> StoredInt16(const QString& text) { return StoredWholeNumber<qint16>(text); }

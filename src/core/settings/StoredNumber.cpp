/*
 * Reads the text as a double, so "12.0" or "1e3" is accepted, and yields no value for text that is
 * no number.
 */
#include "core/settings/StoredNumber.h"

#include <cmath>
#include <limits>

namespace {

template <typename Int>
std::optional<Int> StoredWholeNumber(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    const double whole = RoundHalfToEven(number);
    // Tested after rounding and before the cast, which is undefined for values out of range: 40000
    // is refused for qint16.
    if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(whole);
}

}  // namespace

std::optional<qint32> StoredInt32(const QString& text) { return StoredWholeNumber<qint32>(text); }

std::optional<qint16> StoredInt16(const QString& text) { return StoredWholeNumber<qint16>(text); }

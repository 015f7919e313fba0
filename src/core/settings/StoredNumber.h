#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/base/Rounding.h"

// Whole numbers stored as decimal text ("Left", "Top", "mode"). The program writes only whole
// numbers there; a fraction goes to the nearest whole number, an exact half to the even one.
// A text that is not a finite number, or whose rounded value does not fit, gives no value, so
// the caller keeps its default.

std::optional<qint32> StoredInt32(const QString& text);
std::optional<qint16> StoredInt16(const QString& text);

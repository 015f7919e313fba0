#pragma once

#include <QString>
#include <optional>

// The text side of the numbers the spin box shows and accepts: writing a number as
// plain decimal text, reading typed text as a number, and the narrow forms of
// full-width characters that Japanese input produces.

// The shortest plain decimal text that reads back as exactly v: no exponent, no
// thousands separators, "." as the point (255 gives "255", 1.5 gives "1.5").
// Negative zero gives "0". Infinity and NaN have no plain text; they give "".
QString PlainNumberText(double v);

// Reads text as an optionally signed decimal number with optional fraction and
// exponent; spaces and tabs around it are allowed. Anything else is not a number:
// empty text, "-" or "." alone, thousands separators, currency signs, hexadecimal,
// "inf"/"nan", and numbers too large or too small for a double.
std::optional<double> ReadNumber(const QString& text);

inline bool IsNumber(const QString& text) { return ReadNumber(text).has_value(); }

// Full-width forms (U+FF01..U+FF5E) and the ideographic space become their ASCII
// forms; every other character, kana and kanji included, stays as it is.
QString NarrowForm(const QString& text);

// The key filter: full-width digits "０".."９" become "0".."9", nothing else changes.
QString NarrowDigits(const QString& text);

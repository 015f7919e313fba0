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

// Every full-width character becomes its half-width form: full-width ASCII, signs and the
// ideographic space their ASCII forms, katakana and Japanese punctuation the half-width ones
// (ガ gives ｶﾞ). Characters without a half-width form (kanji, hiragana, "①") stay as they are.
QString NarrowForm(const QString& text);

// The key filter: full-width digits "０".."９" become "0".."9", nothing else changes.
QString NarrowDigits(const QString& text);

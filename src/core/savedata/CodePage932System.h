#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <optional>

// The system's converter for one character of code page 932 beyond ASCII (CodePage932.cpp does
// the rest): ICU where Qt has it, the system's own converter on Windows.

// The character of one double-byte sequence (lead and trail byte) or of one byte from 0xA1 to
// 0xDF (half-width katakana); nothing when the code page assigns none.
std::optional<QChar> DecodeCharacter932(QByteArrayView bytes);

// The bytes of one character that is no ASCII; nothing when it does not map exactly.
std::optional<QByteArray> EncodeCharacter932(QChar character);

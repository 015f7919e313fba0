#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Texts of the save file are code page 932 (Windows-31J), converted by CodePage932.h.

// The text of a field: its bytes before the first zero byte (all of them when there is none).
// A first byte of a two-byte character left at the end reads as U+001A, the converter's stand-in
// for bytes it cannot read.
QString DecodeShiftJisField(QByteArrayView field);

// The Shift-JIS bytes of text, or nothing when a character cannot be held in the file: one that
// code page 932 lacks, a control character (U+0000 would end the text early), U+FEFF, or any
// UTF-16 surrogate (paired: outside the code page; lone: no character at all).
std::optional<QByteArray> EncodeShiftJis(QStringView text);

// The text with the JIS forms of the few characters code page 932 holds under other code points
// ("〜" wave dash, "−" minus, "¥" and so on) replaced by the code page's forms ("～", "－",
// "￥"): what the encoder stores, and so what a stored name reads back as.
QString InCodePage932Forms(QStringView text);

// The bytes text takes in code page 932, a character the code page cannot hold counted as two
// (a write refuses such a name by name): what a name box's limit in file bytes counts.
qsizetype ShiftJisLength(QStringView text);

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Texts of the save file are code page 932 (Windows-31J), converted by Qt's ICU-backed codec.

// The text of a field: its bytes before the first zero byte (all of them when there is none).
QString DecodeShiftJisField(QByteArrayView field);

// The Shift-JIS bytes of text, or nothing when a character cannot be held in the file: one that
// code page 932 lacks, or U+0000, which would end the text early.
std::optional<QByteArray> EncodeShiftJis(QStringView text);

// As EncodeShiftJis, but cut after the last whole character that fits into maxBytes.
std::optional<QByteArray> EncodeShiftJisCut(QStringView text, qsizetype maxBytes);

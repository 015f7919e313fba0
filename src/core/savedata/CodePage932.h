#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The one place that converts code page 932 (Windows-31J): through ICU where Qt has it, through
// the system's own converter on Windows, whose Qt has no ICU. Both give the same answer for
// every case the tests hold them to.

// The text of bytes; a byte sequence that is no character of the code page reads as U+FFFD
// (a lead byte whose next byte cannot follow it is one such character on its own). The single
// bytes read as Windows reads them, control codes included.
QString DecodeCodePage932(QByteArrayView bytes);

// The bytes of text, or nothing when a character does not map exactly (no best-fit character
// is ever stored in its place).
std::optional<QByteArray> EncodeCodePage932(QStringView text);

/*
 * Converts between doubles and text with to_chars and from_chars, so the locale has no influence,
 * and maps full-width characters to ASCII. ReadNumber checks the grammar first and converts only
 * text that passes. It does not narrow its input, so full-width digits must go through NarrowForm
 * or NarrowDigits beforehand.
 */
#include "ui/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

QString PlainNumberText(double v) {
    if (!std::isfinite(v)) return {};
    // Negative zero compares equal to 0 and is caught here; to_chars would write it with its sign.
    if (v == 0) return QStringLiteral("0");
    // Fixed notation of the shortest round trip; the largest double needs 309 digits.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    // to_chars writes no terminating NUL, so the length comes from result.ptr.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<double> ReadNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;

    // Check the grammar by hand so that only plain decimal notation gets through.
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) ++i;
    // Counts the digits on both sides of the point together, so "5." and ".5" pass while "." does
    // not.
    int mantissaDigits = 0;
    while (i < end && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < end && text[i] == u'.') {
        ++i;
        while (i < end && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) ++i;
        int exponentDigits = 0;
        while (i < end && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    // Whatever stopped the scan early is refused here, such as the comma in "1,000" or the second
    // point in "1.2.3".
    if (i != end) return std::nullopt;

    // from_chars takes no leading '+'; everything left is ASCII.
    const qsizetype start = text[begin] == u'+' ? begin + 1 : begin;
    const std::string digits = text.mid(start, end - start).toStdString();
    double number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The grammar sets no limit on size: "1e999" passes the scan, and only from_chars reports it
    // as out of range.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

QString NarrowForm(const QString& text) {
    QString narrow = text;
    for (QChar& c : narrow) {
        if (c >= QChar(0xFF01) && c <= QChar(0xFF5E)) {
            // Both ranges run in the same order, so one offset serves: U+FF11 becomes 0x10 + 0x21
            // = 0x31, the digit "1".
            c = QChar(c.unicode() - 0xFF01 + 0x21);
        } else if (c == QChar(0x3000)) {
            c = u' ';
        }
    }
    return narrow;
}

QString NarrowDigits(const QString& text) {
    QString narrow = text;
    for (QChar& c : narrow) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19)) c = QChar(c.unicode() - 0xFF10 + u'0');
    }
    return narrow;
}

#include "gui/controls/NumberText.h"

#include <QHash>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

QString PlainNumberText(double v) {
    if (!std::isfinite(v)) return {};
    if (v == 0) return QStringLiteral("0");
    // Fixed notation of the shortest round trip; the largest double needs 309 digits.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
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
    if (i != end) return std::nullopt;

    // from_chars takes no leading '+'; everything left is ASCII.
    const qsizetype start = text[begin] == u'+' ? begin + 1 : begin;
    const std::string digits = text.mid(start, end - start).toStdString();
    double number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

namespace {

// Every character that has a half-width form, mapped to it: the narrow compatibility mappings
// (U+FF61..U+FFEE) read backwards, and the voiced kana, which become their base kana's
// half-width form followed by a half-width voicing mark (ガ gives ｶﾞ).
const QHash<char16_t, QString>& HalfWidthForms() {
    static const QHash<char16_t, QString> forms = [] {
        QHash<char16_t, QString> table;
        for (char16_t narrow = 0xFF61; narrow <= 0xFFEE; ++narrow) {
            const QChar c(narrow);
            if (c.decompositionTag() != QChar::Narrow) continue;
            const QString wide = c.decomposition();
            if (wide.size() == 1) table.insert(wide[0].unicode(), QString(c));
        }
        // The spacing voicing marks have the same half-width forms as the combining ones.
        table.insert(0x309B, QStringLiteral("\uFF9E"));
        table.insert(0x309C, QStringLiteral("\uFF9F"));
        for (char16_t kana = 0x30A1; kana <= 0x30FA; ++kana) {
            const QChar c(kana);
            if (table.contains(kana) || c.decompositionTag() != QChar::Canonical) continue;
            const QString parts = c.decomposition();
            if (parts.size() == 2 && table.contains(parts[0].unicode()) &&
                table.contains(parts[1].unicode())) {
                table.insert(kana,
                             table.value(parts[0].unicode()) + table.value(parts[1].unicode()));
            }
        }
        return table;
    }();
    return forms;
}

}  // namespace

QString NarrowForm(const QString& text) {
    const QHash<char16_t, QString>& halfWidth = HalfWidthForms();
    QString narrow;
    narrow.reserve(text.size());
    for (const QChar c : text) {
        if (c.decompositionTag() == QChar::Wide) {
            narrow += c.decomposition();  // full-width ASCII, signs and the ideographic space
        } else if (const auto form = halfWidth.constFind(c.unicode()); form != halfWidth.cend()) {
            narrow += *form;  // katakana and Japanese punctuation
        } else {
            narrow += c;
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

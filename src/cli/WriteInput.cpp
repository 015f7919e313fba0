#include "cli/WriteInput.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include "cli/DuplicateKeys.h"
#include "cli/SaveJson.h"

namespace {

// JSON is UTF-8 (RFC 8259); text in another encoding is named as such rather than reported as
// broken JSON or as characters the save file cannot store.
std::optional<QString> CheckEncoding(const QByteArray& text) {
    if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF"))
        return QStringLiteral("input is UTF-16 text (byte order mark); give the JSON as UTF-8");
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(text);
    if (decoder.hasError()) {
        // The offset of the first byte that is not UTF-8: the text up to it decodes cleanly.
        qsizetype bad = 0;
        for (qsizetype end = text.size(); bad < end;) {
            const qsizetype middle = (bad + end + 1) / 2;
            QStringDecoder part(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            (void)part.decode(QByteArrayView(text).first(middle));
            if (part.hasError()) end = middle - 1; else bad = middle;
        }
        return QStringLiteral("input is not valid UTF-8 (at byte offset %1)").arg(bad);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ApplyWriteInput(const QByteArray& text, SaveData& data,
                                       SaveOptions& options) {
    if (text.size() > MaximumWriteInputSize)
        return QStringLiteral("input is larger than %1 bytes").arg(MaximumWriteInputSize);
    if (const auto wrong = CheckEncoding(text)) return wrong;
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return QStringLiteral("input is not valid JSON: %1 at offset %2")
            .arg(parseError.errorString())
            .arg(parseError.offset);
    }
    if (!document.isObject()) return QStringLiteral("input: expected a JSON object");
    if (const auto duplicate = FindDuplicateKey(text))
        return *duplicate + QStringLiteral(": given more than once; nothing was written");
    if (const auto refused = ApplySaveJson(document.object(), data, options))
        return refused->message() + QStringLiteral("; nothing was written");
    return std::nullopt;
}

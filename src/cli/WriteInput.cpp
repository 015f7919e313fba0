#include "cli/WriteInput.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/DuplicateKeys.h"
#include "cli/SaveJson.h"

namespace {

// JSON is UTF-8 (RFC 8259); UTF-16 text is named as such rather than reported as broken JSON.
std::optional<QString> CheckEncoding(const QByteArray& text) {
    if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF"))
        return QStringLiteral("input is UTF-16 text (byte order mark); give the JSON as UTF-8");
    // Bytes that are not UTF-8 are named by the JSON parser ("invalid UTF8 string").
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

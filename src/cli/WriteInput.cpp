#include "cli/WriteInput.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/SaveJson.h"

std::optional<QString> ApplyWriteInput(const QByteArray& text, SaveData& data,
                                       SaveOptions& options) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return QStringLiteral("input is not valid JSON: %1 at offset %2")
            .arg(parseError.errorString())
            .arg(parseError.offset);
    }
    if (!document.isObject()) return QStringLiteral("input: expected a JSON object");
    if (const auto refused = ApplySaveJson(document.object(), data, options))
        return refused->message() + QStringLiteral("; nothing was written");
    return std::nullopt;
}

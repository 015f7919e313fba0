#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "core/savedata/SaveData.h"

// {"SaveData": {...}, "SaveOptions": {...}}, keyed by the record's field names, values as
// decoded; an empty slot's Hull is shown as the none code 255.
QJsonObject SaveToJson(const SaveData& data, const SaveOptions& options);

struct JsonFieldError {
    QString field;  // "SaveData.Ships[2].Hull"; "input" for the document as a whole
    QString reason;

    QString message() const { return field + QStringLiteral(": ") + reason; }
};

// Applies an object of the dump's shape onto data and options (as read from the file). Any field
// may be left out and keeps the value dump shows (an empty slot's Hull is 255), except that
// VersionMark follows a given Edition. Refuses unknown keys, wrong types, values the field cannot
// store, a changed slot binding or a changed value that the writer never stores; data and options
// are then left as they were.
std::optional<JsonFieldError> ApplySaveJson(const QJsonObject& json, SaveData& data,
                                            SaveOptions& options);

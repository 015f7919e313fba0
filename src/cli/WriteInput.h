#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "savedata/SaveData.h"

// The write command's input, from JSON text to the records: parsed, required to be one object
// and applied with ApplySaveJson onto data and options as read from the file. Returns the error
// line (without the program's name) when the input is refused; data and options are then left as
// they were. Names the file cannot hold are refused later, by the encoder.
std::optional<QString> ApplyWriteInput(const QByteArray& text, SaveData& data,
                                       SaveOptions& options);

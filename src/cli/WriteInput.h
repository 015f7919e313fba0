#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/savedata/SaveData.h"

// The most JSON the write command reads: a dump of a whole save is about 20 KB.
inline constexpr qsizetype MaximumWriteInputSize = 4 * 1024 * 1024;

// The write command's input, from JSON text to the records: parsed, required to be one object
// and applied with ApplySaveJson onto data and options as read from the file. Returns the error
// line (without the program's name) when the input is refused; data and options are then left as
// they were. Refused as well: text over MaximumWriteInputSize, text that is not UTF-8, and a key
// given twice in one object (named with its path). Names the file cannot hold are refused
// later, by the encoder.
std::optional<QString> ApplyWriteInput(const QByteArray& text, SaveData& data,
                                       SaveOptions& options);

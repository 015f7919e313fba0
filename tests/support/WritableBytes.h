#pragma once

#include <QBitArray>
#include <QString>
#include <functional>

#include "core/savedata/SaveData.h"

// The bytes a write of d and o may change in an image of size bytes, spelled out here from the
// description of the file, apart from the editor's offset table, so that a wrong entry there
// shows up as a changed byte outside the set.

// How many bytes the writer stores for a name (before its zero byte) into the text field at
// fieldOffset: a given or family name whole, a ship name (shipName) cut to its 36-byte field.
using StoredNameBytes = std::function<int(const QString& name, int fieldOffset, bool shipName)>;

QBitArray WritableBytes(int size, const SaveData& d, const SaveOptions& o,
                        const StoredNameBytes& storedBytes);

#pragma once

#include "savedata/ShiftJisText.h"
#include "support/WritableBytes.h"

// The stored length of each name as the editor's own encoder gives it, for WritableBytes on
// names read from arbitrary bytes (an encoder that accepted the write can encode every name).
inline StoredNameBytes EncoderNameBytes() {
    return [](const QString& name, bool shipName) {
        const auto bytes = shipName ? EncodeShiftJisCut(name, 36) : EncodeShiftJis(name);
        return bytes ? int(bytes->size()) : 0;
    };
}

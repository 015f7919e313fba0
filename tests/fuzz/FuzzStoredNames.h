#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "core/savedata/ShiftJisText.h"
#include "support/WritableBytes.h"

// The stored length of each name as the writer gives it, for WritableBytes on names read from
// arbitrary bytes of image: a name that still reads as the field's bytes goes back as those
// bytes; any other is encoded (an encoder that accepted the write can encode every name).
inline StoredNameBytes EncoderNameBytes(const QByteArray& image) {
    return [image](const QString& name, int fieldOffset, bool shipName) {
        QByteArrayView field = QByteArrayView(image).sliced(fieldOffset, shipName ? 36 : 18);
        if (const qsizetype end = field.indexOf('\0'); end >= 0) field = field.first(end);
        if (name == DecodeShiftJisField(field)) return int(field.size());
        const auto bytes = shipName ? EncodeShiftJisCut(name, 36) : EncodeShiftJis(name);
        return bytes ? int(bytes->size()) : 0;
    };
}

#include "savedata/ShiftJisText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Opening an ICU converter costs about a microsecond, so each thread keeps one of each.
QStringDecoder& Decoder() {
    thread_local QStringDecoder decoder("windows-31j");
    decoder.resetState();
    return decoder;
}

QStringEncoder& Encoder() {
    thread_local QStringEncoder encoder("windows-31j");
    encoder.resetState();
    return encoder;
}

}  // namespace

QString DecodeShiftJisField(QByteArrayView field) {
    const qsizetype end = field.indexOf('\0');
    return Decoder().decode(end < 0 ? field : field.first(end));
}

std::optional<QByteArray> EncodeShiftJis(QStringView text) {
    if (text.contains(QChar(u'\0'))) return std::nullopt;
    QStringEncoder& encoder = Encoder();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> EncodeShiftJisCut(QStringView text, qsizetype maxBytes) {
    std::optional<QByteArray> whole = EncodeShiftJis(text);
    if (!whole || whole->size() <= maxBytes) return whole;
    // Code page 932 holds no character outside the basic plane, so every character is one QChar.
    QByteArray cut;
    for (QChar character : text) {
        const QByteArray piece = Encoder().encode(QStringView(&character, 1));
        if (cut.size() + piece.size() > maxBytes) break;
        cut += piece;
    }
    return cut;
}

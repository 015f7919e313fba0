#include "savedata/ShiftJisText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* CodePage932 = "windows-31j";

// Opening an ICU converter costs about a microsecond, so each thread keeps one of each.
QStringDecoder& Decoder() {
    thread_local QStringDecoder decoder(CodePage932);
    decoder.resetState();
    return decoder;
}

// Qt 6.4's resetState() leaves the error count of an ICU converter set, so an encoder that
// met an unencodable character is built anew. In place: a moved ICU converter keeps reporting
// its errors to the state of the object it was moved from.
QStringEncoder& Encoder() {
    thread_local std::optional<QStringEncoder> encoder;
    if (!encoder || encoder->hasError()) encoder.emplace(CodePage932);
    encoder->resetState();
    return *encoder;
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

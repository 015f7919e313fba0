#include "core/savedata/CodePage932System.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

// Qt's ICU-backed codec (Windows builds, whose Qt has no ICU, use CodePage932SystemWindows.cpp).

namespace {

constexpr const char* CodePage932 = "windows-31j";

// Opening an ICU converter costs about a microsecond, so each thread keeps one of each.
// Qt 6.4's resetState() leaves the error count of an ICU converter set, so a converter that met
// what it cannot convert is built anew. In place: a moved ICU converter keeps reporting its
// errors to the state of the object it was moved from.
QStringDecoder& Decoder() {
    thread_local std::optional<QStringDecoder> decoder;
    if (!decoder || decoder->hasError()) decoder.emplace(CodePage932);
    decoder->resetState();
    return *decoder;
}

QStringEncoder& Encoder() {
    thread_local std::optional<QStringEncoder> encoder;
    if (!encoder || encoder->hasError()) encoder.emplace(CodePage932);
    encoder->resetState();
    return *encoder;
}

}  // namespace

std::optional<QChar> DecodeCharacter932(QByteArrayView bytes) {
    QStringDecoder& decoder = Decoder();
    const QString text = decoder.decode(bytes);
    // ICU reads what the code page does not assign as U+001A or U+FFFD.
    if (decoder.hasError() || text.size() != 1 || text[0] == QChar(u'\u001A') ||
        text[0] == QChar(u'\uFFFD'))
        return std::nullopt;
    return text[0];
}

std::optional<QByteArray> EncodeCharacter932(QChar character) {
    QStringEncoder& encoder = Encoder();
    QByteArray bytes = encoder.encode(QStringView(&character, 1));
    if (encoder.hasError() || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

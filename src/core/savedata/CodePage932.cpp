#include "core/savedata/CodePage932.h"

#include "core/savedata/CodePage932System.h"

// The code page's structure is the same everywhere, and so is what is no character: only the
// mapping of single characters comes from the system (CodePage932System.h). The single bytes are
// held here as Windows' own table has them, since ICU's table swaps three control codes (0x1A,
// 0x1C, 0x7F) and has no characters for the bytes 0x80, 0xA0 and 0xFD to 0xFF.

namespace {

constexpr QChar Replacement = QChar(u'\uFFFD');

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The single bytes outside ASCII and the half-width katakana, as Windows maps them.
struct SingleByte {
    unsigned char byte;
    char16_t character;
};
constexpr SingleByte SingleBytes[] = {
    {0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'}, {0xFF, u'\uF8F3'},
};

}  // namespace

QString DecodeCodePage932(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text += QChar(byte);
            ++at;
            continue;
        }
        if (IsLeadByte(byte)) {
            // A lead byte whose next byte cannot follow it is no character on its own, and that
            // next byte begins the next one.
            if (at + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[at + 1]))) {
                text += DecodeCharacter932(bytes.sliced(at, 2)).value_or(Replacement);
                at += 2;
            } else {
                text += Replacement;
                ++at;
            }
            continue;
        }
        QChar character = Replacement;
        if (byte >= 0xA1 && byte <= 0xDF) {
            character = DecodeCharacter932(bytes.sliced(at, 1)).value_or(Replacement);
        } else {
            for (const SingleByte& single : SingleBytes)
                if (single.byte == byte) character = QChar(single.character);
        }
        text += character;
        ++at;
    }
    return text;
}

std::optional<QByteArray> EncodeCodePage932(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x80) {
            bytes += char(code);
            continue;
        }
        bool single = false;
        for (const SingleByte& entry : SingleBytes) {
            if (entry.character == code) {
                bytes += char(entry.byte);
                single = true;
            }
        }
        if (single) continue;
        // Surrogates are no characters of the code page, paired or not.
        if (character.isSurrogate()) return std::nullopt;
        const std::optional<QByteArray> piece = EncodeCharacter932(character);
        if (!piece) return std::nullopt;
        bytes += *piece;
    }
    return bytes;
}

#include <windows.h>

#include "core/savedata/CodePage932System.h"

// The system's own converter: Qt for Windows converts code page 932 only through ICU, which
// it does not have.

namespace {

constexpr UINT CodePage932 = 932;

}  // namespace

std::optional<QChar> DecodeCharacter932(QByteArrayView bytes) {
    wchar_t character = 0;
    // Refuses what the code page does not assign instead of reading it as its default "・".
    if (MultiByteToWideChar(CodePage932, MB_ERR_INVALID_CHARS, bytes.data(),
                            static_cast<int>(bytes.size()), &character, 1) != 1)
        return std::nullopt;
    return QChar(char16_t(character));
}

std::optional<QByteArray> EncodeCharacter932(QChar character) {
    const wchar_t wide = wchar_t(character.unicode());
    char bytes[4] = {};
    // Without WC_NO_BEST_FIT_CHARS a look-alike would be stored ("a" for "ä", "\" for "¥"); the
    // default character marks what has no exact mapping, and its use refuses the character.
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes,
                                           sizeof bytes, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return std::nullopt;
    return QByteArray(bytes, length);
}

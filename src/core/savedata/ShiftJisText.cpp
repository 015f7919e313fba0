#include "core/savedata/ShiftJisText.h"

#include <utility>

#include "core/savedata/CodePage932.h"

// Characters that Japanese input methods outside Windows produce in their JIS forms, where code
// page 932 holds the same glyph under another code point: "〜" (wave dash) is stored as the
// code page's "～", and so on. Without this such a name could not be written at all.
QString InCodePage932Forms(QStringView text) {
    static constexpr std::pair<char16_t, char16_t> Forms[] = {
        {u'\u301C', u'\uFF5E'},  // wave dash
        {u'\u2016', u'\u2225'},  // double vertical line
        {u'\u2212', u'\uFF0D'},  // minus sign
        {u'\u2014', u'\u2015'},  // em dash
        {u'\u00A2', u'\uFFE0'},  // cent sign
        {u'\u00A3', u'\uFFE1'},  // pound sign
        {u'\u00AC', u'\uFFE2'},  // not sign
        {u'\u00A5', u'\uFFE5'},  // yen sign
    };
    QString forms = text.toString();
    for (const auto& [jis, codePage] : Forms) forms.replace(QChar(jis), QChar(codePage));
    return forms;
}

QString DecodeShiftJisField(QByteArrayView field) {
    const qsizetype end = field.indexOf('\0');
    return DecodeCodePage932(end < 0 ? field : field.first(end));
}

std::optional<QByteArray> EncodeShiftJis(QStringView text) {
    for (QChar character : text) {
        // Code page 932 holds nothing outside the basic plane, so every surrogate is refused
        // here: the encoder would hold back a lone one at the end as unfinished input and drop
        // it. Control characters (U+0000 would end the text early; converters store some others
        // under each other's codes) and U+FEFF (which a converter drops at the start) are no
        // part of a name.
        if (character.isSurrogate() || character.category() == QChar::Other_Control ||
            character == QChar(u'\uFEFF'))
            return std::nullopt;
    }
    return EncodeCodePage932(InCodePage932Forms(text));
}

qsizetype ShiftJisLength(QStringView text) {
    if (const std::optional<QByteArray> bytes = EncodeShiftJis(text)) return bytes->size();
    qsizetype total = 0;
    for (qsizetype k = 0; k < text.size();) {
        const bool pair =
            text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const std::optional<QByteArray> bytes = EncodeShiftJis(text.mid(k, length));
        total += bytes ? bytes->size() : 2;
        k += length;
    }
    return total;
}

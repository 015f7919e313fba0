#include "core/savedata/ShiftJisText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>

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

// Characters that Japanese input methods outside Windows produce in their JIS forms, where code
// page 932 holds the same glyph under another code point: "〜" (wave dash) is stored as the
// code page's "～", and so on. Without this such a name could not be written at all.
}  // namespace

QString InCodePage932Forms(QStringView text) {
    static constexpr std::pair<char16_t, char16_t> kForms[] = {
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
    for (const auto& [jis, codePage] : kForms) forms.replace(QChar(jis), QChar(codePage));
    return forms;
}

QString DecodeShiftJisField(QByteArrayView field) {
    const qsizetype end = field.indexOf('\0');
    return Decoder().decode(end < 0 ? field : field.first(end));
}

std::optional<QByteArray> EncodeShiftJis(QStringView text) {
    if (text.contains(QChar(u'\0'))) return std::nullopt;
    // Code page 932 holds nothing outside the basic plane, so every surrogate is refused here:
    // the encoder would hold back a lone one at the end as unfinished input and drop it.
    for (QChar character : text)
        if (character.isSurrogate()) return std::nullopt;
    QStringEncoder& encoder = Encoder();
    QByteArray bytes = encoder.encode(InCodePage932Forms(text));
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> EncodeShiftJisCut(QStringView text, qsizetype maxBytes) {
    std::optional<QByteArray> whole = EncodeShiftJis(text);
    if (!whole || whole->size() <= maxBytes) return whole;
    // Code page 932 holds no character outside the basic plane, so every character is one QChar.
    QByteArray cut;
    for (QChar character : InCodePage932Forms(text)) {
        const QByteArray piece = Encoder().encode(QStringView(&character, 1));
        if (cut.size() + piece.size() > maxBytes) break;
        cut += piece;
    }
    return cut;
}

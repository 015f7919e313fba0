/*
 * Matches typed text against list entries in one common spelling, and gathers keystrokes into the
 * text to look for. TypedSearch holds no rows and does no matching; FindTypedEntry keeps no state
 * between calls.
 */
#include "core/codelists/TypeToFind.h"

namespace {

constexpr char16_t FirstHiragana = u'\u3041';  // small a
constexpr char16_t LastHiragana = u'\u3096';   // small ke
constexpr char16_t IterationMark = u'\u309D';  // ゝ and ゞ after it
// あ, U+3042, becomes ア, U+30A2; the mark ゝ, U+309D, lands on ヽ, U+30FD.
constexpr char16_t KatakanaOffset = 0x60;

char16_t AsKatakana(char16_t c) {
    const bool hiragana =
        (c >= FirstHiragana && c <= LastHiragana) || c == IterationMark || c == IterationMark + 1;
    return hiragana ? static_cast<char16_t>(c + KatakanaOffset) : c;
}

}  // namespace

QString SearchForm(const QString& text) {
    QString form = text.normalized(QString::NormalizationForm_KC);
    for (QChar& c : form) c = QChar(AsKatakana(c.unicode()));
    return form.toCaseFolded();
}

int FindTypedEntry(const QList<CodeRow>& rows, const QString& typed) {
    const QString wanted = SearchForm(typed);
    // Every text starts with the empty string, so without this the first row would match.
    if (wanted.isEmpty()) return -1;
    int holding = -1;
    for (int position = 0; position < rows.size(); ++position) {
        const QString entry = SearchForm(rows.at(position).text);
        if (entry.startsWith(wanted)) return position;
        // Only the first such row is kept, and the loop goes on because a later row may begin with
        // the text.
        if (holding < 0 && entry.contains(wanted)) holding = position;
    }
    return holding;
}

const QString& TypedSearch::Type(const QString& text, qint64 nowMs) {
    if (!Continues(nowMs)) text_.clear();
    text_ += text;
    lastTypedMs_ = nowMs;
    return text_;
}

bool TypedSearch::Continues(qint64 nowMs) const {
    return !text_.isEmpty() && nowMs - lastTypedMs_ < PauseMs;
}

void TypedSearch::Reset() { text_.clear(); }

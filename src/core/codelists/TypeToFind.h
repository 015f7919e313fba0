#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/codelists/CodeList.h"

// Finding an entry of a selection box by typing any part of its text: the code, the label, or
// both, in kana or kanji.

// The form in which typed text and entry texts are compared: Unicode compatibility composition
// (full-width digits, letters and punctuation become ASCII, half-width katakana full-width with
// their sound marks joined), hiragana as katakana, and case folded. So "１９６：" finds "196:",
// "ﾀﾊﾞｺ" and "たばこ" find "タバコ", "ab" finds "ＡＢ".
QString SearchForm(const QString& text);

// The position of the entry that typed text finds: the first whose text begins with it, else the
// first that holds it anywhere (both in search form), so that a typed code goes to its own entry
// before entries that merely contain its digits. -1 when none holds it or nothing is typed.
int FindTypedEntry(const QList<CodeRow>& rows, const QString& typed);

// The text typed so far, as list boxes keep it: each keystroke adds to it, and a pause of
// PauseMs or more before a keystroke starts a new search with that keystroke alone.
class TypedSearch {
public:
    static constexpr qint64 PauseMs = 1000;

    // Adds text typed at nowMs (milliseconds of a monotonic clock); returns the search text.
    const QString& Type(const QString& text, qint64 nowMs);
    // Whether a keystroke at nowMs would add to the search rather than start a new one.
    bool Continues(qint64 nowMs) const;
    void Reset();
    const QString& Text() const { return text_; }

private:
    QString text_;
    qint64 lastTypedMs_ = 0;
};

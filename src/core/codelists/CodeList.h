#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A constant table of game codes with Japanese labels, and the one display
// convention all lists share: "07： 商人" (code, U+FF1A + space, label) or the label alone.
enum class CodeDisplayForm { TwoDigit, ThreeDigit, LabelOnly };

// What CodeText gives for a code that has no entry.
enum class CodeFallback {
    CodeZero,            // the display text of code 0
    NoneEntry,           // the none entry's text
    OwnDigitsLastLabel,  // the code's own digits with the last entry's label (mast list)
    None,                // no fallback: codes beyond the list are shown by UnknownCodeText
};

struct CodeNoneEntry {
    int code;
    QString text;
};

// One row of a filled selection box: its text and its item datum.
struct CodeRow {
    int code;
    QString text;
};

inline bool operator==(const CodeRow& a, const CodeRow& b) {
    return a.code == b.code && a.text == b.text;
}

// Between code and label: the full-width colon U+FF1A and one ASCII space.
inline constexpr QStringView CodeSeparator = u"\uFF1A ";

// A list is constant once built: rows derived from it are cached in it.
struct CodeList {
    QString name;  // "JobList", as printed by navarune-cli lists
    CodeDisplayForm form;
    QStringList labels;     // in position order
    QList<int> codes = {};  // code of each position; empty when code == position
    std::optional<CodeNoneEntry> none = std::nullopt;
    CodeFallback fallback;
    // The rows of a filled box, built by CodeRows on its first call. The built-in
    // lists build theirs while they are constructed, so reading them from several
    // threads is safe; a list built by hand is to be used from one thread.
    mutable QList<CodeRow> rows = {};
};

// The display text of code: its entry's display form, the none text for the none
// code, else the list's fallback (UnknownCodeText for lists without one).
// Negative codes name no entry.
QString CodeText(const CodeList& list, int code);

// The rows a box filled from the list holds, in order: the none entry first where
// there is one, then every entry in position order, each with its code as item datum
// and CodeText of that code as text. Built once per list and shared.
const QList<CodeRow>& CodeRows(const CodeList& list);

// Whether code names an entry (or the none entry) of the list.
bool HasCode(const CodeList& list, int code);

// The extra row shown for a stored code that a list without fallback does not name,
// so that the code survives a load and a write untouched: the code zero-padded like the
// list's own codes (three digits for label-only lists), "： " and the full-width "？",
// e.g. "300： ？". No entry of any list has that label, so it never matches a real row.
QString UnknownCodeText(const CodeList& list, int code);

const CodeList& JobList();
const CodeList& BloodTypeList();
const CodeList& SkillLevelList();
const CodeList& ConstellationList();
const CodeList& HullTypeList();
const CodeList& CannonTypeList();
const CodeList& FigureheadList();
const CodeList& MastList();
const CodeList& CountryList();
const CodeList& SpouseList();
const CodeList& PersonList();
const CodeList& ItemList();

// Every list, in the order above.
QList<const CodeList*> AllCodeLists();

// The built-in list of that name ("JobList"), or nullptr.
const CodeList* CodeListNamed(const QString& name);

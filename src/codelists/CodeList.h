#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A constant table of game codes with Japanese labels, and the one display
// convention all lists share: "07： 商人" (code, U+FF1A + space, label) or the label alone.
enum class CodeDisplayForm { TwoDigit, ThreeDigit, LabelOnly };

// What CodeText gives for a code that has no entry.
enum class CodeFallback {
    CodeZero,         // the display text of code 0
    NoneEntry,        // the none entry's text
    OwnDigitsLastLabel,  // the code's own digits with the last entry's label (mast list)
    None,             // no fallback: codes beyond the list are shown by UnknownCodeText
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

struct CodeList {
    QString name;                  // "JobList", as printed by navarune-cli lists
    CodeDisplayForm form;
    QStringList labels;            // in position order
    QList<int> codes;              // code of each position; empty when code == position
    std::optional<CodeNoneEntry> none;
    CodeFallback fallback;
};

QString CodeText(const CodeList& list, int code);

// The rows a box filled from the list holds, in order: the none entry first where
// there is one, then every entry. Built once per list and shared.
const QList<CodeRow>& CodeRows(const CodeList& list);

// Whether code names an entry (or the none entry) of the list.
bool HasCode(const CodeList& list, int code);

// The extra row shown for a stored code that a list without fallback does not name,
// so that the code survives a load and a write untouched.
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

/*
 * Turns game codes into display text and box rows. A lookup tries the none entry first, then the
 * code's position in the list, then the list's fallback, and ends at the "？" text. CodeRows runs
 * every entry through that same lookup and stores the result in the list itself, so labels and
 * codes must not change after its first call.
 */
#include "core/codelists/CodeList.h"

#include <algorithm>

namespace {

int CodeDigits(CodeDisplayForm form) { return form == CodeDisplayForm::TwoDigit ? 2 : 3; }

// The number pattern "00" or "000": at least that many digits, zero-padded; longer
// codes keep all their digits (255 stays "255" in a two-digit list).
QString PaddedCode(int code, int digits) {
    // Widened before negating, since the lowest int has no positive counterpart. The sign stays
    // outside the padding: -5 in two digits gives "-05".
    const QString magnitude =
        QString::number(code < 0 ? -static_cast<qint64>(code) : code).rightJustified(digits, u'0');
    return code < 0 ? u'-' + magnitude : magnitude;
}

QString DisplayText(const CodeList& list, int code, const QString& label) {
    if (list.form == CodeDisplayForm::LabelOnly) {
        return label;
    }
    QString text = PaddedCode(code, CodeDigits(list.form));
    text += CodeSeparator;
    text += label;
    return text;
}

int CodeAt(const CodeList& list, qsizetype position) {
    return list.codes.isEmpty() ? static_cast<int>(position) : list.codes.at(position);
}

// The position of code's entry, or -1 when the list names no such code.
qsizetype PositionOf(const CodeList& list, int code) {
    // Without a codes table the code is the position itself, so it is checked against the labels
    // here; the callers index with the result unchecked.
    if (list.codes.isEmpty()) {
        return code >= 0 && code < list.labels.size() ? code : -1;
    }
    return list.codes.indexOf(code);
}

}  // namespace

QString CodeText(const CodeList& list, int code) {
    if (list.none && code == list.none->code) {
        return list.none->text;
    }
    if (const qsizetype position = PositionOf(list, code); position >= 0) {
        return DisplayText(list, code, list.labels.at(position));
    }
    switch (list.fallback) {
        case CodeFallback::CodeZero:
            // The digits change too, not only the label: an unknown 99 in a two-digit list reads
            // "00： " and the label at position 0. value() gives an empty label for an empty list,
            // where at() would assert.
            return DisplayText(list, 0, list.labels.value(0));
        case CodeFallback::NoneEntry:
            if (list.none) {
                return list.none->text;
            }
            // A list set to NoneEntry but holding no none entry ends at the unknown text.
            break;
        case CodeFallback::OwnDigitsLastLabel:
            return DisplayText(list, code, list.labels.value(list.labels.size() - 1));
        case CodeFallback::None:
            break;
    }
    return UnknownCodeText(list, code);
}

const QList<CodeRow>& CodeRows(const CodeList& list) {
    // Emptiness marks rows not yet built, so a list with no entries at all goes through this on
    // each call.
    if (list.rows.isEmpty()) {
        QList<CodeRow> rows;
        rows.reserve(list.labels.size() + (list.none ? 1 : 0));
        if (list.none) {
            rows.append({list.none->code, list.none->text});
        }
        for (qsizetype position = 0; position < list.labels.size(); ++position) {
            const int code = CodeAt(list, position);
            // Looked up by code, not position: if a code occurred twice, both rows would show the
            // first one's label.
            rows.append({code, CodeText(list, code)});
        }
        list.rows = std::move(rows);
    }
    return list.rows;
}

bool HasCode(const CodeList& list, int code) {
    return (list.none && code == list.none->code) || PositionOf(list, code) >= 0;
}

QString UnknownCodeText(const CodeList& list, int code) {
    QString text = PaddedCode(code, CodeDigits(list.form));
    text += CodeSeparator;
    text += u'\uFF1F';  // full-width question mark
    return text;
}

QList<const CodeList*> AllCodeLists() {
    return {&JobList(),      &BloodTypeList(),  &SkillLevelList(), &ConstellationList(),
            &HullTypeList(), &CannonTypeList(), &FigureheadList(), &MastList(),
            &CountryList(),  &SpouseList(),     &PersonList(),     &ItemList()};
}

const CodeList* CodeListNamed(const QString& name) {
    const QList<const CodeList*> lists = AllCodeLists();
    // The match is exact and case-sensitive.
    const auto found = std::find_if(lists.begin(), lists.end(),
                                    [&](const CodeList* list) { return list->name == name; });
    return found == lists.end() ? nullptr : *found;
}

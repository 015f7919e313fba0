#include "gui/controls/TypedLengthLimit.h"

#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <memory>

namespace {

// QLineEdit's own maximum, which no text reaches.
constexpr int UnlimitedLength = 32767;

// The user's edit turned before into after by replacing one run of characters. The result
// keeps as much of the new run as fits into limit, as a maximum length would.
struct FittedEdit {
    QString text;
    int cursor;
};

FittedEdit FitEdit(const QString& before, const QString& after, qsizetype limit,
                   const TextMeasure& measure) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const QString head = before.left(prefix);
    const QString tail = before.right(suffix);
    // Whole characters only: never half of a surrogate pair.
    qsizetype room = 0;
    while (room < inserted.size()) {
        const bool pair = inserted[room].isHighSurrogate() && room + 1 < inserted.size() &&
                          inserted[room + 1].isLowSurrogate();
        const qsizetype next = room + (pair ? 2 : 1);
        if (measure(head + inserted.left(next) + tail) > limit) break;
        room = next;
    }
    return {head + inserted.left(room) + tail, int(prefix + room)};
}

}  // namespace

void LimitTypedLength(QLineEdit& box, int maxTyped) {
    LimitTypedLength(box, maxTyped, [](QStringView text) { return text.size(); });
}

void LimitTypedLength(QLineEdit& box, int maxTyped, TextMeasure measure) {
    box.setMaxLength(UnlimitedLength);
    // The text before the user's edit in progress.
    auto accepted = std::make_shared<QString>(box.text());
    QLineEdit* edit = &box;
    // textEdited (the user's edits only) arrives before the textChanged of the same edit, so
    // accepted still holds the text before it.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit, accepted, maxTyped, measure = std::move(measure)](const QString& text) {
                         const qsizetype limit = std::max<qsizetype>(maxTyped, measure(*accepted));
                         if (measure(text) <= limit) return;
                         const FittedEdit fitted = FitEdit(*accepted, text, limit, measure);
                         edit->setText(fitted.text);
                         edit->setCursorPosition(fitted.cursor);
                     });
    // Read the box rather than the signal's text: after a cut above, Qt still delivers the
    // longer text once.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, accepted] { *accepted = edit->text(); });
}

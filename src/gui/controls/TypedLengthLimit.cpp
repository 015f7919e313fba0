#include "gui/controls/TypedLengthLimit.h"

#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <memory>

namespace {

// QLineEdit's own maximum, which no text reaches.
constexpr int UnlimitedLength = 32767;

// The user's edit turned before into after by replacing one run of characters. The result
// keeps as much of the new run as fits into limit characters, as a maximum length would.
struct FittedEdit {
    QString text;
    int cursor;
};

FittedEdit FitEdit(const QString& before, const QString& after, int limit) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    qsizetype room = std::max<qsizetype>(0, limit - prefix - suffix);
    room = std::min(room, inserted.size());
    // Never keep half of a surrogate pair.
    if (room > 0 && inserted[room - 1].isHighSurrogate()) --room;
    return {before.left(prefix) + inserted.left(room) + before.right(suffix), int(prefix + room)};
}

}  // namespace

void LimitTypedLength(QLineEdit& box, int maxTyped) {
    box.setMaxLength(UnlimitedLength);
    // The text before the user's edit in progress.
    auto accepted = std::make_shared<QString>(box.text());
    QLineEdit* edit = &box;
    // textEdited (the user's edits only) arrives before the textChanged of the same edit, so
    // accepted still holds the text before it.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit, accepted, maxTyped](const QString& text) {
                         const qsizetype limit = std::max<qsizetype>(maxTyped, accepted->size());
                         if (text.size() <= limit) return;
                         const FittedEdit fitted = FitEdit(*accepted, text, int(limit));
                         edit->setText(fitted.text);
                         edit->setCursorPosition(fitted.cursor);
                     });
    // Read the box rather than the signal's text: after a cut above, Qt still delivers the
    // longer text once.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, accepted] { *accepted = edit->text(); });
}

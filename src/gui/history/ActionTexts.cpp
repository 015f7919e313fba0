/*
 * Names undo steps by looking up a control's object name in a table built once from the window's
 * field table. Captions come from a field's labels, or from its frame or check box when it has
 * none.
 */
#include "gui/history/ActionTexts.h"

#include <QHash>
#include <QStringList>

#include "core/fields/FieldCaptions.h"
#include "core/fields/WindowCaptions.h"
#include "core/fields/WindowFields.h"

namespace {

QString LabelsText(const WindowField& field) {
    QStringList parts;
    for (const QString& label : field.labels) parts.append(WindowCaption(label));
    return parts.join(CaptionSeparator) + field.captionSuffix;
}

QHash<QString, QString> TextsByControl() {
    // How many fields a label caption names, as their last label: eight ships share "船体".
    QHash<QString, int> lastLabels;
    // Counts by last label, so a caption used by eight ships reaches 8 and later gets its frame in
    // front.
    for (const WindowField& field : WindowFields()) {
        if (!field.labels.isEmpty()) ++lastLabels[WindowCaption(field.labels.last())];
    }
    QHash<QString, QString> texts;
    for (const WindowField& field : WindowFields()) {
        for (const QString& control : field.controls) {
            QString text;
            if (field.labels.isEmpty()) {
                text = WindowCaption(field.kind == FieldControl::Check ? control : field.frame);
            } else {
                text = LabelsText(field);
                const bool shared = lastLabels.value(WindowCaption(field.labels.last())) > 1;
                // A field with several labels is already told apart by the earlier ones, so only a
                // single shared label needs the frame.
                if (shared && field.labels.size() == 1)
                    text = WindowCaption(field.frame) + CaptionSeparator.toString() + text;
            }
            // The first field that lists a control names it; later ones do not replace the text.
            if (!texts.contains(control)) texts.insert(control, text);
        }
    }
    return texts;
}

}  // namespace

QString ActionTextOfControl(const QString& objectName) {
    static const QHash<QString, QString> texts = TextsByControl();
    return texts.value(objectName);
}

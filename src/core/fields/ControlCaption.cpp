#include "core/fields/ControlCaption.h"

#include <QHash>

#include "core/fields/FieldCaptions.h"
#include "core/savedata/SaveDiff.h"

namespace {

// Every field a control shows, by the control's objectName. A control that shows several
// fields (the edition buttons, the sponsor boxes) is named by the first.
QHash<QString, QString> CaptionsByControl() {
    QHash<QString, QString> captions;
    for (const SaveField& field : SaveFields(DecodedSave{})) {
        const FieldPlace place = PlaceOfField(field.key);
        if (place.control.isEmpty() || captions.contains(place.control)) continue;
        const qsizetype afterTab = place.caption.indexOf(CaptionSeparator);
        captions.insert(place.control, afterTab < 0
                                           ? place.caption
                                           : place.caption.mid(afterTab + CaptionSeparator.size()));
    }
    return captions;
}

}  // namespace

QString ControlCaption(const QString& objectName) {
    static const QHash<QString, QString> captions = CaptionsByControl();
    return captions.value(objectName);
}

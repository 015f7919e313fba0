#include "gui/window/FieldToolTips.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

#include "core/fields/ControlCaption.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"

namespace {

// The range in the range captions' form, "( 0-100 )".
QString RangeText(double min, double max) {
    return QStringLiteral("( %1-%2 )")
        .arg(static_cast<qint64>(std::llround(min)))
        .arg(static_cast<qint64>(std::llround(max)));
}

QString SpinTip(const QString& caption, const uctUDText& box) {
    // The hull rule locks the boxes of a frame without a hull; nothing can be typed there.
    if (box.Locked()) return caption + FieldToolTips::ClosedFrameNote;
    return caption + u' ' + RangeText(box.Min(), box.Max());
}

QString SelectionTip(const QString& caption, const SelectionBox& box) {
    // Disabled by itself (not with the whole tab while no file is open): a frame without a hull.
    if (!box.isEnabledTo(box.parentWidget())) return caption + FieldToolTips::ClosedFrameNote;
    const int count = box.EntryCount();
    if (count == 0) return caption;
    return caption + QStringLiteral(" ( ") + box.EntryText(0) + QStringLiteral(" ～ ") +
           box.EntryText(count - 1) + QStringLiteral(" )");
}

}  // namespace

const QString FieldToolTips::ClosedFrameNote = QStringLiteral("（船体を選ぶと変更できます）");

FieldToolTips::FieldToolTips(QWidget& tabs, QObject* parent) : QObject(parent) { Watch(tabs); }

void FieldToolTips::Watch(QWidget& under) {
    for (uctUDText* box : under.findChildren<uctUDText*>()) box->installEventFilter(this);
    for (SelectionBox* box : under.findChildren<SelectionBox*>()) box->installEventFilter(this);
}

QString FieldToolTips::TipOf(const QWidget& control) {
    const QString caption = ControlCaption(control.objectName());
    if (const auto* spin = qobject_cast<const uctUDText*>(&control)) return SpinTip(caption, *spin);
    if (const auto* box = qobject_cast<const SelectionBox*>(&control))
        return SelectionTip(caption, *box);
    return caption;
}

// A tooltip event over the text box or the buttons of a number box comes on to the box itself
// (neither part has a tip of its own); the tip is set just before the box shows it.
bool FieldToolTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* control = static_cast<QWidget*>(watched);
        const QString tip = TipOf(*control);
        if (control->toolTip() != tip) control->setToolTip(tip);
    }
    return QObject::eventFilter(watched, event);
}

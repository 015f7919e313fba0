/*
 * Reads the controls under the window's tab widget into text lines, and makes random edits through
 * the same controls. ShownValues walks the tabs by control type and formats each control's state.
 * RandomWindowEdit draws a kind of edit, then an enabled control, brings its tab forward and
 * drives it with the input helpers of WindowFixture. The random choices all come from the caller's
 * generator, so a seed repeats its edits on a window that starts in the same state. The fixture's
 * window must be built before an edit is asked for.
 */
#include "support/WindowEdits.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "gui/controls/CaptionLabel.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "support/WindowFixture.h"

namespace {

// Looked up by object name at each call; the callers rely on the window having this tab widget.
QTabWidget* TabsOf(frmMain& window) {
    return window.findChild<QTabWidget*>(QStringLiteral("stbForm"));
}

// A flag that is off leaves an empty place in the line, which still differs from the name printed
// when it is on.
QString Flag(const char* name, bool on) { return on ? QString::fromLatin1(name) : QString(); }

// Seventeen significant digits tell any two different doubles apart: 0.1 gives
// 0.10000000000000001, so even a rounding difference shows in the line.
QString Number(double value) { return QString::number(value, 'g', 17); }

// Controls on tabs not shown at the moment count too, as only isEnabled() is asked; the caller
// brings the tab forward with ShowTabOf before using one.
template <typename Control>
QList<Control*> Reachable(frmMain& window) {
    QList<Control*> found;
    for (Control* control : TabsOf(window)->findChildren<Control*>()) {
        if (control->isEnabled()) found.append(control);
    }
    return found;
}

// Null for an empty list, and then no number is drawn. The bound is exclusive: three entries draw
// 0 to 2.
template <typename T>
T* Any(QRandomGenerator& random, const QList<T*>& list) {
    return list.isEmpty() ? nullptr : list[random.bounded(int(list.size()))];
}

}  // namespace

QStringList ShownValues(frmMain& window) {
    QStringList lines;
    QTabWidget* tabs = TabsOf(window);
    for (const uctUDText* spin : tabs->findChildren<uctUDText*>()) {
        lines << QStringLiteral("%1 value=%2 Max=%3 Min=%4 text=%5 %6 %7 back=%8")
                     .arg(spin->objectName(), Number(spin->value()), Number(spin->Max()),
                          Number(spin->Min()), spin->Text1()->text(),
                          Flag("Locked", spin->Locked()), Flag("Enabled", spin->Enabled()),
                          spin->BackColor().name());
    }
    for (const SelectionBox* box : tabs->findChildren<SelectionBox*>()) {
        QStringList entries;
        for (int p = 0; p < box->EntryCount(); ++p)
            entries << QString::number(box->EntryData(p)) + ":" + box->EntryText(p);
        // The entries go in with the last arg call, so a percent sign followed by a digit in an
        // entry's text is not taken for a place marker.
        lines << QStringLiteral("%1 selected=%2 %3 entries=%4")
                     .arg(box->objectName())
                     .arg(box->SelectedPosition())
                     .arg(Flag("enabled", box->isEnabled()), entries.join(u'|'));
    }
    for (const QAbstractButton* button : tabs->findChildren<QAbstractButton*>()) {
        // Plain push buttons hold no state to compare.
        if (!button->isCheckable()) continue;
        lines << QStringLiteral("%1 %2 %3")
                     .arg(button->objectName(), Flag("checked", button->isChecked()),
                          Flag("enabled", button->isEnabled()));
    }
    for (const QLineEdit* text : tabs->findChildren<QLineEdit*>()) {
        // The text of a spin box is already in that box's own line as text=.
        if (qobject_cast<uctUDText*>(text->parentWidget())) continue;
        lines << QStringLiteral("%1 text=%2 %3 back=%4")
                     .arg(text->objectName(), text->text(), Flag("enabled", text->isEnabled()),
                          text->palette().color(QPalette::Base).name());
    }
    for (const CaptionLabel* label : tabs->findChildren<CaptionLabel*>())
        lines << label->objectName() + " caption=" + label->text();
    // By name: the order of the widget tree changes with the tab shown.
    lines.sort();
    // Added after the sort, so the two mode lines stay last. The actions are looked up from the
    // window, not from the tabs.
    lines << "Normal " + Flag("checked", window.findChild<QAction*>("Normal")->isChecked());
    lines << "Chicken " + Flag("checked", window.findChild<QAction*>("Chicken")->isChecked());
    return lines;
}

// A control outside the tabs leaves the current tab as it is.
void ShowTabOf(frmMain& window, QWidget* control) {
    QTabWidget* tabs = TabsOf(window);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(control)) tabs->setCurrentIndex(tab);
    }
}

// The twelve draws weigh the edits: three for typing a number, one for a step, four for a pick,
// two for a click, one for a name and one for the mode. A draw that finds no usable control breaks
// out and returns "nothing". The description tells the input given, not what the control holds
// afterwards.
QString RandomWindowEdit(WindowFixture& fixture, QRandomGenerator& random) {
    frmMain& window = *fixture.window;
    switch (random.bounded(12)) {
        case 0:
        case 1:
        case 2: {  // a number typed into a spin box, sometimes beyond its limits or with a half
            uctUDText* spin = Any(random, Reachable<uctUDText>(window));
            if (!spin) break;
            ShowTabOf(window, spin);
            // Two times in three the limit is just passed: with Max 50, top is 52 and the number
            // lies between 0 and 52, so 51 and 52 are too large.
            const int top = random.bounded(3) == 0 ? 100000 : int(spin->Max()) + 2;
            // qMax keeps the bound positive for a negative Max: with -5, top is -3 and the draw is
            // 0 or 1.
            QString digits = QString::number(random.bounded(qMax(top, 1) + 1));
            // A half at times: the write rounds it to the even neighbour.
            if (random.bounded(4) == 0) digits += ".5";
            WindowFixture::type(spin, digits);
            return spin->objectName() + " typed " + digits;
        }
        case 3: {  // a step of the up or down button
            uctUDText* spin = Any(random, Reachable<uctUDText>(window));
            if (!spin || !spin->Enabled()) break;
            ShowTabOf(window, spin);
            QWidget* buttons = spin->UpDown1();
            const bool up = random.bounded(2) == 0;
            // One pixel inside the top or bottom edge: at a height of 20 the click lands on row 1
            // or row 18.
            const QPoint at(buttons->width() / 2, up ? 1 : buttons->height() - 2);
            QTest::mouseClick(buttons, Qt::LeftButton, Qt::NoModifier, at);
            return spin->objectName() + (up ? " up" : " down");
        }
        case 4:
        case 5:
        case 6:
        case 7: {  // a pick; the hull and cannon boxes often, for their rules
            QList<SelectionBox*> boxes = Reachable<SelectionBox>(window);
            // Half of the picks are narrowed to these boxes; when none of them is enabled, the
            // full list stays in use.
            if (random.bounded(2) == 0) {
                QList<SelectionBox*> ships;
                for (SelectionBox* box : boxes) {
                    const QString name = box->objectName();
                    if (name.startsWith("cmbShipkb") || name.startsWith("cmbHkb") ||
                        name.startsWith("cmbNow") || name.startsWith("cmbBirth"))
                        ships.append(box);
                }
                if (!ships.isEmpty()) boxes = ships;
            }
            SelectionBox* box = Any(random, boxes);
            // An empty box has no position to draw. The entry drawn may be the one already
            // selected.
            if (!box || box->EntryCount() == 0) break;
            ShowTabOf(window, box);
            const int position = random.bounded(box->EntryCount());
            WindowFixture::pick(box, position);
            return box->objectName() + " picked " + box->EntryText(position);
        }
        case 8:
        case 9: {  // a check box or an option button
            QList<QAbstractButton*> checks;
            for (QAbstractButton* button : Reachable<QAbstractButton>(window))
                if (button->isCheckable()) checks.append(button);
            QAbstractButton* check = Any(random, checks);
            if (!check) break;
            ShowTabOf(window, check);
            WindowFixture::click(check);
            return check->objectName() + " clicked";
        }
        case 10: {  // a name
            QList<QLineEdit*> names;
            for (QLineEdit* text : Reachable<QLineEdit>(window))
                if (!qobject_cast<uctUDText*>(text->parentWidget())) names.append(text);
            QLineEdit* name = Any(random, names);
            if (!name) break;
            ShowTabOf(window, name);
            QString letters;
            // One to eight lower-case ASCII letters, which WindowFixture::enter sends key by key.
            const int length = 1 + random.bounded(8);
            for (int i = 0; i < length; ++i) letters += QChar('a' + random.bounded(26));
            WindowFixture::type(name, letters);
            return name->objectName() + " typed " + letters;
        }
        case 11: {  // the edit mode
            const char* mode = random.bounded(2) == 0 ? "Normal" : "Chicken";
            // The mode drawn may be the one already in force.
            fixture.Click(mode);
            return QStringLiteral("mode ") + mode;
        }
    }
    return QStringLiteral("nothing");
}

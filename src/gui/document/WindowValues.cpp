#include "gui/document/WindowValues.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "core/fields/WindowFields.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"

WindowValues::WindowValues(const MainWindowControls& controls, QObject* parent) : QObject(parent) {
    tell_.setParent(this);  // found by name, as the tests wait for it
    tell_.setObjectName(QStringLiteral("valuesChanged"));
    tell_.setSingleShot(true);
    tell_.setInterval(0);
    connect(&tell_, &QTimer::timeout, this, &WindowValues::ValuesChanged);

    Connect(controls);
}

void WindowValues::Connect(const MainWindowControls& controls) {
    const std::vector<WindowField>& fields = WindowFields();
    const QWidget* tabs = controls.commands.stbForm;
    connected_.resize(fields.size(), false);
    for (std::size_t row = 0; row < fields.size() && row < controls.fieldControls.size(); ++row) {
        // A row of a tab not built yet waits for it; one connected stays so.
        if (connected_[row] || !controls.fieldControls[row]) continue;
        connected_[row] = true;
        const QStringList& names = fields[row].controls;
        for (qsizetype i = 0; i < names.size(); ++i) {
            // The field table keeps the first control of each row; a group's others by name.
            QWidget* control =
                i == 0 ? controls.fieldControls[row] : tabs->findChild<QWidget*>(names[i]);
            if (auto* spin = qobject_cast<uctUDText*>(control)) {
                connect(spin, &uctUDText::Change, this, &WindowValues::ChangedSoon);
            } else if (auto* box = qobject_cast<SelectionBox*>(control)) {
                connect(box, &QComboBox::currentIndexChanged, this, &WindowValues::ChangedSoon);
            } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
                connect(text, &QLineEdit::textChanged, this, &WindowValues::ChangedSoon);
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                connect(button, &QAbstractButton::toggled, this, &WindowValues::ChangedSoon);
            }
        }
    }
}

// A cascade of rules changes many controls inside one input: the timer, once started, stays
// as it is until the event loop runs again.
void WindowValues::ChangedSoon() {
    if (!tell_.isActive()) tell_.start();
}

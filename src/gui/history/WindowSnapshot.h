#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <vector>

#include "core/codelists/CodeList.h"
#include "gui/controls/uctUDText.h"

class CaptionLabel;
class QAbstractButton;
class QAction;
class QLineEdit;
class QWidget;
class SelectionBox;
struct EditingState;
struct MainWindowControls;

// Everything the controls on the window's tabs show and hold that the user or a rule can
// change: each spin box's value, limits, text and flags; each selection box's entries and
// selected entry; each check box and option button; each name box's text; each label's caption;
// the enabled states and the colours the hull rule sets; and the edit mode (the mode text, which
// the two menu items show: a click checks its item before the mode's rule runs). Undo and redo put
// a snapshot back exactly as it was taken, without running any rule: the spin boxes, selection
// boxes, check boxes and option buttons raise no event while restored (the name boxes, which no
// rule listens to, do, so that their typing limit follows).
class WindowSnapshot {
public:
    // The controls a snapshot covers, found once: each kind in the order of their object names,
    // which are unique and never change (the order of the widget tree does: showing a tab raises
    // its page). A spin box's own text box is part of the spin box.
    struct Scope {
        static Scope Of(const MainWindowControls& controls);

        const QWidget* tabs = nullptr;  // stbForm
        QAction* Normal = nullptr;
        QAction* Chicken = nullptr;
        QList<uctUDText*> spins;
        QList<SelectionBox*> boxes;
        QList<QAbstractButton*> checks;  // check boxes and option buttons
        QList<QLineEdit*> texts;
        QList<CaptionLabel*> captions;
    };

    static WindowSnapshot Take(const Scope& scope, const EditingState& state);
    void Restore(const Scope& scope, EditingState& state) const;

    bool operator==(const WindowSnapshot&) const = default;

private:
    struct Box {
        QList<CodeRow> entries;  // shared with the box's own list while neither changes
        int position = -1;
        bool enabled = true;
        bool operator==(const Box& other) const {
            return position == other.position && enabled == other.enabled &&
                   (entries.isSharedWith(other.entries) || entries == other.entries);
        }
    };
    struct Check {
        bool checked = false;
        bool enabled = true;
        bool operator==(const Check&) const = default;
    };
    struct Text {
        QString text;
        bool enabled = true;
        QColor background;
        bool operator==(const Text&) const = default;
    };

    std::vector<uctUDText::State> spins_;
    std::vector<Box> boxes_;
    std::vector<Check> checks_;
    std::vector<Text> texts_;
    std::vector<QString> captions_;
    QString modeText_;
};

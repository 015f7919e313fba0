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
    // The controls a snapshot covers, found once: each kind with tab 0's first, each part in the
    // order of their object names, which are unique and never change (the order of the widget
    // tree does: showing a tab raises its page). A spin box's own text box is part of the spin
    // box. Found again once the other tabs are built, the scope of before is its start.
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
    // A snapshot of a scope found before the other tabs were built, completed for scope (found
    // since) with those controls as they are now; the mode text and the rest stay as taken.
    void Extend(const Scope& scope);

    bool operator==(const WindowSnapshot&) const = default;

    // What tells two snapshots of one scope apart: each control that differs, as it is in
    // either. Far smaller than the two, as an action changes a few controls of several hundred.
    class Difference;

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

class WindowSnapshot::Difference {
public:
    Difference(const WindowSnapshot& before, const WindowSnapshot& after);

    // The snapshot that `after` (as given above) is to `before`, made from after itself or from
    // a snapshot equal to it; and the other way round.
    WindowSnapshot Before(const WindowSnapshot& after) const;
    WindowSnapshot After(const WindowSnapshot& before) const;

    // The difference of this one followed by next (next's before being this one's after): each
    // control as it was before this one and became after next. Controls that came back to what
    // they were drop out.
    Difference Then(const Difference& next) const;
    // Whether the two snapshots were equal.
    bool Empty() const;

private:
    Difference() = default;

    template <typename T>
    struct Changed {
        qsizetype index;
        T before;
        T after;
    };
    template <typename T>
    using Changes = std::vector<Changed<T>>;

    template <typename T>
    static Changes<T> Between(const std::vector<T>& before, const std::vector<T>& after);
    template <typename T>
    static Changes<T> Joined(const Changes<T>& first, const Changes<T>& next);
    WindowSnapshot With(WindowSnapshot shot, bool after) const;

    Changes<uctUDText::State> spins_;
    Changes<Box> boxes_;
    Changes<Check> checks_;
    Changes<Text> texts_;
    Changes<QString> captions_;
    QString modeBefore_;
    QString modeAfter_;
};

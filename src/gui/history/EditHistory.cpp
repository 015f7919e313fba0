#include "gui/history/EditHistory.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>

#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/WindowState.h"

namespace {

// The shortcuts of the two menu items; a text box would otherwise take them for its own undo.
bool IsHistoryShortcut(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Z) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

bool StartsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

bool EndsInput(QEvent::Type type) {
    return type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease;
}

}  // namespace

// One action: the window before and after it. Pushing runs redo once, on a window that is
// already as the action left it.
class EditHistory::SnapshotCommand : public QUndoCommand {
public:
    SnapshotCommand(EditHistory& history, WindowSnapshot before, WindowSnapshot after)
        : history_(history), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { history_.Apply(before_); }
    void redo() override {
        if (pushed_) history_.Apply(after_);
        pushed_ = true;
    }

private:
    EditHistory& history_;
    WindowSnapshot before_;
    WindowSnapshot after_;
    bool pushed_ = false;
};

EditHistory::EditHistory(QWidget& window, MainWindowControls& controls, WindowState& state,
                         QAction& undo, QAction& redo)
    : window_(window),
      controls_(controls),
      state_(state),
      undo_(undo),
      redo_(redo),
      scope_(WindowSnapshot::Scope::Of(controls)) {
    // Each snapshot holds the whole window; a few hundred actions back is plenty.
    stack_.setUndoLimit(500);
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, &EditHistory::Settle);
    // A pick runs from the opening of the list (moving through the list already selects) to
    // the entry taken; the rules it runs come first, then the action is complete.
    for (SelectionBox* box : controls.commands.stbForm->findChildren<SelectionBox*>()) {
        connect(box, &SelectionBox::ListOpening, this, [this, box] { StartRun(box); });
        connect(box, &QComboBox::activated, this, [this] {
            openRun_ = nullptr;
            settle_.start();
        });
    }
    QCoreApplication::instance()->installEventFilter(this);
    StartNew();
}

EditHistory::~EditHistory() = default;

void EditHistory::StartNew() {
    settle_.stop();
    stack_.clear();
    openRun_ = nullptr;
    baseline_ = WindowSnapshot::Take(scope_, state_);
    baselineLoads_ = state_.LoadsStarted;
    UpdateActions(false);
}

// Closes the action under way: a load since the last action starts a new history; otherwise
// whatever changed since becomes one action.
void EditHistory::EndAction() {
    settle_.stop();
    openRun_ = nullptr;
    if (state_.LoadsStarted != baselineLoads_) {
        StartNew();
        return;
    }
    WindowSnapshot now = WindowSnapshot::Take(scope_, state_);
    if (now != baseline_) {
        stack_.push(new SnapshotCommand(*this, baseline_, now));
        baseline_ = std::move(now);
    }
    UpdateActions(false);
}

// After an input has been handled: an action is complete unless it is a run into one box (typing
// or steps into a spin box or name box, a selection box's list until its pick), which goes on
// until the focus leaves its box or another action starts.
void EditHistory::Settle() {
    if (openRun_ && state_.LoadsStarted == baselineLoads_) {
        UpdateActions(PendingChange());
        return;
    }
    EndAction();
}

bool EditHistory::PendingChange() {
    return state_.LoadsStarted == baselineLoads_ &&
           WindowSnapshot::Take(scope_, state_) != baseline_;
}

// pending: the window changed since the last action, in a run that is still going on (it can be
// taken back, and it drops what could be redone).
void EditHistory::UpdateActions(bool pending) {
    undo_.setEnabled(stack_.canUndo() || pending);
    redo_.setEnabled(stack_.canRedo() && !pending);
}

void EditHistory::Undo() {
    EndAction();
    if (!stack_.canUndo()) return;
    stack_.undo();
    UpdateActions(false);
    emit Restored();
}

void EditHistory::Redo() {
    EndAction();
    if (!stack_.canRedo()) return;
    stack_.redo();
    UpdateActions(false);
    emit Restored();
}

void EditHistory::Apply(const WindowSnapshot& snapshot) {
    restoring_ = true;
    snapshot.Restore(scope_, state_);
    baseline_ = WindowSnapshot::Take(scope_, state_);
    restoring_ = false;
}

bool EditHistory::InWindow(const QObject* object) const {
    for (; object; object = object->parent()) {
        if (object == &window_) return true;
    }
    return false;
}

// The control of the tabs that an input on object goes to: a spin box (also through its text
// box or buttons), a name box, a selection box (also through its list), a check box or an
// option button. Null for anything else (the menu bar, the buttons below the tabs, the tabs).
QObject* EditHistory::EditTarget(const QObject* object) const {
    QObject* found = nullptr;
    for (QObject* at = const_cast<QObject*>(object); at && at != &window_; at = at->parent()) {
        if (qobject_cast<uctUDText*>(at) || qobject_cast<SelectionBox*>(at)) {
            found = at;
        } else if (!found && qobject_cast<QLineEdit*>(at)) {
            found = at;  // a name box, unless a spin box holds it (found further up)
        } else if (!found) {
            if (auto* button = qobject_cast<QAbstractButton*>(at); button && button->isCheckable())
                found = at;
        }
    }
    if (!found || !controls_.commands.stbForm->isAncestorOf(static_cast<QWidget*>(found)))
        return nullptr;
    return found;
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (restoring_) return false;
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        // Ctrl+Z and Ctrl+Y are the menu's: a text box of the window does not claim them, nor
        // take them as its own undo while the menu's item is disabled.
        if (IsHistoryShortcut(*static_cast<QKeyEvent*>(event)) && InWindow(watched)) {
            event->ignore();
            return true;
        }
        if (type == QEvent::ShortcutOverride) return false;
    }
    if (type == QEvent::FocusOut) {
        if (openRun_ && InWindow(watched) && EditTarget(watched) == openRun_) EndAction();
        return false;
    }
    const bool starts = StartsInput(type);
    if (!starts && !EndsInput(type)) return false;
    if (!watched->isWidgetType() || !InWindow(watched)) return false;
    if (starts) {
        QObject* target = EditTarget(watched);
        const bool run = qobject_cast<uctUDText*>(target) || qobject_cast<QLineEdit*>(target) ||
                         qobject_cast<SelectionBox*>(target);
        if (run) {
            StartRun(target);
        } else {
            EndAction();
        }
    }
    settle_.start();
    return false;
}

// Input to target: a run already going into it goes on; otherwise the action under way ends
// and a run into target begins.
void EditHistory::StartRun(QObject* target) {
    if (openRun_ && openRun_ == target) return;
    EndAction();
    openRun_ = target;
}

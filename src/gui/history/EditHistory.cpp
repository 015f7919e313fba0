#include "gui/history/EditHistory.h"

#include <QAbstractButton>
#include <QAction>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>

#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"
#include "gui/history/ActionTexts.h"
#include "gui/rules/EditingState.h"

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

// The id of a run's steps: they merge while they are of one run (the numbers of the runs).
constexpr int RunId = 1;

}  // namespace

const QString EditHistory::UndoCaption = QStringLiteral("元に戻す");
const QString EditHistory::RedoCaption = QStringLiteral("やり直し");

// One action: what tells the window before it and after it apart. Undo and redo each find the
// window as the other left it (the baseline, which every action and every undo or redo ends
// with), so that the whole window to put back is the baseline with the action's controls
// changed. Pushing runs redo once, on a window that is already as the action left it.
class EditHistory::SnapshotCommand : public QUndoCommand {
public:
    // run: the number of the run the action is a step of; 0 for an action of its own.
    SnapshotCommand(EditHistory& history, const WindowSnapshot& before, const WindowSnapshot& after,
                    const QString& text, int run)
        : QUndoCommand(text), history_(history), difference_(before, after), run_(run) {}

    void undo() override { history_.Apply(difference_.Before(history_.baseline_)); }
    void redo() override {
        if (pushed_) history_.Apply(difference_.After(history_.baseline_));
        pushed_ = true;
    }

    int id() const override { return run_ ? RunId : -1; }

    // The next step of the same run joins this one; a run that ends where it began is no action.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SnapshotCommand*>(other);  // the only kind with RunId
        if (next->run_ != run_) return false;
        difference_ = difference_.Then(next->difference_);
        setObsolete(difference_.Empty());
        return true;
    }

private:
    EditHistory& history_;
    WindowSnapshot::Difference difference_;
    const int run_;
    bool pushed_ = false;
};

EditHistory::EditHistory(QWidget& window, MainWindowControls& controls, EditingState& state,
                         const LoadedSave& file)
    : window_(window),
      controls_(controls),
      state_(state),
      file_(file),
      scope_(WindowSnapshot::Scope::Of(controls)) {
    // A few hundred actions back is plenty.
    stack_.setUndoLimit(500);
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, &EditHistory::Settle);
    // A pick runs from the opening of the list (moving through the list already selects) to
    // the entry taken; the box's Click, and so the rules, has run when activated reaches here.
    for (SelectionBox* box : controls.commands.stbForm->findChildren<SelectionBox*>())
        WatchPicks(box);
    // The window's widgets only: what goes to other windows and dialogs costs nothing here.
    Watch(&window_);
    StartNew();
}

void EditHistory::WatchPicks(SelectionBox* box) {
    connect(box, &SelectionBox::ListOpening, this, [this, box] { StartRun(box); });
    connect(box, &QComboBox::activated, this, [this] { EndAction(); });
}

// The tabs built after the window: nothing on them can have changed, so the history and the
// window after the last action take them as they are now; the actions before keep theirs, which
// touch the first tab only (the scope of before is the start of the new one).
void EditHistory::AddRemainingTabs(const QList<QWidget*>& frames) {
    scope_ = WindowSnapshot::Scope::Of(controls_);
    baseline_.Extend(scope_);
    for (QWidget* frame : frames) {
        for (SelectionBox* box : frame->findChildren<SelectionBox*>()) WatchPicks(box);
        // Again, so that this filter sees an input before the window's own, as on the first tab.
        Watch(frame);
    }
}

EditHistory::~EditHistory() = default;

QAction* EditHistory::CreateUndoAction(QObject* parent) {
    QAction* action = stack_.createUndoAction(parent, UndoCaption);
    action->setObjectName(QStringLiteral("mnuUndo"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Undo closes the action under way first, so that typing not yet ended is taken back too.
    disconnect(action, &QAction::triggered, &stack_, nullptr);
    connect(action, &QAction::triggered, this, &EditHistory::Undo);
    return action;
}

QAction* EditHistory::CreateRedoAction(QObject* parent) {
    QAction* action = stack_.createRedoAction(parent, RedoCaption);
    action->setObjectName(QStringLiteral("mnuRedo"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    disconnect(action, &QAction::triggered, &stack_, nullptr);
    connect(action, &QAction::triggered, this, &EditHistory::Redo);
    return action;
}

// The filter goes on every widget of the window, also on those made later (a selection box's
// list is made when it first opens).
void EditHistory::Watch(QObject* object) {
    object->installEventFilter(this);
    for (QWidget* child : object->findChildren<QWidget*>()) child->installEventFilter(this);
}

void EditHistory::StartNew() {
    settle_.stop();
    stack_.clear();
    openRun_ = nullptr;
    run_ = 0;
    target_ = nullptr;
    baseline_ = WindowSnapshot::Take(scope_, state_);
    loadSinceBaseline_ = false;
}

void EditHistory::LoadStarted() { loadSinceBaseline_ = true; }

// Whatever changed since the last action becomes an action, a step of the run under way if there
// is one, named text or else by the control the input went to; a load since starts a new
// history instead.
void EditHistory::Record(const QString& text) {
    if (loadSinceBaseline_) {
        StartNew();
        return;
    }
    WindowSnapshot now = WindowSnapshot::Take(scope_, state_);
    if (now == baseline_) return;
    QString name = text;
    if (name.isEmpty() && target_) name = ActionTextOfControl(target_->objectName());
    // The push may merge the step into the run's command; either way the window is the baseline.
    auto* command = new SnapshotCommand(*this, baseline_, now, name, run_);
    baseline_ = std::move(now);
    stack_.push(command);
}

// Closes the action under way: what changed since the last action becomes one (text names it
// when it is a command's).
void EditHistory::EndAction(const QString& text) {
    settle_.stop();
    Record(text);
    openRun_ = nullptr;
    run_ = 0;
    target_ = nullptr;
}

// After a write the window shows what the file now holds: the history goes on from there, clean.
void EditHistory::MarkWritten() {
    settle_.stop();
    openRun_ = nullptr;
    run_ = 0;
    target_ = nullptr;
    if (!file_.ShownAfterLoad) {  // the file read back was no longer a save: nothing to go on
        StartNew();
        return;
    }
    baseline_ = WindowSnapshot::Take(scope_, state_);
    loadSinceBaseline_ = false;
    stack_.setClean();
}

// After an input has been handled: what it changed is pushed, as a step of its run if it is one
// into one box (typing or steps into a spin box or name box, a selection box's list until its
// pick), which goes on until the focus leaves its box or another action starts.
void EditHistory::Settle() { Record({}); }

void EditHistory::Undo() {
    if (beforeUse_) beforeUse_();
    EndAction();
    if (!stack_.canUndo()) return;
    stack_.undo();
    emit Restored();
}

void EditHistory::Redo() {
    if (beforeUse_) beforeUse_();
    EndAction();
    if (!stack_.canRedo()) return;
    stack_.redo();
    emit Restored();
}

void EditHistory::Apply(const WindowSnapshot& snapshot) {
    restoring_ = true;
    snapshot.Restore(scope_, state_);
    baseline_ = WindowSnapshot::Take(scope_, state_);
    restoring_ = false;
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
    if (type == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) Watch(child);
        return false;
    }
    if (restoring_) return false;
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        // Ctrl+Z and Ctrl+Y are the menu's: a text box of the window does not claim them, nor
        // take them as its own undo while the menu's item is disabled. What was typed just before
        // is pushed first, so that the item is enabled for it.
        if (IsHistoryShortcut(*static_cast<QKeyEvent*>(event))) {
            if (type == QEvent::ShortcutOverride) Record({});
            event->ignore();
            return true;
        }
        if (type == QEvent::ShortcutOverride) return false;
    }
    if (type == QEvent::FocusOut) {
        if (openRun_ && EditTarget(watched) == openRun_) EndAction();
        return false;
    }
    const bool starts = StartsInput(type);
    if (!starts && !EndsInput(type)) return false;
    if (!watched->isWidgetType()) return false;
    if (starts) {
        QObject* target = EditTarget(watched);
        const bool run = qobject_cast<uctUDText*>(target) || qobject_cast<QLineEdit*>(target) ||
                         qobject_cast<SelectionBox*>(target);
        if (run) {
            StartRun(target);
        } else {
            EndAction();
            target_ = target;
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
    run_ = ++runs_;
    target_ = target;
}

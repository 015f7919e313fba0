#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "gui/document/LoadedSave.h"
#include "gui/history/WindowSnapshot.h"

class QAction;
class SelectionBox;
struct EditingState;
struct MainWindowControls;

// Undo and redo of the user's actions on the main window, on Qt's undo stack. An action is what
// one user input does, with everything the rules change inside it: a pick in a selection box
// (from the opening of its list to the entry taken), a click on a check box or option button, a
// menu command such as a change of edit mode, or a run of typing and up/down steps into one spin
// box or name box, which ends when the focus leaves the box or another action starts.
//
// Each action is a command on the stack, kept as what tells the snapshots of the whole window
// before and after it apart (the controls it changed, as they were and became), and named for
// the menu by its field's caption or the command's name ("元に戻す 所持金"). Undo and redo put
// a snapshot of the whole window back without running a rule.
//
// Actions are told apart at the boundary of user input (key, mouse, wheel, input-method and drop
// events on the window's widgets), before any handler runs, so that what the rules then set
// belongs to the action that set them off; once the input has been handled, what changed is
// pushed. The steps of a run are pushed one by one and merged into one command (id() and
// mergeWith), so that the menu names the run from its first step. Menu commands and buttons run
// through RunAction.
//
// A load starts a new history; a write marks the stack clean, so that what came before it can
// still be taken back (the window then holds unwritten edits again).
class EditHistory : public QObject {
    Q_OBJECT

public:
    // The menu items' captions while there is nothing to undo or redo; an action's text follows
    // them after a space.
    static const QString UndoCaption;  // "元に戻す"
    static const QString RedoCaption;  // "やり直し"

    // file: the open save's state, to tell whether a write left a save to go on from.
    EditHistory(QWidget& window, MainWindowControls& controls, EditingState& state,
                const LoadedSave& file);
    ~EditHistory() override;

    // The menu items (mnuUndo Ctrl+Z, mnuRedo Ctrl+Y), made by the stack: enabled while there
    // is something to undo or redo, their texts the caption and the action's text. parent owns
    // them.
    QAction* CreateUndoAction(QObject* parent);
    QAction* CreateRedoAction(QObject* parent);

    // Runs a command of the menu or of a button as one action of its own, named text.
    template <typename Command>
    void RunAction(const QString& text, Command&& command) {
        EndAction();
        command();
        EndAction(text);
    }

    // Runs 書込 (returns whether the file was written): a write that succeeded marks the history
    // clean at the window it leaves; one that did not is an action like any other (a load
    // instead of the write, as asked for when the game saved into the file, starts anew).
    template <typename Write>
    void RunWrite(const QString& text, Write&& write) {
        EndAction();
        if (write()) {
            MarkWritten();
        } else {
            EndAction(text);
        }
    }

    // Forgets every action: the window as it is now is where the history begins.
    void StartNew();

    // A load of the open save has begun, whatever its outcome: once the action under way ends,
    // the window it leaves starts a new history instead of becoming an action.
    void LoadStarted();
    // The frames of the tabs the window builds after itself (see frmMain::BuildRemainingTabs),
    // once they are built and connected.
    void AddRemainingTabs(const QList<QWidget*>& frames);
    // Runs before each undo and redo: what puts the whole window back needs all of it.
    void SetBeforeUse(std::function<void()> beforeUse) { beforeUse_ = std::move(beforeUse); }

    // Each closes the action under way first, so that typing not yet ended is taken back too.
    void Undo();
    void Redo();

    // Whether the window is as the last write (or the load that began the history) left it, as
    // far as the history knows.
    bool IsClean() const { return stack_.isClean(); }
    const QUndoStack& Stack() const { return stack_; }
    // The window's controls as its snapshots list them, found once (again when tabs are added).
    const WindowSnapshot::Scope& Scope() const { return scope_; }

signals:
    // The window was put back to a snapshot (its controls raised no events).
    void Restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SnapshotCommand;

    void Watch(QObject* object);
    void WatchPicks(SelectionBox* box);
    void Record(const QString& text);
    void EndAction(const QString& text = {});
    void MarkWritten();
    void StartRun(QObject* target);
    void Settle();
    void Apply(const WindowSnapshot& snapshot);
    bool InWindow(const QObject* object) const;
    QObject* EditTarget(const QObject* object) const;

    QWidget& window_;
    MainWindowControls& controls_;
    EditingState& state_;
    const LoadedSave& file_;
    WindowSnapshot::Scope scope_;
    QUndoStack stack_;
    WindowSnapshot baseline_;  // the window after the last action
    bool loadSinceBaseline_ = false;
    QPointer<QObject> openRun_;  // the box a run of input goes into
    int run_ = 0;                // the open run's number (0: none); its steps merge
    int runs_ = 0;
    QPointer<QObject> target_;  // the control the input under way went to, which names it
    // Pushes what an input changed once its handlers have returned (the rules it sets off run
    // inside them).
    QTimer settle_;
    bool restoring_ = false;
    std::function<void()> beforeUse_;
};

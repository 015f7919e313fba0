#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

#include "gui/history/WindowSnapshot.h"

class QAction;
struct MainWindowControls;
struct WindowState;

// Undo and redo of the user's actions on the main window. An action is what one user input
// does, with everything the rules change inside it: a pick in a selection box (from the opening
// of its list to the entry taken), a click on a check box or option button, a menu command such
// as a change of edit mode, or a run of typing and up/down steps into one spin box or name box,
// which ends when the focus leaves the box or another action starts.
//
// Actions are told apart at the boundary of user input (key, mouse, wheel, input-method and
// drop events on the window), before any handler runs, so that what the rules then set belongs
// to the action that set them off; menu commands and buttons are run through RunAction. Each
// action is kept as the snapshots of the whole window before and after it; undo and redo put a
// snapshot back without running a rule. A load (also the one that ends a write) starts a new
// history.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // undo and redo: the menu items, enabled while there is something to undo or redo.
    EditHistory(QWidget& window, MainWindowControls& controls, WindowState& state, QAction& undo,
                QAction& redo);
    ~EditHistory() override;

    // Runs a command of the menu or of a button as one action of its own.
    template <typename Command>
    void RunAction(Command&& command) {
        EndAction();
        command();
        EndAction();
    }

    // Forgets every action: the window as it is now is where the history begins.
    void StartNew();

    // Each closes the action under way first, so that typing not yet ended is taken back too.
    void Undo();
    void Redo();

signals:
    // The window was put back to a snapshot (its controls raised no events).
    void Restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SnapshotCommand;

    void EndAction();
    void StartRun(QObject* target);
    void Settle();
    void UpdateActions(bool pending);
    bool PendingChange();
    void Apply(const WindowSnapshot& snapshot);
    bool InWindow(const QObject* object) const;
    QObject* EditTarget(const QObject* object) const;

    QWidget& window_;
    MainWindowControls& controls_;
    WindowState& state_;
    QAction& undo_;
    QAction& redo_;
    const WindowSnapshot::Scope scope_;
    QUndoStack stack_;
    WindowSnapshot baseline_;  // the window after the last action
    int baselineLoads_ = 0;
    QPointer<QObject> openRun_;  // the box a run of input goes into
    QTimer settle_;
    bool restoring_ = false;
};

#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <functional>

#include "core/codelists/CodeList.h"
#include "core/codelists/TypeToFind.h"

class QLabel;
class QTimer;

// The window's drop-down selection box. Its entries are a text and a 32-bit item datum; it
// accepts its own entries only (not editable).
//
// Click is the box's selection event: raised for a user's pick and for every SelectPosition
// from code, also when that entry is already selected, so that a rule tied to the box runs
// again on every reload. Qt's own implicit selection changes (it selects a neighbour when the
// selected entry is removed, and the first entry added to an empty box) raise nothing and are
// undone: removing the selected entry leaves no selection (-1), appending to an empty box
// selects nothing.
//
// Typing finds an entry by any part of its text (FindTypedEntry), while the box has focus or its
// list is open; a pause of about a second (TypedSearch::PauseMs) ends the run of typing, and
// the next keystroke starts a new search. In the open list the found entry is highlighted and
// Enter picks it. With the list closed the box shows the found entry, but selects nothing while
// the run goes on: the entries found on the way run no rule. When the run ends (the pause, Enter,
// Tab or the focus leaving, any other key or the wheel, a click on the box) the entry found last
// is picked, as a pick from the list is: it raises activated and so Click, once. Escape drops the
// run and leaves the selection as it was; so does a selection or a change of entries from code.
// Typing that finds nothing, or finds the entry already selected, changes nothing and raises
// nothing. Text committed by an input method is typed text too. While a run goes on, what has
// been typed is shown just above the box (lblX_Typed(i) for the box cmbX(i)).
//
// The mouse wheel changes the selection only while the box has the focus, so that turning it
// over the window changes nothing by accident.
class SelectionBox : public QComboBox {
    Q_OBJECT

public:
    explicit SelectionBox(QWidget* parent = nullptr);
    ~SelectionBox() override;

    void AppendEntry(const QString& text, qint32 itemData = 0);
    // Appends many entries at once. The texts are shared with the caller's rows; each entry
    // costs one small item in the box's model. Entries change only through AppendEntry,
    // AppendEntries, RemoveEntry and RestoreEntries (undo's).
    void AppendEntries(const QList<CodeRow>& rows);
    void RemoveEntry(int position);
    // Selects an entry and raises Click; -1 clears the selection and raises nothing.
    void SelectPosition(int position);

    int EntryCount() const;
    int SelectedPosition() const;  // -1 when no entry is selected
    QString EntryText(int position) const;
    qint32 EntryData(int position) const;
    QString SelectedText() const;  // empty when no entry is selected
    // The text the box shows: the entry a run of typing found, while the run goes on; else the
    // selected entry's.
    QString ShownText() const;

    // The entries, to be put back with the selection as they were (an undo): restoring raises
    // no Click and no other signal of the box.
    const QList<CodeRow>& Entries() const;
    void RestoreEntries(const QList<CodeRow>& entries, int position);

    void showPopup() override;
    void hidePopup() override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Ends a run of typing as going on elsewhere does: the entry found in the closed box is
    // picked. For what moves no focus out of the box: closing the window, a file dropped on it.
    void FinishTypedRun() { EndTypedRun(true); }

    // The clock that tells a pause in typing (monotonic milliseconds); tests give their own.
    void SetTypingClock(std::function<qint64()> nowMs) { typingClock_ = std::move(nowMs); }

signals:
    void Click();
    // The list is about to open: what follows until a pick belongs to that pick.
    void ListOpening();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionComboBox* option) const override;

private:
    void SetPositionSilently(int position);
    // What a keystroke types into the search: its text, or empty for a key that is no typing.
    QString TypedText(const QKeyEvent& key) const;
    // A printable key with Ctrl, Alt or Meta held: no typing, and not Qt's either.
    static bool IsTextWithCommandKey(const QKeyEvent& key);
    // Finds typed text; in the open list highlights the entry, else shows it as the run's.
    void Find(const QString& typed);
    // Ends the run of typing: with pick, the entry found in the closed box is picked (when it
    // is not the selected one already); without, it is dropped.
    void EndTypedRun(bool pick);
    void ShowTypedText();
    qint64 TypingTime() const;

    QList<CodeRow> rows_;  // the entries as the box's model holds them
    TypedSearch search_;
    std::function<qint64()> typingClock_;
    bool listWatched_ = false;
    int foundPosition_ = -1;        // the entry the run found in the closed box, not yet picked
    QTimer* runEnd_ = nullptr;      // the pause that ends a run
    QLabel* typedLabel_ = nullptr;  // what has been typed, made with the first run
};

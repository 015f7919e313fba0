/*
 * Reads the controls on the window's tabs into plain lists of values and writes such lists back. A
 * value holds no reference to its control: its position is the only link, so taking, extending and
 * restoring must walk the scope's lists in one fixed order, which the sort in Of provides.
 * Differences rest on the same positions and keep just those where two snapshots differ; either
 * snapshot is rebuilt by overwriting these positions in a copy of the other.
 */
#include "gui/history/WindowSnapshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "core/rules/EditMode.h"
#include "gui/controls/CaptionLabel.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/rules/EditingState.h"

namespace {

// isEnabledTo stops below tabs: disabling the tab control or the window around it does not count,
// while a disabled frame between tabs and the widget does. A snapshot taken while the whole window
// is disabled thus still holds what was set on the controls.
bool OwnEnabled(const QWidget* widget, const QWidget* tabs) { return widget->isEnabledTo(tabs); }

void SetOwnEnabled(QWidget* widget, const QWidget* tabs, bool enabled) {
    if (OwnEnabled(widget, tabs) != enabled) widget->setEnabled(enabled);
}

}  // namespace

WindowSnapshot::Scope WindowSnapshot::Scope::Of(const MainWindowControls& controls) {
    Scope found;
    const QWidget* tabs = controls.commands.stbForm;
    found.tabs = tabs;
    found.Normal = controls.menus.Normal;
    found.Chicken = controls.menus.Chicken;
    found.spins = tabs->findChildren<uctUDText*>();
    found.boxes = tabs->findChildren<SelectionBox*>();
    for (QAbstractButton* button : tabs->findChildren<QAbstractButton*>()) {
        if (button->isCheckable()) found.checks.append(button);
    }
    for (QLineEdit* text : tabs->findChildren<QLineEdit*>()) {
        if (!qobject_cast<uctUDText*>(text->parentWidget())) found.texts.append(text);
    }
    found.captions = tabs->findChildren<CaptionLabel*>();
    // Tab 0's controls come first: the window builds the other tabs later, and a snapshot of
    // the window before then is the start of one taken after.
    const QWidget* firstPage = controls.commands.stbForm->widget(0);
    // The page counts before the name: "A" on a later page sorts after "Z" on the first. By name
    // alone, controls built later would slip in among tab 0's, and the positions of values already
    // taken would point to other controls.
    const auto byName = [firstPage](const QWidget* a, const QWidget* b) {
        const bool laterA = !firstPage->isAncestorOf(a);
        const bool laterB = !firstPage->isAncestorOf(b);
        if (laterA != laterB) return laterB;
        return a->objectName() < b->objectName();
    };
    std::sort(found.spins.begin(), found.spins.end(), byName);
    std::sort(found.boxes.begin(), found.boxes.end(), byName);
    std::sort(found.checks.begin(), found.checks.end(), byName);
    std::sort(found.texts.begin(), found.texts.end(), byName);
    std::sort(found.captions.begin(), found.captions.end(), byName);
    return found;
}

WindowSnapshot WindowSnapshot::Take(const Scope& found, const EditingState& state) {
    const QWidget* tabs = found.tabs;
    WindowSnapshot shot;
    shot.spins_.reserve(found.spins.size());
    for (const uctUDText* spin : found.spins) shot.spins_.push_back(spin->SavedState());
    shot.boxes_.reserve(found.boxes.size());
    for (const SelectionBox* box : found.boxes) {
        shot.boxes_.push_back({box->Entries(), box->SelectedPosition(), OwnEnabled(box, tabs)});
    }
    for (const QAbstractButton* check : found.checks) {
        shot.checks_.push_back({check->isChecked(), OwnEnabled(check, tabs)});
    }
    for (const QLineEdit* text : found.texts) {
        shot.texts_.push_back(
            {text->text(), OwnEnabled(text, tabs), text->palette().color(QPalette::Base)});
    }
    shot.captions_.reserve(found.captions.size());
    for (const CaptionLabel* caption : found.captions) shot.captions_.push_back(caption->text());
    // Taken from the state and not from the menu items, which can be ahead of it while a click is
    // being handled.
    shot.modeText_ = state.ModeText;
    return shot;
}

void WindowSnapshot::Extend(const Scope& found) {
    const WindowSnapshot whole = Take(found, EditingState());
    const auto extend = [](auto& values, const auto& wholeValues) {
        // Adds the tail only: with 40 values held and 100 in the whole, positions 40 to 99 are
        // appended and the first 40 stay as taken. With equal sizes nothing is added. The whole
        // must not be the shorter one, or the range would start past its end.
        values.insert(values.end(), wholeValues.begin() + qsizetype(values.size()),
                      wholeValues.end());
    };
    extend(spins_, whole.spins_);
    extend(boxes_, whole.boxes_);
    extend(checks_, whole.checks_);
    extend(texts_, whole.texts_);
    extend(captions_, whole.captions_);
}

// The value at each control's position is read without a check of the size, so the snapshot must
// hold a value for each control in found. One taken with a smaller scope has to go through Extend
// first.
void WindowSnapshot::Restore(const Scope& found, EditingState& state) const {
    const QWidget* tabs = found.tabs;
    for (qsizetype i = 0; i < found.spins.size(); ++i) found.spins[i]->RestoreState(spins_[i]);
    for (qsizetype i = 0; i < found.boxes.size(); ++i) {
        SelectionBox* box = found.boxes[i];
        box->RestoreEntries(boxes_[i].entries, boxes_[i].position);
        SetOwnEnabled(box, tabs, boxes_[i].enabled);
    }
    for (qsizetype i = 0; i < found.checks.size(); ++i) {
        QAbstractButton* check = found.checks[i];
        // This comes before the comparison of the check marks, because the continue below skips
        // the rest for a button whose mark is already right.
        SetOwnEnabled(check, tabs, checks_[i].enabled);
        if (check->isChecked() == checks_[i].checked) continue;
        const QSignalBlocker quiet(check);
        // Clearing an exclusive option button needs the exclusion lifted for a moment.
        const bool exclusive = check->autoExclusive();
        if (!checks_[i].checked) check->setAutoExclusive(false);
        check->setChecked(checks_[i].checked);
        check->setAutoExclusive(exclusive);
    }
    for (qsizetype i = 0; i < found.texts.size(); ++i) {
        QLineEdit* text = found.texts[i];
        const Text& saved = texts_[i];
        // No rule listens to a name box; its typing limit does, and must see the text put back
        // to measure the next edit against it.
        if (text->text() != saved.text) text->setText(saved.text);
        SetOwnEnabled(text, tabs, saved.enabled);
        if (text->palette().color(QPalette::Base) != saved.background) {
            // Base is the one colour a snapshot holds, so it is changed in a copy of the current
            // palette and the other roles keep theirs.
            QPalette palette = text->palette();
            palette.setColor(QPalette::Base, saved.background);
            text->setPalette(palette);
        }
    }
    for (qsizetype i = 0; i < found.captions.size(); ++i) {
        if (found.captions[i]->text() != captions_[i]) found.captions[i]->setText(captions_[i]);
    }
    // The mode's rules run on a click (triggered), which setting the checked state does not raise.
    const bool normal = EditModeFromText(modeText_) == EditMode::Normal;
    // A mode text that does not read as Normal checks Chicken.
    QAction* checked = normal ? found.Normal : found.Chicken;
    QAction* unchecked = normal ? found.Chicken : found.Normal;
    checked->setChecked(true);
    unchecked->setChecked(false);
    state.ModeText = modeText_;
}

// Compares position by position: {5, 7, 9} and {5, 8, 9} give one change, index 1 from 7 to 8.
// Positions found only in the longer list are not reported, so both snapshots must cover the same
// scope.
template <typename T>
WindowSnapshot::Difference::Changes<T> WindowSnapshot::Difference::Between(
    const std::vector<T>& before, const std::vector<T>& after) {
    Changes<T> changes;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (!(before[i] == after[i])) changes.push_back({qsizetype(i), before[i], after[i]});
    }
    changes.shrink_to_fit();
    return changes;
}

WindowSnapshot::Difference::Difference(const WindowSnapshot& before, const WindowSnapshot& after)
    : spins_(Between(before.spins_, after.spins_)),
      boxes_(Between(before.boxes_, after.boxes_)),
      checks_(Between(before.checks_, after.checks_)),
      texts_(Between(before.texts_, after.texts_)),
      captions_(Between(before.captions_, after.captions_)),
      modeBefore_(before.modeText_),
      modeAfter_(after.modeText_) {}

// Both lists are in the order of their indexes.
template <typename T>
WindowSnapshot::Difference::Changes<T> WindowSnapshot::Difference::Joined(const Changes<T>& first,
                                                                          const Changes<T>& next) {
    Changes<T> joined;
    auto a = first.begin();
    auto b = next.begin();
    // A merge by index. With 2: 10 to 12 and 5: 1 to 3 in first, and 2: 12 to 10 and 4: 0 to 6 in
    // next, index 2 is back at 10 and drops out, then 4 is taken from next and 5 from first. The
    // result is in index order again, so it can itself be joined further.
    while (a != first.end() || b != next.end()) {
        if (b == next.end() || (a != first.end() && a->index < b->index)) {
            joined.push_back(*a++);
        } else if (a == first.end() || b->index < a->index) {
            joined.push_back(*b++);
        } else {
            if (!(a->before == b->after)) joined.push_back({a->index, a->before, b->after});
            ++a;
            ++b;
        }
    }
    joined.shrink_to_fit();
    return joined;
}

WindowSnapshot::Difference WindowSnapshot::Difference::Then(const Difference& next) const {
    Difference joined;
    joined.spins_ = Joined(spins_, next.spins_);
    joined.boxes_ = Joined(boxes_, next.boxes_);
    joined.checks_ = Joined(checks_, next.checks_);
    joined.texts_ = Joined(texts_, next.texts_);
    joined.captions_ = Joined(captions_, next.captions_);
    // Only the outer texts are kept, so a switch of mode followed by one back counts as no change
    // in Empty.
    joined.modeBefore_ = modeBefore_;
    joined.modeAfter_ = next.modeAfter_;
    return joined;
}

bool WindowSnapshot::Difference::Empty() const {
    return spins_.empty() && boxes_.empty() && checks_.empty() && texts_.empty() &&
           captions_.empty() && modeBefore_ == modeAfter_;
}

// shot must be the snapshot on the other side of the difference, since positions without a change
// are passed on as they are. It may be longer than the two compared, as after Extend: the added
// values lie behind the indexes used here. Being a copy, it leaves the caller's snapshot alone.
WindowSnapshot WindowSnapshot::Difference::With(WindowSnapshot shot, bool after) const {
    const auto put = [after](auto& values, const auto& changes) {
        for (const auto& changed : changes) {
            values[size_t(changed.index)] = after ? changed.after : changed.before;
        }
    };
    put(shot.spins_, spins_);
    put(shot.boxes_, boxes_);
    put(shot.checks_, checks_);
    put(shot.texts_, texts_);
    put(shot.captions_, captions_);
    shot.modeText_ = after ? modeAfter_ : modeBefore_;
    return shot;
}

WindowSnapshot WindowSnapshot::Difference::Before(const WindowSnapshot& after) const {
    return With(after, false);
}

WindowSnapshot WindowSnapshot::Difference::After(const WindowSnapshot& before) const {
    return With(before, true);
}

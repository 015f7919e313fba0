/*
 * Sorts change rows by a rank of three numbers: tab, frame and place in the focus chain. One walk
 * over the window fills lookup tables for controls, frames and tabs, and each row is ranked from
 * the most exact table that knows it. The tables are kept between sorts and built again when a row
 * names a control they lack.
 */
#include "gui/changesview/WindowOrder.h"

#include <QGroupBox>
#include <QHash>
#include <QTabWidget>
#include <algorithm>
#include <climits>
#include <tuple>

#include "core/fields/FieldCaptions.h"

namespace {

const QString Separator = CaptionSeparator.toString();

using Rank = std::tuple<int, int, int>;  // tab, frame, Tab order

// INT_MAX stands for an unknown part and so sorts last. With a control at {1, 2, 37}, a field
// known only by that frame gets {1, 2, INT_MAX} and one known only by the tab gets {1, INT_MAX,
// INT_MAX}, which puts them in that order.
struct WindowPlaces {
    QHash<QString, Rank> controls;               // by objectName
    QHash<QString, int> tabs;                    // by caption
    QHash<QString, std::pair<int, int>> frames;  // by "tab caption / frame caption": tab, frame

    explicit WindowPlaces(const QTabWidget& tabWidget) {
        // The place of every widget in the focus chain; a control's is that of its first part
        // that takes the focus (the text box of a number box).
        QHash<const QWidget*, int> chain;
        const QWidget* window = tabWidget.window();
        int position = 0;
        for (const QWidget* w = window->nextInFocusChain(); w && w != window;
             w = w->nextInFocusChain(), ++position) {
            // Climbing from each widget gives its parents the same position unless they already
            // have one. As the chain is walked forwards, the first position reached wins: a box at
            // 12 whose inner text box is at 13 keeps 12.
            for (const QWidget* up = w; up && up != window; up = up->parentWidget())
                if (!chain.contains(up)) chain.insert(up, position);
        }
        for (int tab = 0; tab < tabWidget.count(); ++tab) {
            const QString tabCaption = tabWidget.tabText(tab);
            tabs.insert(tabCaption, tab);
            QList<QGroupBox*> boxes = tabWidget.widget(tab)->findChildren<QGroupBox*>();
            std::stable_sort(boxes.begin(), boxes.end(),
                             [](const QGroupBox* a, const QGroupBox* b) {
                                 // y is compared before x, so frames at exactly the same height go
                                 // left to right, while a difference of one pixel already decides.
                                 return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
                             });
            for (int frame = 0; frame < boxes.size(); ++frame) {
                const QGroupBox* box = boxes[frame];
                frames.insert(tabCaption + Separator + box->title(), {tab, frame});
                for (const QWidget* control : box->findChildren<QWidget*>()) {
                    if (control->objectName().isEmpty()) continue;
                    // The search for children is recursive, so a control inside nested group boxes
                    // is met once for each of them, and the frame visited last replaces the
                    // earlier entry.
                    controls.insert(control->objectName(),
                                    {tab, frame, chain.value(control, INT_MAX)});
                }
            }
        }
    }

    Rank Of(const ChangeRow& row) const {
        if (const auto found = controls.constFind(row.control); found != controls.constEnd())
            return *found;
        // Named in words under its tab and frame: "ﾌﾟﾚｲﾔｰ / セーブデータVersion / 版の識別値…".
        const QStringList parts = row.caption.split(Separator);
        if (parts.size() >= 2) {
            const auto frame = frames.constFind(parts[0] + Separator + parts[1]);
            if (frame != frames.constEnd()) return {frame->first, frame->second, INT_MAX};
        }
        // A caption whose first part is no tab's caption gets INT_MAX in all three places and goes
        // to the very end.
        return {tabs.value(parts.value(0), INT_MAX), INT_MAX, INT_MAX};
    }
};

}  // namespace

// The derived type lets the helpers of the unnamed namespace work on WindowPlaces, since
// WindowOrder::Places is private.
struct WindowOrder::Places : WindowPlaces {
    using WindowPlaces::WindowPlaces;
};

namespace {

void SortBy(std::vector<ChangeRow>& rows, const WindowPlaces& places) {
    // The row's old index is the second half of the key, so rows of equal rank keep their order
    // even though std::sort is not stable.
    std::vector<std::pair<Rank, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(places.Of(rows[i]), i);
    std::sort(keys.begin(), keys.end());
    std::vector<ChangeRow> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

}  // namespace

WindowOrder::WindowOrder(const QTabWidget& tabs) : tabs_(tabs) {}

// Defined here because destroying the unique_ptr needs the complete type Places, which the header
// only declares.
WindowOrder::~WindowOrder() = default;

void WindowOrder::Sort(std::vector<ChangeRow>& rows) {
    if (rows.size() < 2) return;
    const auto knowsAll = [&] {
        return std::all_of(rows.begin(), rows.end(), [&](const ChangeRow& row) {
            return row.control.isEmpty() || places_->controls.contains(row.control);
        });
    };
    if (!places_ || !knowsAll()) places_ = std::make_unique<Places>(tabs_);
    SortBy(rows, *places_);
}

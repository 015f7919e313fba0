#pragma once

#include <memory>
#include <vector>

#include "core/fields/WriteChanges.h"

class QTabWidget;

// Puts the rows of the changes view in the order the window shows their fields: by tab, then by
// frame (top to bottom, then left to right on the tab), then by the Tab order of the controls. A
// field no control shows comes after the shown fields of its frame (after the frames of its tab
// when it belongs to none); rows of one place keep the order they came in. The places of the
// window's controls, tabs and frames are found once: the window's layout does not change, and
// finding them is most of the work of a sort. They are found again should a row name a control
// they do not hold (one made after they were found).
class WindowOrder {
public:
    explicit WindowOrder(const QTabWidget& tabs);
    ~WindowOrder();
    WindowOrder(const WindowOrder&) = delete;
    WindowOrder& operator=(const WindowOrder&) = delete;

    void Sort(std::vector<ChangeRow>& rows);

private:
    struct Places;
    const QTabWidget& tabs_;
    std::unique_ptr<Places> places_;
};

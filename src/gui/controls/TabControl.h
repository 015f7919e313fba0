#pragma once

#include <QPoint>
#include <QTabWidget>
#include <functional>
#include <vector>

// The tab control. Frames on its pages are placed relative to the whole control, tab row
// included, as the window was drawn; Qt puts a page below the tab row, so each frame is moved
// by the page's offset once the control has laid itself out (and again whenever that changes).
//
// Ctrl+PageDown and Ctrl+Tab show the next enabled tab, Ctrl+PageUp and Ctrl+Shift+Tab the one
// before (round the row), from anywhere in the window while the control is enabled; the control
// with the focus never gets these keys, so that no box takes them for its own.
class TabControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    // Puts frame, a child of page tab, at place (pixels relative to the control).
    void PlaceOnPage(int tab, QWidget* frame, QPoint place);

    // Runs before the user switches tabs (a click, the wheel or a key on the tab row, the keys
    // above), ahead of the switch, so that a page built on first use is whole when it shows.
    void SetBeforeSwitch(std::function<void()> beforeSwitch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void StepTab(int step);

    struct PlacedFrame {
        int tab;
        QWidget* frame;
        QPoint place;
    };

    void ApplyPlaces();

    std::vector<PlacedFrame> placed_;
    std::function<void()> beforeSwitch_;
};

#pragma once

#include <QPoint>
#include <QTabWidget>
#include <vector>

// The tab control. Frames on its pages are placed relative to the whole control, tab row
// included, as the window was drawn; Qt puts a page below the tab row, so each frame is moved
// by the page's offset once the control has laid itself out (and again whenever that changes).
class TabControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    // Puts frame, a child of page tab, at place (pixels relative to the control).
    void PlaceOnPage(int tab, QWidget* frame, QPoint place);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PlacedFrame {
        int tab;
        QWidget* frame;
        QPoint place;
    };

    void ApplyPlaces();

    std::vector<PlacedFrame> placed_;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <array>

class QMainWindow;
class QPushButton;
#include <QScrollArea>
class QWidget;
struct CommandButtons;

// Keeps the main window within the available area of its screen. A window of the drawn size
// that fits is left exactly as built. One that does not (large high-DPI scaling on a small
// screen) is made as large as the area allows, its tab area scrolling in scrTabs and the three
// command buttons in a strip below it, fraCommands, that stays in view; when the window comes
// to a screen where it fits again it is built back as it was.
//
// It runs when the window is shown and whenever the window moves to another screen.
class ScreenFit : public QObject {
    Q_OBJECT

public:
    // window: its central widget is the client area as built, holding the tab control and the
    // three buttons; its fixed size is the drawn size.
    ScreenFit(QMainWindow& window, CommandButtons& commands);

    // Fits the window into area, the screen's available geometry (frame included).
    void FitInto(const QRect& area);
    bool Scrolled() const { return scroll_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToScreen();
    void Scroll(QSize size);
    void Unscroll();
    std::array<QPushButton*, 3> Buttons() const;  // 書込, 再読込, 閉じる

    QMainWindow& window_;
    CommandButtons& commands_;
    QWidget* client_;                // the client area as built
    QSize fullSize_;                 // the window's drawn size
    QSize clientSize_;               // the client area's drawn size
    int tabsHeight_;                 // the client area's height above the strip of the buttons
    std::array<int, 3> drawnLefts_;  // the buttons' drawn left edges
    QPointer<QScrollArea> scroll_;
    bool screenWatched_ = false;
};

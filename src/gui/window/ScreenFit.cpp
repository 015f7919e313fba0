#include "gui/window/ScreenFit.h"

#include <QEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>

#include "gui/controls/MainWindowControls.h"
#include "gui/controls/TabControl.h"

ScreenFit::ScreenFit(QMainWindow& window, CommandButtons& commands)
    : QObject(&window),
      window_(window),
      commands_(commands),
      client_(window.centralWidget()),
      fullSize_(window.size()),
      clientSize_(client_->size()),
      tabsHeight_(commands.stbForm->geometry().bottom() + 1),
      drawnLefts_{commands.cmdUpdate->x(), commands.cmdRead->x(), commands.cmdClose->x()} {
    window.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        if (!screenWatched_ && window_.windowHandle()) {
            screenWatched_ = true;
            connect(window_.windowHandle(), &QWindow::screenChanged, this, &ScreenFit::FitToScreen);
        }
        FitToScreen();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::FitToScreen() {
    if (const QScreen* screen = window_.screen()) FitInto(screen->availableGeometry());
}

void ScreenFit::FitInto(const QRect& area) {
    // The window system's frame around the client area; none is known before the first show.
    const QSize frame =
        window_.isVisible() ? window_.frameGeometry().size() - window_.size() : QSize(0, 0);
    const QSize room = area.size() - frame;
    if (fullSize_.width() <= room.width() && fullSize_.height() <= room.height()) {
        if (Scrolled()) Unscroll();
        return;
    }
    // A scroll bar along one edge takes room from the other: the window grows by it, as far as
    // the area allows, so that a window cut in height alone needs no horizontal bar.
    const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
    QSize wanted = fullSize_;
    if (fullSize_.height() > room.height()) wanted.rwidth() += bar;
    if (fullSize_.width() > room.width()) wanted.rheight() += bar;
    Scroll(wanted.boundedTo(room));
    // The whole window within the area, so that the buttons can be reached.
    const QSize outer = window_.size() + frame;
    const int left = std::clamp(window_.x(), area.left(),
                                std::max(area.left(), area.right() + 1 - outer.width()));
    const int top = std::clamp(window_.y(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != window_.pos()) window_.move(left, top);
}

// The client area goes into a scroll area, cut to the tab control's height; the buttons move to
// a strip of the drawn height below it, at their drawn distance from the right edge as far as
// the leftmost one allows. Moved last, the buttons stay after the tab area in the focus chain,
// as they were built, so Tab keeps its order.
void ScreenFit::Scroll(QSize size) {
    if (!Scrolled()) {
        auto* container = new QWidget;
        container->setObjectName(QStringLiteral("fraFit"));
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* scroll = new QScrollArea(container);
        scroll->setObjectName(QStringLiteral("scrTabs"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        auto* strip = new QWidget(container);
        strip->setObjectName(QStringLiteral("fraCommands"));
        strip->setFixedHeight(clientSize_.height() - tabsHeight_);
        layout->addWidget(scroll, 1);
        layout->addWidget(strip);

        window_.takeCentralWidget();
        client_->setFixedSize(clientSize_.width(), tabsHeight_);
        scroll->setWidget(client_);
        for (QPushButton* button : Buttons()) {
            const QRect place = button->geometry();
            button->setParent(strip);
            button->setGeometry(place.translated(0, -tabsHeight_));
            button->show();
        }
        window_.setCentralWidget(container);
        scroll_ = scroll;
    }
    window_.setFixedSize(size);
    const int shift = std::clamp(clientSize_.width() - size.width(), 0, drawnLefts_[0]);
    const std::array<QPushButton*, 3> buttons = Buttons();
    for (std::size_t k = 0; k < buttons.size(); ++k)
        buttons[k]->move(drawnLefts_[k] - shift, buttons[k]->y());
}

void ScreenFit::Unscroll() {
    QWidget* container = window_.takeCentralWidget();
    scroll_->takeWidget();
    client_->setFixedSize(clientSize_);
    const std::array<QPushButton*, 3> buttons = Buttons();
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const int top = buttons[k]->y() + tabsHeight_;
        buttons[k]->setParent(client_);
        buttons[k]->move(drawnLefts_[k], top);
        buttons[k]->show();
    }
    window_.setCentralWidget(client_);
    delete container;
    window_.setFixedSize(fullSize_);
}

std::array<QPushButton*, 3> ScreenFit::Buttons() const {
    return {commands_.cmdUpdate, commands_.cmdRead, commands_.cmdClose};
}

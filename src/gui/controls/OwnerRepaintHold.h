#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// While a box comes up over its owner window, the owner's pending repaint (of the controls a
// load has just set) waits until the box has painted for the first time, so that the box is on
// the screen first; the owner's pixels end as they would have. Held from construction until the
// box's first paint, the owner's next expose or the hold's end, whichever comes first.
class OwnerRepaintHold : public QObject {
public:
    OwnerRepaintHold(QWidget& owner, QWidget& box);
    ~OwnerRepaintHold() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();

    QPointer<QWidget> owner_;  // the owner's top-level widget, where its repaints are asked for
    QPointer<QWindow> ownerWindow_;
    QPointer<QWidget> box_;
    bool holding_ = true;
    bool held_ = false;  // a repaint of the owner was asked for while held
};

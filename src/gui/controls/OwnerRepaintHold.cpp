#include "gui/controls/OwnerRepaintHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

OwnerRepaintHold::OwnerRepaintHold(QWidget& owner, QWidget& box)
    : owner_(owner.window()), ownerWindow_(owner.window()->windowHandle()), box_(&box) {
    owner_->installEventFilter(this);
    if (ownerWindow_) ownerWindow_->installEventFilter(this);
    box_->installEventFilter(this);
}

OwnerRepaintHold::~OwnerRepaintHold() { Release(); }

bool OwnerRepaintHold::eventFilter(QObject* watched, QEvent* event) {
    if (!holding_) return false;
    if (watched == owner_ && event->type() == QEvent::UpdateRequest) {
        // The owner's dirty regions stay marked; one request after the release paints them all.
        held_ = true;
        return true;
    }
    // The box's paint, once begun, runs to its flush before any posted event is handled.
    if (watched == box_ && event->type() == QEvent::Paint) Release();
    // An expose repaints the owner at once; it is not kept waiting.
    if (watched == ownerWindow_ && event->type() == QEvent::Expose) Release();
    return false;
}

void OwnerRepaintHold::Release() {
    if (!holding_) return;
    holding_ = false;
    if (owner_) owner_->removeEventFilter(this);
    if (ownerWindow_) ownerWindow_->removeEventFilter(this);
    if (box_) box_->removeEventFilter(this);
    if (held_ && owner_) {
        QCoreApplication::postEvent(owner_, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    }
}

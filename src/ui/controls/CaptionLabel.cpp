/*
 * While auto-size is on, the label resizes itself to its size hint after a caption or font change,
 * keeping its right edge when right-aligned and its left edge otherwise.
 */
#include "ui/controls/CaptionLabel.h"

#include <QEvent>

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

void CaptionLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    FitToCaption();
}

void CaptionLabel::setText(const QString& caption) {
    QLabel::setText(caption);
    FitToCaption();
}

void CaptionLabel::FitToCaption() {
    if (!autoSize_) {
        return;
    }
    const QSize fitted = sizeHint();
    if (alignment() & Qt::AlignRight) {
        const int right = geometry().right();
        // QRect::right() is x + width - 1, hence the + 1: right 99 and width 40 give x 60.
        setGeometry(right - fitted.width() + 1, y(), fitted.width(), fitted.height());
    } else {
        resize(fitted);
    }
}

void CaptionLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitToCaption();
    }
}

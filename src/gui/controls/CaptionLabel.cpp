#include "gui/controls/CaptionLabel.h"

#include <QEvent>
#include <QHash>
#include <QStyle>
#include <QTextDocument>

namespace {

// What the size of a plain label's caption depends on.
struct CaptionKey {
    QFont font;
    QString caption;
    int alignment;
    int dpi;

    bool operator==(const CaptionKey& other) const {
        return caption == other.caption && alignment == other.alignment && dpi == other.dpi &&
               font == other.font;
    }
};

size_t qHash(const CaptionKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.caption, key.font, key.alignment, key.dpi);
}

// Sizes measured so far: the window has some 400 labels, most of them captions that recur in
// the same font (the eight ship frames, the range captions), and measuring one lays its text
// out three times.
QHash<CaptionKey, QSize>& MeasuredCaptions() {
    static QHash<CaptionKey, QSize> sizes;
    return sizes;
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

void CaptionLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    FitToCaption();
}

void CaptionLabel::setText(const QString& caption) {
    QLabel::setText(caption);
    FitToCaption();
}

QSize CaptionLabel::CaptionSize() const {
    // Only a label that draws nothing but its text, without frame, margins or mnemonic, may take
    // the size measured for another of the same font, caption and alignment.
    const bool plain = frameWidth() == 0 && margin() == 0 && indent() < 0 && !wordWrap() &&
                       textFormat() == Qt::AutoText && contentsMargins().isNull() &&
                       minimumSize().isNull() && !buddy() && pixmap().isNull() && !movie();
    if (!plain) return sizeHint();
    const CaptionKey key{font(), text(), int(alignment()), logicalDpiY()};
    QHash<CaptionKey, QSize>& measured = MeasuredCaptions();
    if (const auto found = measured.constFind(key); found != measured.constEnd()) {
        return *found;
    }
    const QSize size = PlainCaptionSize();
    measured.insert(key, size);
    return size;
}

QSize CaptionLabel::PlainCaptionSize() const {
    // What QLabel::sizeHint gives a plain label without word wrap, from one layout of the text
    // instead of three (its minimum size hint measures the caption at three widths, all alike
    // when nothing wraps). An empty caption, whose size depends on what the label showed
    // before, and text that QLabel would lay out as rich text are left to it.
    if (text().isEmpty() || Qt::mightBeRichText(text())) return sizeHint();
    ensurePolished();
    const Qt::Alignment visual = QStyle::visualAlignment(
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    const int flags = (int(visual) & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    return fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text()).size();
}

void CaptionLabel::FitToCaption() {
    if (!autoSize_) {
        return;
    }
    const QSize fitted = CaptionSize();
    if (alignment() & Qt::AlignRight) {
        const int right = geometry().right();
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

#pragma once

#include <QLabel>

// A label of the window. An auto-size label takes the size of its caption whenever the caption
// changes (the range labels are rewritten at run time); a right-aligned one keeps its right
// edge, a left-aligned one its left edge. A label with a given size keeps that size.
//
// setText hides QLabel::setText so that the size follows: call it through a CaptionLabel
// pointer, as the window's members are.
class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }

    void setText(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToCaption();
    // The size of the caption: sizeHint, shared between labels that differ in nothing else.
    QSize CaptionSize() const;
    QSize PlainCaptionSize() const;

    bool autoSize_ = true;
};

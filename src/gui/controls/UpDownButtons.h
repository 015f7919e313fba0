#pragma once

#include <QPoint>
#include <QWidget>

// A vertical pair of arrow buttons, up above down, as one widget. It raises the
// events of the classic up/down control: MouseDown/MouseUp for any mouse button and
// UpClick/DownClick when the left button is pressed on a half. It does not repeat
// by itself; whoever holds it decides about repeating.
class UpDownButtons : public QWidget {
    Q_OBJECT

public:
    explicit UpDownButtons(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Whether a point of the pair lies on the up button (above the middle).
    bool IsUpperHalf(QPoint pos) const;

signals:
    // Raised in this order on a press: MouseDown first, then the click of the half.
    void MouseDown(Qt::MouseButton button, QPoint pos);
    void UpClick();
    void DownClick();
    // Raised on a release, and also when a held press can no longer end with a
    // release (the pair is disabled or hidden meanwhile); button is then NoButton.
    void MouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Half { None, Up, Down };
    void EndHeldPress();

    Half m_pressedHalf = Half::None;
};

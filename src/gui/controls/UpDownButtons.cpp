/*
 * Draws two stacked buttons and turns mouse input into press, click and release signals.
 * m_pressedHalf ties these together: a left press sets it, painting shows that half sunken, and a
 * left release, disabling or hiding clears it. The click comes with the press, not the release.
 */
#include "gui/controls/UpDownButtons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// The classic control's width: 255 twips.
constexpr int DefaultWidth = 17;
}  // namespace

UpDownButtons::UpDownButtons(QWidget* parent) : QWidget(parent) {
    resize(DefaultWidth, 2 * DefaultWidth);
}

QSize UpDownButtons::sizeHint() const { return {DefaultWidth, 2 * DefaultWidth}; }

// Doubling y avoids a rounded middle: at height 34, y = 16 is upper (32 < 34) and y = 17 is lower.
bool UpDownButtons::IsUpperHalf(QPoint pos) const { return 2 * pos.y() < height(); }

void UpDownButtons::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int upHeight = height() / 2;
    // The lower half takes the odd pixel: height 35 splits into 17 and 18.
    const QRect halves[] = {QRect(0, 0, width(), upHeight),
                            QRect(0, upHeight, width(), height() - upHeight)};
    for (int i = 0; i < 2; ++i) {
        const Half half = i == 0 ? Half::Up : Half::Down;
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.rect = halves[i];
        panel.state |= m_pressedHalf == half ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &painter, this);

        QStyleOption arrow = panel;
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(
            half == Half::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
            &painter, this);
    }
}

void UpDownButtons::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) {
        // Set before MouseDown goes out, so that a handler disabling or hiding the pair ends this
        // press through EndHeldPress and the check below drops the click.
        m_pressedHalf = IsUpperHalf(pos) ? Half::Up : Half::Down;
        update();
    }
    emit MouseDown(button, pos);
    // A MouseDown handler may have disabled the pair; a disabled button gives no click.
    if (button != Qt::LeftButton || !isEnabled() || m_pressedHalf == Half::None) return;
    if (m_pressedHalf == Half::Up) {
        emit UpClick();
    } else {
        emit DownClick();
    }
}

void UpDownButtons::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button leaves a held half sunken, but MouseUp is still raised for it.
    if (event->button() == Qt::LeftButton && m_pressedHalf != Half::None) {
        m_pressedHalf = Half::None;
        update();
    }
    emit MouseUp(event->button(), event->position().toPoint());
}

void UpDownButtons::changeEvent(QEvent* event) {
    // EnabledChange also arrives on enabling, hence the second test.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) EndHeldPress();
    QWidget::changeEvent(event);
}

void UpDownButtons::hideEvent(QHideEvent* event) {
    EndHeldPress();
    QWidget::hideEvent(event);
}

void UpDownButtons::EndHeldPress() {
    // Qt delivers no release to a disabled or hidden widget: end the press here so
    // that nothing keeps repeating after the user has let go.
    if (m_pressedHalf == Half::None) return;
    // Cleared before the signal, so a MouseUp handler that hides or disables the pair causes no
    // second MouseUp.
    m_pressedHalf = Half::None;
    update();
    emit MouseUp(Qt::NoButton, QPoint());
}

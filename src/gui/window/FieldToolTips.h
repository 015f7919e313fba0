#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The tooltips of the window's number and selection boxes: the field's caption and the range
// the box takes now ("プレイヤー情報１ / 体力 ( 0-100 )", "技術 / 航海術 ( 00： … ～ … )").
// Each tip is worked out when it is about to show, so it follows every change of a limit (the
// edit mode, a hull, a maximum box) and of a list (the days of a month) without being told.
class FieldToolTips : public QObject {
    Q_OBJECT

public:
    // Every uctUDText and SelectionBox under tabs.
    FieldToolTips(QWidget& tabs, QObject* parent);
    // Those under under too (a frame built after the window).
    void Watch(QWidget& under);

    // The tip of control (a uctUDText or a SelectionBox) as it would show now.
    static QString TipOf(const QWidget& control);

    // The note of a box in a ship frame without a hull, which takes no value.
    static const QString ClosedFrameNote;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>
#include <functional>

class QLineEdit;
class QTimer;
class QWheelEvent;
class UpDownButtons;

// The numeric spin box used for every number of the window: a right-aligned text
// box (Text1), an up/down button pair (UpDown1) and three repeat timers.
// Setting value from code raises Change exactly as typing does.
//
// Keys in the text box step as the buttons do (Up, Down one step; Page Up, Page Down ten steps
// at once; held keys repeat at the keyboard's rate), and so does the mouse wheel while the text
// box has the focus. Like the buttons they step while Locked and do nothing while not Enabled.
class uctUDText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue USER true)
    Q_PROPERTY(double Max READ Max WRITE setMax)
    Q_PROPERTY(double Min READ Min WRITE setMin)
    Q_PROPERTY(double Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int Interval1 READ Interval1 WRITE setInterval1)
    Q_PROPERTY(int Interval2 READ Interval2 WRITE setInterval2)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setButtonsEnabled)
    Q_PROPERTY(bool ForceNumeric READ ForceNumeric WRITE setForceNumeric)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)

public:
    explicit uctUDText(QWidget* parent = nullptr);
    ~uctUDText() override;

    double value() const;
    void setValue(double v);
    double Max() const;
    void setMax(double v);
    double Min() const;
    void setMin(double v);
    double Increment() const;
    void setIncrement(double v);
    int Interval1() const;
    void setInterval1(int ms);
    int Interval2() const;
    void setInterval2(int ms);
    bool Locked() const;
    void setLocked(bool on);
    // Enabled concerns the up/down buttons only; the text box stays usable.
    bool Enabled() const;
    void setButtonsEnabled(bool on);
    bool ForceNumeric() const;
    void setForceNumeric(bool on);
    QColor ForeColor() const;
    void setForeColor(const QColor& c);
    QColor BackColor() const;
    void setBackColor(const QColor& c);
    // Font: QWidget::font()/setFont(); the text box follows and the control lays itself out again.

    void StepUp();
    void StepDown();

    // What the control holds and shows that the window's rules change, to be put back exactly
    // as it was (an undo).
    struct State {
        double value = 0;
        double max = 0;
        double min = 0;
        QString text;
        QString lastAcceptedText;
        bool locked = false;
        bool buttonsEnabled = true;
        QColor backColor;
        bool operator==(const State&) const = default;
    };
    State SavedState() const;
    // Puts a saved state back: no text-change pass runs and no Change is raised, so no rule
    // runs on the restored value.
    void RestoreState(const State& state);

    QLineEdit* Text1() const;
    QWidget* UpDown1() const;
    QTimer* Timer1() const;
    QTimer* Timer2() const;
    QTimer* Timer3() const;

    QSize sizeHint() const override;

    // The clock the held buttons' repeat reads (monotonic milliseconds); tests give their own.
    void SetRepeatClock(std::function<qint64()> nowMs) { m_repeatClock = std::move(nowMs); }

signals:
    void Click();
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandleTextChange();
    void ShowNumber(double number);
    // One step of steps increments up (positive) or down, as a button press gives it.
    void StepBy(int steps);
    void PressStep(int steps);
    bool HandleWheel(QWheelEvent* event);
    void RepeatStep(int steps);
    qint64 MsSincePress() const;
    void LayOut();
    void PressButtons(Qt::MouseButton button, QPoint pos);
    void ReleaseButtons();
    void SwitchToFastRepeat();

    QLineEdit* m_text1;
    UpDownButtons* m_upDown1;
    QTimer* m_timer1;
    QTimer* m_timer2;
    QTimer* m_timer3;
    // Time from the press, so that the repeat turns fast 2 s after it even when Timer3's tick
    // comes late.
    QElapsedTimer m_pressClock;
    qint64 m_pressedAtMs = 0;
    std::function<qint64()> m_repeatClock;
    bool m_fastRepeat = false;
    int m_wheelDelta = 0;  // turned but not yet a whole notch

    double m_max = 100;
    double m_min = 0;
    double m_increment = 1;
    double m_value = 0;
    int m_interval1 = 200;
    int m_interval2 = 20;
    bool m_forceNumeric = true;
    // Put back when a non-numeric edit is rejected.
    QString m_lastAcceptedText;
};

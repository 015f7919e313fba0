#include "gui/controls/uctUDText.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>

#include "core/rules/SpinLimits.h"
#include "gui/controls/NumberText.h"
#include "gui/controls/PaletteColours.h"
#include "gui/controls/UpDownButtons.h"

namespace {
constexpr int FastRepeatDelayMs = 2000;
constexpr int ShortestInterval = 1;
constexpr int LongestInterval = 4999;
constexpr int DefaultTextWidth = 64;
constexpr int PageSteps = 10;
constexpr int WheelNotch = 120;  // QWheelEvent's angle of one notch, in eighths of a degree

// The steps a key in the text box gives: Up and Down one, Page Up and Page Down ten; 0 for
// every other key and for any of them with Shift, Ctrl, Alt or Meta held.
int StepsOfKey(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return 0;
    switch (key.key()) {
        case Qt::Key_Up:
            return 1;
        case Qt::Key_Down:
            return -1;
        case Qt::Key_PageUp:
            return PageSteps;
        case Qt::Key_PageDown:
            return -PageSteps;
        default:
            return 0;
    }
}

bool IsAcceptedInterval(int ms) { return ms >= ShortestInterval && ms <= LongestInterval; }
}  // namespace

uctUDText::uctUDText(QWidget* parent)
    : QWidget(parent),
      m_text1(new QLineEdit(this)),
      m_upDown1(new UpDownButtons(this)),
      m_timer1(new QTimer(this)),
      m_timer2(new QTimer(this)),
      m_timer3(new QTimer(this)) {
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_upDown1->setObjectName(QStringLiteral("UpDown1"));
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer3->setObjectName(QStringLiteral("Timer3"));

    m_text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The font first, so that the text is laid out once, in it.
    m_text1->setFont(font());
    m_text1->setText(QStringLiteral("0"));
    m_lastAcceptedText = m_text1->text();
    // ForeColor black and BackColor white, in one change of the text box's palette.
    QPalette palette = m_text1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    m_text1->setPalette(palette);
    m_timer3->setInterval(FastRepeatDelayMs);
    // Coarse timers may fire 5 % early or late: the repeat keeps its 200 and 20 ms.
    for (QTimer* timer : {m_timer1, m_timer2, m_timer3}) timer->setTimerType(Qt::PreciseTimer);

    // textChanged, not textEdited: text set from code runs the same handling, and a
    // setText inside the handler runs it again, nested, before returning.
    connect(m_text1, &QLineEdit::textChanged, this, &uctUDText::HandleTextChange);
    m_text1->installEventFilter(this);
    m_upDown1->installEventFilter(this);

    connect(m_upDown1, &UpDownButtons::MouseDown, this, &uctUDText::PressButtons);
    connect(m_upDown1, &UpDownButtons::UpClick, this, &uctUDText::StepUp);
    connect(m_upDown1, &UpDownButtons::DownClick, this, &uctUDText::StepDown);
    connect(m_upDown1, &UpDownButtons::MouseUp, this, &uctUDText::ReleaseButtons);
    connect(m_timer1, &QTimer::timeout, this, [this] { RepeatStep(1); });
    connect(m_timer2, &QTimer::timeout, this, [this] { RepeatStep(-1); });
    connect(m_timer3, &QTimer::timeout, this, &uctUDText::SwitchToFastRepeat);

    resize(sizeHint());
    LayOut();
}

uctUDText::~uctUDText() {
    // The button pair may still report a release while Qt tears the children down.
    m_upDown1->disconnect(this);
}

QSize uctUDText::sizeHint() const {
    return {DefaultTextWidth + m_upDown1->width(), m_text1->sizeHint().height()};
}

double uctUDText::value() const { return m_value; }

void uctUDText::setValue(double v) { ShowNumber(ClampToLimits(v, m_min, m_max)); }

double uctUDText::Max() const { return m_max; }
void uctUDText::setMax(double v) { m_max = v; }
double uctUDText::Min() const { return m_min; }
void uctUDText::setMin(double v) { m_min = v; }
double uctUDText::Increment() const { return m_increment; }
void uctUDText::setIncrement(double v) { m_increment = v; }

int uctUDText::Interval1() const { return m_interval1; }
void uctUDText::setInterval1(int ms) {
    if (IsAcceptedInterval(ms)) m_interval1 = ms;
}
int uctUDText::Interval2() const { return m_interval2; }
void uctUDText::setInterval2(int ms) {
    if (IsAcceptedInterval(ms)) m_interval2 = ms;
}

bool uctUDText::Locked() const { return m_text1->isReadOnly(); }
void uctUDText::setLocked(bool on) { m_text1->setReadOnly(on); }

// The pair's own flag, whatever the enclosing window's state.
bool uctUDText::Enabled() const { return m_upDown1->isEnabledTo(this); }
void uctUDText::setButtonsEnabled(bool on) { m_upDown1->setEnabled(on); }

bool uctUDText::ForceNumeric() const { return m_forceNumeric; }
void uctUDText::setForceNumeric(bool on) { m_forceNumeric = on; }

QColor uctUDText::ForeColor() const { return m_text1->palette().color(QPalette::Text); }
void uctUDText::setForeColor(const QColor& c) { SetPaletteColours(*m_text1, {QPalette::Text}, c); }
QColor uctUDText::BackColor() const { return m_text1->palette().color(QPalette::Base); }
void uctUDText::setBackColor(const QColor& c) { SetPaletteColours(*m_text1, {QPalette::Base}, c); }

void uctUDText::StepUp() { StepBy(1); }

void uctUDText::StepDown() { StepBy(-1); }

// Up clamps to Max only and down to Min only; the text-change handling corrects the rest.
void uctUDText::StepBy(int steps) {
    double next = m_value + steps * m_increment;
    if (steps > 0 && next > m_max) next = m_max;
    if (steps < 0 && next < m_min) next = m_min;
    ShowNumber(next);
}

// A step by key or wheel: what presses of the buttons give, so nothing while they are disabled.
// Several steps at once (Page Up, Page Down) end where as many presses would end, each corrected
// into the limits as a press's text is, and show only that end.
void uctUDText::PressStep(int steps) {
    if (!Enabled()) return;
    if (std::abs(steps) == 1) {
        StepBy(steps);
        return;
    }
    double next = m_value;
    for (int step = 0; step < std::abs(steps); ++step) {
        next += steps > 0 ? m_increment : -m_increment;
        if (steps > 0 && next > m_max) next = m_max;
        if (steps < 0 && next < m_min) next = m_min;
        // The text-change handling's correction of each press.
        if (next > m_max) next = m_max;
        if (next < m_min) next = m_min;
    }
    ShowNumber(next);
}

uctUDText::State uctUDText::SavedState() const {
    return {m_value,  m_max,     m_min,      m_text1->text(), m_lastAcceptedText,
            Locked(), Enabled(), BackColor()};
}

void uctUDText::RestoreState(const State& state) {
    m_value = state.value;
    m_max = state.max;
    m_min = state.min;
    m_lastAcceptedText = state.lastAcceptedText;
    if (m_text1->text() != state.text) {
        const QSignalBlocker quiet(m_text1);
        m_text1->setText(state.text);
    }
    if (Locked() != state.locked) setLocked(state.locked);
    if (Enabled() != state.buttonsEnabled) setButtonsEnabled(state.buttonsEnabled);
    if (BackColor() != state.backColor) setBackColor(state.backColor);
}

QLineEdit* uctUDText::Text1() const { return m_text1; }
QWidget* uctUDText::UpDown1() const { return m_upDown1; }
QTimer* uctUDText::Timer1() const { return m_timer1; }
QTimer* uctUDText::Timer2() const { return m_timer2; }
QTimer* uctUDText::Timer3() const { return m_timer3; }

void uctUDText::ShowNumber(double number) {
    // An infinite or undefined result (from infinite limits or steps) has no text
    // and would leave value and text apart: keep the control as it is.
    if (!std::isfinite(number)) return;
    m_value = number;
    m_text1->setText(PlainNumberText(number));
}

// Runs after every change of the text box's text. Each setText below that changes
// the text runs this again, nested, to completion before the outer pass goes on;
// a setText with the text already shown runs nothing, which ends the nesting.
void uctUDText::HandleTextChange() {
    if (m_forceNumeric) {
        m_text1->setText(NarrowForm(m_text1->text()));
        const QString narrow = m_text1->text();
        if (narrow.isEmpty() || !IsNumber(narrow)) {
            m_text1->setText(m_lastAcceptedText);
            // An emptied box shows its previous text selected whole, so that the next key
            // replaces it rather than adding to it (twelve thousand cleared, then 5000 typed,
            // is 5000).
            if (narrow.isEmpty()) m_text1->selectAll();
            return;
        }
    }

    const QString text = m_text1->text();
    m_lastAcceptedText = text;
    if (const std::optional<double> number = ReadNumber(text)) {
        // With Min above Max this ends at Min, as setting value does; correcting to
        // Max and then to Min in turn would recurse without end.
        const double clamped = ClampToLimits(*number, m_min, m_max);
        if (clamped == *number) {
            m_value = *number;  // the text stays as typed ("007", "5.")
        } else {
            m_text1->setText(PlainNumberText(clamped));
        }
    }
    emit Change();
}

void uctUDText::LayOut() {
    const int buttonsWidth = m_upDown1->width();
    if (width() - buttonsWidth <= 1) return;
    m_text1->setGeometry(0, 0, width() - buttonsWidth, height());
    m_upDown1->setGeometry(width() - buttonsWidth, 0, buttonsWidth, height());
}

void uctUDText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

// Only the box with the focus steps, so that turning the wheel over the window changes nothing
// by accident. Taken where it arrives, on the text box or the buttons: Qt hands a wheel event on
// to the parent only when it comes from the window system.
bool uctUDText::HandleWheel(QWheelEvent* event) {
    if (!m_text1->hasFocus()) {
        m_wheelDelta = 0;
        event->ignore();
        return false;
    }
    m_wheelDelta += event->angleDelta().y();
    const int notches = m_wheelDelta / WheelNotch;
    m_wheelDelta -= notches * WheelNotch;
    for (int notch = 0; notch < std::abs(notches); ++notch) PressStep(notches > 0 ? 1 : -1);
    event->accept();
    return true;
}

void uctUDText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_text1->setFont(font());
        LayOut();
    }
    QWidget::changeEvent(event);
}

bool uctUDText::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && (watched == m_text1 || watched == m_upDown1)) {
        return HandleWheel(static_cast<QWheelEvent*>(event));
    }
    if (watched != m_text1) return QWidget::eventFilter(watched, event);

    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (const int steps = StepsOfKey(*key)) {
                PressStep(steps);  // an auto-repeated key steps again, at the keyboard's rate
                return true;
            }
            const QString narrow = NarrowDigits(key->text());
            if (!m_forceNumeric || narrow == key->text()) break;
            QKeyEvent replaced(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                               key->nativeVirtualKey(), key->nativeModifiers(), narrow,
                               key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(m_text1, &replaced);
            key->setAccepted(replaced.isAccepted());
            return true;
        }
        case QEvent::InputMethod: {
            // Japanese input commits through the input method, not as key presses.
            auto* input = static_cast<QInputMethodEvent*>(event);
            const QString narrow = NarrowDigits(input->commitString());
            if (!m_forceNumeric || narrow == input->commitString()) break;
            QInputMethodEvent replaced(input->preeditString(), input->attributes());
            replaced.setCommitString(narrow, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(m_text1, &replaced);
            input->setAccepted(replaced.isAccepted());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The release comes to the text box only after a press in it.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                m_text1->rect().contains(mouse->position().toPoint())) {
                emit Click();
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void uctUDText::PressButtons(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::LeftButton) return;
    m_timer1->stop();
    m_timer2->stop();
    // The direction is fixed here; moving to the other half while held changes nothing.
    QTimer* repeat = m_upDown1->IsUpperHalf(pos) ? m_timer1 : m_timer2;
    m_fastRepeat = false;
    m_pressClock.start();
    if (m_repeatClock) m_pressedAtMs = m_repeatClock();
    repeat->setInterval(m_interval1);
    repeat->start();
    m_timer3->start();
}

qint64 uctUDText::MsSincePress() const {
    return m_repeatClock ? m_repeatClock() - m_pressedAtMs : m_pressClock.elapsed();
}

// A repeat tick that comes 2 s or more after the press while Timer3's tick has not come yet
// turns the repeat fast itself, so that the fast phase starts on time however busy the loop is.
void uctUDText::RepeatStep(int steps) {
    if (!m_fastRepeat && MsSincePress() >= FastRepeatDelayMs) SwitchToFastRepeat();
    StepBy(steps);
}

void uctUDText::ReleaseButtons() {
    m_timer1->stop();
    m_timer2->stop();
    m_timer3->stop();
}

// Only the first tick after a press changes the intervals: setting an interval restarts a
// running timer, which would shift the fast ticks.
void uctUDText::SwitchToFastRepeat() {
    if (m_fastRepeat) return;
    m_fastRepeat = true;
    m_timer1->setInterval(m_interval2);
    m_timer2->setInterval(m_interval2);
}

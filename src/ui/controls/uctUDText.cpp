#include "ui/controls/uctUDText.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "ui/controls/NumberText.h"
#include "ui/controls/UpDownButtons.h"

namespace {
constexpr int kFastRepeatDelayMs = 2000;
constexpr int kShortestInterval = 1;
constexpr int kLongestInterval = 4999;
constexpr int kDefaultTextWidth = 64;

bool IsAcceptedInterval(int ms) { return ms >= kShortestInterval && ms <= kLongestInterval; }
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
    m_text1->setText(QStringLiteral("0"));
    m_text1->setFont(font());
    m_lastAcceptedText = m_text1->text();
    setForeColor(Qt::black);
    setBackColor(Qt::white);
    m_timer3->setInterval(kFastRepeatDelayMs);

    // textChanged, not textEdited: text set from code runs the same handling, and a
    // setText inside the handler runs it again, nested, before returning.
    connect(m_text1, &QLineEdit::textChanged, this, &uctUDText::HandleTextChange);
    m_text1->installEventFilter(this);

    connect(m_upDown1, &UpDownButtons::MouseDown, this, &uctUDText::PressButtons);
    connect(m_upDown1, &UpDownButtons::UpClick, this, &uctUDText::StepUp);
    connect(m_upDown1, &UpDownButtons::DownClick, this, &uctUDText::StepDown);
    connect(m_upDown1, &UpDownButtons::MouseUp, this, &uctUDText::ReleaseButtons);
    connect(m_timer1, &QTimer::timeout, this, &uctUDText::StepUp);
    connect(m_timer2, &QTimer::timeout, this, &uctUDText::StepDown);
    connect(m_timer3, &QTimer::timeout, this, &uctUDText::SwitchToFastRepeat);

    resize(sizeHint());
    LayOut();
}

uctUDText::~uctUDText() {
    // The button pair may still report a release while Qt tears the children down.
    m_upDown1->disconnect(this);
}

QSize uctUDText::sizeHint() const {
    return {kDefaultTextWidth + m_upDown1->width(), m_text1->sizeHint().height()};
}

double uctUDText::value() const { return m_value; }

void uctUDText::setValue(double v) {
    double clamped = v;
    if (clamped > m_max) clamped = m_max;
    // After the upper limit, so that with Min above Max the value ends at Min.
    if (clamped < m_min) clamped = m_min;
    ShowNumber(clamped);
}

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
void uctUDText::setForeColor(const QColor& c) {
    QPalette palette = m_text1->palette();
    palette.setColor(QPalette::Text, c);
    m_text1->setPalette(palette);
}
QColor uctUDText::BackColor() const { return m_text1->palette().color(QPalette::Base); }
void uctUDText::setBackColor(const QColor& c) {
    QPalette palette = m_text1->palette();
    palette.setColor(QPalette::Base, c);
    m_text1->setPalette(palette);
}

void uctUDText::StepUp() {
    double next = m_value + m_increment;
    if (next > m_max) next = m_max;
    ShowNumber(next);
}

void uctUDText::StepDown() {
    double next = m_value - m_increment;
    if (next < m_min) next = m_min;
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
            return;
        }
    }

    const QString text = m_text1->text();
    m_lastAcceptedText = text;
    if (const std::optional<double> number = ReadNumber(text)) {
        double clamped = *number;
        if (clamped > m_max) clamped = m_max;
        // With Min above Max this ends at Min, as setting value does; correcting to
        // Max and then to Min in turn would recurse without end.
        if (clamped < m_min) clamped = m_min;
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

void uctUDText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_text1->setFont(font());
        LayOut();
    }
    QWidget::changeEvent(event);
}

bool uctUDText::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_text1) return QWidget::eventFilter(watched, event);

    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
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
    repeat->setInterval(m_interval1);
    repeat->start();
    m_timer3->start();
}

void uctUDText::ReleaseButtons() {
    m_timer1->stop();
    m_timer2->stop();
    m_timer3->stop();
}

void uctUDText::SwitchToFastRepeat() {
    m_timer1->setInterval(m_interval2);
    m_timer2->setInterval(m_interval2);
}

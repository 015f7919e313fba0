#include "gui/controls/MessageBoxWarmUp.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

void WarmUp(QWidget& window, const QStringList& texts) {
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_DialogOkButton, QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton}) {
        window.style()->standardIcon(icon, nullptr, &window);
    }
    // A message box is a window of its own and takes the application's font, not the font of
    // the window it belongs to (its text label the message boxes' font, where a desktop sets one).
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    for (const QString& text : texts) metrics.boundingRect(text);
    // Drawn once, off screen, so that their glyphs are rendered into the font's cache, which
    // every drawing of the same font on the raster engine shares.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(QApplication::font("QMessageBoxLabel"));
    for (const QString& text : texts) painter.drawText(QPointF(0, 0), text);
    painter.setFont(QApplication::font("QPushButton"));
    painter.drawText(QPointF(0, 0), QStringLiteral("OK"));
}

// Waits for the window's first paint; the warm-up follows once that paint has been flushed.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, QStringList texts, std::function<void()> prepare)
        : QObject(&window),
          window_(&window),
          texts_(std::move(texts)),
          prepare_(std::move(prepare)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, [window = window_, texts = texts_, prepare = prepare_] {
                if (!window) return;
                WarmUp(*window, texts);
                if (prepare) prepare();
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QStringList texts_;
    std::function<void()> prepare_;
};

}  // namespace

void WarmUpMessageBoxesAfterFirstPaint(QWidget& window, const QStringList& texts,
                                       std::function<void()> prepare) {
    new FirstPaintWatcher(window, texts, std::move(prepare));
}

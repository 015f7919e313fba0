// Linked into the two programs that bench_coldstart starts (the editor's own main() and the bare
// window): it prints on standard output when the program was loaded (before main()), when the
// application object was made, when each top-level window was first exposed (mapped) and when
// Qt had finished handling that expose (the first paint drawn and flushed), the resident memory
// then and the window's size. After the main window's first paint it presses 書込 as often as
// NAVARUNE_PROBE_WRITES says, timing each press to its message box, which it then closes, and
// ends the program.
//
// Lines: "loaded", "app", "mapped", "painted", "cpu" (ms of processor time until the first
// paint), "rss" (kB), "size" (w h), and per press of 書込
// "press", "box-mapped", "box-painted". A time is in nanoseconds of the machine's monotonic
// clock, shared by every process, so the starting program subtracts its own time of the start.
#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "ResidentMemory.h"

namespace {

qint64 MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Print(const char* what, qint64 ns) {
    std::printf("%s %lld\n", what, static_cast<long long>(ns));
    std::fflush(stdout);
}

class StartUpProbe : public QObject {
public:
    explicit StartUpProbe(QObject* parent)
        : QObject(parent), writes_(qEnvironmentVariableIntValue("NAVARUNE_PROBE_WRITES")) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType() || delivering_) return false;
        auto* window = static_cast<QWindow*>(watched);
        // A window hidden again (the kept message box) has its next expose as a first one.
        if (event->type() == QEvent::Hide) {
            seen_.remove(window);
            return false;
        }
        if (event->type() != QEvent::Expose || seen_.contains(window)) return false;
        // Deliver the expose here, so that the time after it has returned is known; the paint
        // of a newly shown widget window happens inside it.
        const qint64 exposed = MonotonicNs();
        delivering_ = true;
        QCoreApplication::instance()->notify(watched, event);
        delivering_ = false;
        const qint64 painted = MonotonicNs();
        if (window->isVisible() && window->isExposed()) {
            seen_.insert(window);
            connect(window, &QObject::destroyed, this, [this, window] { seen_.remove(window); });
            FirstExposed(window, exposed, painted);
        }
        return true;
    }

private:
    void FirstExposed(QWindow* window, qint64 exposed, qint64 painted) {
        if (!mainWindow_) {
            mainWindow_ = window;
            Print("mapped", exposed);
            Print("painted", painted);
            // The processor time of the whole process so far, all its threads.
            const double cpuMs = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
            std::printf("cpu %.3f\nrss %ld\nsize %d %d\n", cpuMs, ResidentKb(), window->width(),
                        window->height());
            std::fflush(stdout);
            QTimer::singleShot(0, this, &StartUpProbe::PressWrite);
            return;
        }
        // A message box of a write: note it and close it once its expose has returned.
        Print("box-mapped", exposed);
        Print("box-painted", painted);
        QTimer::singleShot(0, this, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    }

    void PressWrite() {
        QAbstractButton* write = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!write) write = top->findChild<QAbstractButton*>(QStringLiteral("cmdUpdate"));
        }
        for (int k = 0; k < writes_ && write; ++k) {
            Print("press", MonotonicNs());
            write->click();  // returns once its message box is closed
        }
        QCoreApplication::exit(0);
    }

    int writes_;
    bool delivering_ = false;
    QWindow* mainWindow_ = nullptr;
    QSet<QWindow*> seen_;
};

// Before main(): the program and its libraries are loaded.
const bool loaded = (Print("loaded", MonotonicNs()), true);

void InstallStartUpProbe() {
    Print("app", MonotonicNs());
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new StartUpProbe(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallStartUpProbe)

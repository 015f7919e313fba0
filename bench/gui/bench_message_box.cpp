// From a click on 書込 to its message box shown (the end of the box's first expose, inside which
// the box is painted), for the first box of a program and for the later ones, and from asking a
// question to its box shown. Each figure is given twice: with the application's style as Qt
// makes it (plain) and with the caching style the editor's main() puts in its place (caching).
//
// A first box is only first once in a process: each one is measured in a program of its own
// (this one, started again with --first-box STYLE), which starts as the editor does, loads the
// rich save, shows the window, waits for its first paint and the warm-up after it, then clicks.
//
// Besides the time (wall clock, which takes in the write's waits for the disk), the counter
// main_cpu_ms gives the main thread's processor time over the same span.
//
// Runs on the offscreen platform unless a platform is set. A desktop platform looks the buttons'
// icons up in the icon theme, which is most of a box's cost; to see it, run under Xvfb:
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_message_box
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

#include "GuiBenchmarkMain.h"
#include "app/FontConfigWarmUp.h"
#include "app/QtTranslations.h"
#include "app/StartUp.h"
#include "core/savedata/SaveFile.h"
#include "gui/controls/CachingStyle.h"
#include "gui/controls/MessageBoxPrompts.h"
#include "gui/window/frmMain.h"
#include "support/RichSave.h"

namespace {

qint64 MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The processor time of the calling thread.
qint64 ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct BoxTime {
    qint64 wallNs = -1;  // -1: no box was shown
    qint64 cpuNs = 0;
};

enum class Style { Plain, Caching };

// The application's style: Qt's own (a fresh one, so that nothing an earlier benchmark made is
// kept in it) or the caching one over it.
void UseStyle(QApplication& app, Style style) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (style == Style::Caching) UseCachingStyle(app);
}

// Times an action that shows a modal box and returns once the box is closed: from the action's
// start to the end of the box's first expose; the box is closed right after it.
class BoxTimer : public QObject {
public:
    explicit BoxTimer(const QWidget& mainWindow) : mainWindow_(mainWindow.windowHandle()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~BoxTimer() override { QCoreApplication::instance()->removeEventFilter(this); }

    BoxTime Time(const std::function<void()>& action) {
        shown_ = 0;
        const qint64 cpuStart = ThreadCpuNs();
        const qint64 start = MonotonicNs();
        action();
        if (!shown_) return {};
        return {shown_ - start, shownCpu_ - cpuStart};
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !watched->isWindowType() || delivering_ ||
            watched == mainWindow_ || shown_ != 0) {
            return false;
        }
        delivering_ = true;
        QCoreApplication::instance()->notify(watched, event);
        delivering_ = false;
        if (static_cast<QWindow*>(watched)->isExposed()) {
            shown_ = MonotonicNs();
            shownCpu_ = ThreadCpuNs();
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget()) box->close();
            });
        }
        return true;
    }

private:
    const QWindow* mainWindow_;
    bool delivering_ = false;
    qint64 shown_ = 0;
    qint64 shownCpu_ = 0;
};

// The editor's window as a player meets it: its own message boxes, the rich save loaded, shown,
// and left until its first paint and what follows it are done.
struct ShownWindow {
    QTemporaryDir folder;
    std::unique_ptr<frmMain> window =
        std::make_unique<frmMain>(nullptr, folder.filePath(QStringLiteral("navarune.ini")));

    ShownWindow() {
        const QString save = folder.filePath(QStringLiteral("SAVEDATA.CDS"));
        WriteFileBytes(save, RichSaveImage());
        StartMainWindow(*window, save);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "bench_message_box: the window was not shown\n");
        }
        QTest::qWait(200);
    }

    QAbstractButton& writeButton() const {
        return *window->findChild<QAbstractButton*>(QStringLiteral("cmdUpdate"));
    }
};

void ReportCpu(benchmark::State& state, qint64 cpuNs) {
    state.counters["main_cpu_ms"] =
        benchmark::Counter(double(cpuNs) / 1e6, benchmark::Counter::kAvgIterations);
}

// --first-box: one first box, in a program started as the editor starts; prints its nanoseconds.
int FirstBoxProgram(int argc, char** argv, Style style) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    if (style == Style::Caching) UseCachingStyle(app);
    InstallQtTranslations(app, QtTranslationsFolder());
    fontConfig.Wait();
    ShownWindow shown;
    BoxTimer timer(*shown.window);
    const BoxTime time = timer.Time([&] { shown.writeButton().click(); });
    std::printf("%lld %lld\n", static_cast<long long>(time.wallNs),
                static_cast<long long>(time.cpuNs));
    return time.wallNs > 0 ? 0 : 1;
}

void FirstWriteBox(benchmark::State& state, Style style) {
    qint64 cpuNs = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--first-box"),
             style == Style::Caching ? QStringLiteral("caching") : QStringLiteral("plain")});
        const bool ended = process.waitForFinished(60000) && process.exitCode() == 0;
        const QList<QByteArray> times = process.readAllStandardOutput().trimmed().split(' ');
        const qint64 ns = times.value(0).toLongLong();
        if (!ended || ns <= 0) {
            state.SkipWithError("the first box was not shown");
            break;
        }
        state.SetIterationTime(double(ns) / 1e9);
        cpuNs += times.value(1).toLongLong();
    }
    ReportCpu(state, cpuNs);
}
BENCHMARK_CAPTURE(FirstWriteBox, plain, Style::Plain)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstWriteBox, caching, Style::Caching)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

// Times open, which shows one box, once an iteration: the wall time to the box shown, and the
// main thread's processor time beside it. With a pause, the event loop runs for a while, untimed,
// before each open.
template <typename Open>
void TimeEachBox(benchmark::State& state, BoxTimer& timer, Open&& open, int pauseMs = 0) {
    qint64 cpuNs = 0;
    for (auto _ : state) {
        if (pauseMs > 0) QTest::qWait(pauseMs);
        const BoxTime time = timer.Time(open);
        if (time.wallNs <= 0) {
            state.SkipWithError("no box was shown");
            break;
        }
        state.SetIterationTime(double(time.wallNs) / 1e9);
        cpuNs += time.cpuNs;
    }
    ReportCpu(state, cpuNs);
}

// A later press: one press is made before the timed ones. Pressed back to back, each press
// also does what the one before left to the event loop (the window's repaint behind the closed
// box, the next box's window); paused, as a player's next press comes, it finds that done.
void LaterWriteBox(benchmark::State& state, Style style, int pauseMs) {
    UseStyle(*qApp, style);
    ShownWindow shown;
    BoxTimer timer(*shown.window);
    timer.Time([&] { shown.writeButton().click(); });
    TimeEachBox(
        state, timer, [&] { shown.writeButton().click(); }, pauseMs);
}
constexpr int PauseBetweenPressesMs = 50;
BENCHMARK_CAPTURE(LaterWriteBox, plain, Style::Plain, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LaterWriteBox, caching, Style::Caching, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LaterWriteBox, caching_paused, Style::Caching, PauseBetweenPressesMs)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A question with three buttons, as the window asks before a file replaces unwritten edits.
void QuestionBox(benchmark::State& state, Style style) {
    UseStyle(*qApp, style);
    ShownWindow shown;
    MessageBoxPrompts prompts(shown.window.get());
    Prompts::Question question;
    question.text = QStringLiteral("書き込んでいない変更があります。");
    question.buttons = Prompts::Question::Buttons::YesNoCancel;
    question.defaultAnswer = Prompts::Answer::Yes;
    question.escapeAnswer = Prompts::Answer::Cancel;
    BoxTimer timer(*shown.window);
    TimeEachBox(state, timer, [&] { prompts.Ask(question); });
}
BENCHMARK_CAPTURE(QuestionBox, plain, Style::Plain)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(QuestionBox, caching, Style::Caching)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--first-box") == 0) {
        return FirstBoxProgram(
            argc, argv, std::strcmp(argv[2], "caching") == 0 ? Style::Caching : Style::Plain);
    }
    return RunGuiBenchmarks(argc, argv);
}

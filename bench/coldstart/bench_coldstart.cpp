// Cold start-up of the editor against a bare Qt window, each started as a new process, in turn,
// pair by pair. The editor is its own main() (coldstart_navarune, with the probe of
// StartUpProbe.cpp) and opens a synthetic save named in its settings file; the bare window
// (coldstart_bare) has the editor's window size and one label. Both run under an Xvfb server
// of their own unless --use-display is given.
//
// The server runs with -noreset, and this program holds a connection to it for the whole run:
// otherwise the server resets each time the last client leaves, and every program's first
// connection waits for that reset, which adds the same tens of milliseconds to both programs and
// pulls their ratio towards 1. Over that connection it also watches the programs' windows from
// outside: the time the server maps a program's first top-level window (MapNotify) and the time
// the program first draws into it (the window's first X Damage event).
//
//   bench_coldstart [--pairs N] [--writes N] [--use-display] [--editor PROGRAM]
//                   [--baseline PROGRAM]
//   bench_coldstart --prepare FOLDER [--editor PROGRAM]
//
// --editor runs another build of coldstart_navarune instead of the one beside this program;
// --baseline runs a further build (an older one) as the third of each round, to compare the
// two; each one's settings file is written beside it. --prepare writes only the save (into FOLDER)
// and the settings file that names it, and leaves them, for a run of the editor by hand, under a
// profiler.
//
// Printed: the medians of the time from the start of the process to the program loaded, to the
// application object, to the window mapped and to its first paint, both as the server saw them
// and as the program's probe saw them (its first expose, and the end of handling it), with the
// ratio editor / bare taken pair by pair; the processor time and resident memory after start-up;
// and the time from pressing 書込 to its message box, for the first press and the later ones.
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "support/RichSave.h"

namespace {

qint64 MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What one run printed: every "<key> <number>" line, times made relative to the start in ms.
struct Run {
    double loaded = 0, app = 0, mapped = 0, painted = 0, cpuMs = 0, rssMb = 0;
    double serverMapped = 0, serverPainted = 0;  // as the X server saw them
    int width = 0, height = 0;
    std::vector<double> boxMapped, boxPainted;  // per press of 書込, from the press
};

// A connection to the X server, held for the whole run, that notes when a program's first
// top-level window is mapped and when the program first draws into it (an X Damage event). Its
// events are read on a thread of its own and timed when they arrive.
class ServerWatch {
public:
    ~ServerWatch() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (connection_) xcb_disconnect(connection_);
    }

    bool Connect(const QString& display) {
        connection_ = xcb_connect(qPrintable(display), nullptr);
        if (xcb_connection_has_error(connection_)) return false;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) return false;
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t select = xcb_change_window_attributes_checked(connection_, screen->root,
                                                                        XCB_CW_EVENT_MASK, &events);
        if (xcb_generic_error_t* error = xcb_request_check(connection_, select)) {
            free(error);
            return false;
        }
        thread_ = std::thread([this] { Read(); });
        return true;
    }

    // From now on the next top-level window mapped is the one watched.
    void Begin() {
        const std::lock_guard<std::mutex> lock(mutex_);
        watching_ = true;
        window_ = XCB_NONE;
        mapped_ = painted_ = 0;
        damages_.clear();  // freed by the server with their windows
    }

    // The times of the watched window's map and first damage (0 where none was seen).
    // Called once the program has ended: whatever the server sent before is handled first.
    std::pair<qint64, qint64> End() {
        // A round trip: every event the server sent before its reply is then in xcb's queue;
        // the reading thread has handled them once it has been through the queue again.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        const int pass = passes_;
        while (passes_ < pass + 2 && !xcb_connection_has_error(connection_)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        watching_ = false;
        return {mapped_, painted_};
    }

private:
    void Read() {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (!stop_ && !xcb_connection_has_error(connection_)) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Handle(*event, MonotonicNs());
                free(event);
            }
            ++passes_;
            poll(&fd, 1, 10);
        }
    }

    void Handle(const xcb_generic_event_t& event, qint64 now) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its making, before it is mapped: a damage object made once the
            // window is on the screen reports all of it as damaged at once, which would hide a
            // drawing that follows before that report is taken back.
            const auto& create = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (!watching_ || create.override_redirect) return;
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            const unsigned int request = xcb_damage_create(connection_, damage, create.window,
                                                           XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY)
                                             .sequence;
            xcb_flush(connection_);
            damages_.push_back({create.window, damage, request});
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (!watching_ || window_ != XCB_NONE || map.override_redirect) return;
            window_ = map.window;
            mapped_ = now;
        } else if (type == damageEvent_) {
            const auto& notify = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            for (const Damage& damage : damages_) {
                if (damage.damage != notify.damage) continue;
                // Where the window was mapped already when its damage object was made, that
                // report (the event of that request) is taken back and not counted.
                if (notify.sequence == uint16_t(damage.request)) {
                    xcb_damage_subtract(connection_, damage.damage, XCB_NONE, XCB_NONE);
                    xcb_flush(connection_);
                    return;
                }
                // The program draws once it has handled the expose that follows the map (Qt's
                // windows have no background for the server to draw).
                if (watching_ && painted_ == 0 && mapped_ != 0 && damage.window == window_) {
                    painted_ = now;
                }
                xcb_damage_subtract(connection_, damage.damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection_);
                return;
            }
        }
    }

    xcb_connection_t* connection_ = nullptr;
    uint8_t damageEvent_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> passes_ = 0;  // times the reading thread has been through the queue
    std::mutex mutex_;
    bool watching_ = false;
    xcb_window_t window_ = XCB_NONE;
    struct Damage {
        xcb_window_t window;
        xcb_damage_damage_t damage;
        unsigned int request;  // the sequence number of the request that made it
    };
    std::vector<Damage> damages_;  // of the windows made while watching
    qint64 mapped_ = 0, painted_ = 0;
};

ServerWatch* serverWatch = nullptr;  // the one of this run

std::optional<Run> StartAndMeasure(const QString& program, const QStringList& arguments,
                                   const QProcessEnvironment& environment) {
    serverWatch->Begin();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 start = MonotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "bench_coldstart: %s did not end normally\n", qPrintable(program));
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const auto [serverMapped, serverPainted] = serverWatch->End();
    const auto ms = [start](qint64 ns) { return double(ns - start) / 1e6; };
    Run run;
    if (serverMapped == 0 || serverPainted == 0) {
        std::fprintf(stderr, "bench_coldstart: the server saw no window of %s %s\n",
                     qPrintable(program), serverMapped == 0 ? "mapped" : "drawn into");
        return std::nullopt;
    }
    run.serverMapped = ms(serverMapped);
    run.serverPainted = ms(serverPainted);
    qint64 press = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        const QByteArray key = parts.value(0);
        const qint64 value = parts.value(1).toLongLong();
        if (key == "loaded") run.loaded = ms(value);
        if (key == "app") run.app = ms(value);
        if (key == "mapped") run.mapped = ms(value);
        if (key == "painted") run.painted = ms(value);
        if (key == "cpu") run.cpuMs = parts.value(1).toDouble();
        if (key == "rss") run.rssMb = double(value) / 1024;
        if (key == "size") {
            run.width = int(value);
            run.height = parts.value(2).toInt();
        }
        if (key == "press") press = value;
        if (key == "box-mapped") run.boxMapped.push_back(double(value - press) / 1e6);
        if (key == "box-painted") run.boxPainted.push_back(double(value - press) / 1e6);
    }
    if (run.painted <= 0) {
        std::fprintf(stderr, "bench_coldstart: %s reported no first paint\n", qPrintable(program));
        return std::nullopt;
    }
    return run;
}

// An Xvfb server on the first free display; stopped when this ends.
struct XvfbServer {
    QProcess process;
    QString display;

    bool Start() {
        process.start(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
             QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!process.waitForStarted(10000)) return false;
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        const QByteArray number = process.readLine().trimmed();
        if (number.isEmpty()) return false;
        display = QStringLiteral(":") + QString::fromLatin1(number);
        return true;
    }

    ~XvfbServer() {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished();
    }
};

bool WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The settings file an editor program reads: beside it, named after it.
QString SettingsFileOf(const QString& program) {
    const QFileInfo file(program);
    return file.absolutePath() + u'/' + file.completeBaseName() + QStringLiteral(".ini");
}

std::vector<double> Column(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return values;
}

// The median of the ratios a / b taken run by run.
double PairedRatio(const std::vector<Run>& a, const std::vector<Run>& b, double Run::*field) {
    std::vector<double> ratios;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
        ratios.push_back(a[k].*field / b[k].*field);
    }
    return Median(ratios);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int pairs = 15;
    int writes = 2;
    bool useDisplay = false;
    QString prepareFolder;
    QString editor = QCoreApplication::applicationDirPath() + QStringLiteral("/coldstart_navarune");
    QString baseline;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == QStringLiteral("--pairs") && hasValue) {
            pairs = std::max(1, arguments[++i].toInt());
        } else if (arguments[i] == QStringLiteral("--writes") && hasValue) {
            writes = std::max(0, arguments[++i].toInt());
        } else if (arguments[i] == QStringLiteral("--prepare") && hasValue) {
            prepareFolder = QFileInfo(arguments[++i]).absoluteFilePath();
        } else if (arguments[i] == QStringLiteral("--editor") && hasValue) {
            editor = QFileInfo(arguments[++i]).absoluteFilePath();
        } else if (arguments[i] == QStringLiteral("--baseline") && hasValue) {
            baseline = QFileInfo(arguments[++i]).absoluteFilePath();
        } else if (arguments[i] == QStringLiteral("--use-display")) {
            useDisplay = true;
        } else {
            std::fprintf(stderr,
                         "usage: bench_coldstart [--pairs N] [--writes N] [--use-display] "
                         "[--editor PROGRAM] [--baseline PROGRAM]\n"
                         "       bench_coldstart --prepare FOLDER [--editor PROGRAM]\n");
            return 2;
        }
    }

    QTemporaryDir saves;
    if (!prepareFolder.isEmpty()) QDir().mkpath(prepareFolder);
    const QString save = prepareFolder.isEmpty() ? saves.filePath(QStringLiteral("SAVEDATA.CDS"))
                                                 : prepareFolder + QStringLiteral("/SAVEDATA.CDS");
    const QByteArray ini =
        "[WindowPosition]\nLeft=0\nTop=0\n[AppSetting]\nSaveFile=" + save.toUtf8() + "\nmode=0\n";
    QStringList editors = {editor};
    if (!baseline.isEmpty()) editors.append(baseline);
    for (const QString& program : editors) {
        if (!saves.isValid() || !WriteText(SettingsFileOf(program), ini)) {
            std::fprintf(stderr, "bench_coldstart: cannot write %s\n",
                         qPrintable(SettingsFileOf(program)));
            return 1;
        }
    }
    if (!prepareFolder.isEmpty()) {
        // Only the files, for a run by hand (under a profiler): the settings file stays.
        const bool written = WriteText(save, RichSaveImage());
        std::printf("%s names %s\n", qPrintable(SettingsFileOf(editor)), qPrintable(save));
        return written ? 0 : 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QTemporaryDir runtime;  // Qt wants a private runtime folder and complains without one
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")) && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }
    XvfbServer xvfb;
    if (!useDisplay) {
        if (!xvfb.Start()) {
            std::fprintf(stderr, "bench_coldstart: cannot start Xvfb (apt-get install xvfb)\n");
            return 1;
        }
        environment.insert(QStringLiteral("DISPLAY"), xvfb.display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    ServerWatch watch;
    if (!watch.Connect(environment.value(QStringLiteral("DISPLAY")))) {
        std::fprintf(stderr,
                     "bench_coldstart: cannot watch the X server %s (it needs the DAMAGE "
                     "extension)\n",
                     qPrintable(environment.value(QStringLiteral("DISPLAY"))));
        return 1;
    }
    serverWatch = &watch;

    QProcessEnvironment editorEnvironment = environment;
    editorEnvironment.insert(QStringLiteral("NAVARUNE_PROBE_WRITES"), QString::number(writes));
    // Every run opens the same save, without the backups of the runs before.
    const auto runEditor = [&](const QString& program) -> std::optional<Run> {
        QDir(save + QStringLiteral(".backup")).removeRecursively();
        if (!WriteText(save, RichSaveImage())) return std::nullopt;
        return StartAndMeasure(program, {}, editorEnvironment);
    };
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/coldstart_bare");

    // One round first, not counted: it also gives the editor's window size to the bare window.
    const std::optional<Run> first = runEditor(editor);
    if (!first) return 1;
    const QStringList bareArguments = {QString::number(first->width),
                                       QString::number(first->height)};
    if (!StartAndMeasure(bare, bareArguments, environment)) return 1;
    if (!baseline.isEmpty() && !runEditor(baseline)) return 1;

    // Each round starts with the next program in turn, so that none always follows the same
    // one (a process that has just ended still keeps the X server busy for a moment).
    const int programs = baseline.isEmpty() ? 2 : 3;
    const auto runProgram = [&](int which) {
        switch (which) {
            case 0:
                return runEditor(editor);
            case 1:
                return StartAndMeasure(bare, bareArguments, environment);
            default:
                return runEditor(baseline);
        }
    };
    std::vector<Run> runs[3];
    for (int k = 0; k < pairs; ++k) {
        for (int step = 0; step < programs; ++step) {
            const int which = (k + step) % programs;
            const std::optional<Run> run = runProgram(which);
            if (!run) return 1;
            runs[which].push_back(*run);
        }
    }
    const std::vector<Run>& editorRuns = runs[0];
    const std::vector<Run>& bareRuns = runs[1];
    const std::vector<Run>& baselineRuns = runs[2];
    for (const QString& program : editors) QFile::remove(SettingsFileOf(program));

    std::printf(
        "Cold start-up, %d %s in turn, %s, window %dx%d; medians in ms from the process "
        "start, ratios taken run by run\n",
        pairs, baseline.isEmpty() ? "pairs" : "rounds",
        useDisplay ? "on the current display" : qPrintable("under Xvfb " + xvfb.display),
        first->width, first->height);
    std::printf("%-28s %10s %10s %8s", "", "editor", "bare", "ratio");
    if (!baseline.isEmpty()) std::printf(" %10s %8s", "baseline", "ed/base");
    std::printf("\n");
    const struct {
        const char* name;
        double Run::*field;
        const char* format;
    } rows[] = {{"program loaded (before main)", &Run::loaded, " %10.1f"},
                {"application object", &Run::app, " %10.1f"},
                {"window mapped (server)", &Run::serverMapped, " %10.1f"},
                {"first paint (server damage)", &Run::serverPainted, " %10.1f"},
                {"window mapped (probe)", &Run::mapped, " %10.1f"},
                {"first paint done (probe)", &Run::painted, " %10.1f"},
                {"processor time (ms)", &Run::cpuMs, " %10.1f"},
                {"resident memory (MB)", &Run::rssMb, " %10.1f"}};
    for (const auto& row : rows) {
        std::printf("%-28s", row.name);
        std::printf(row.format, Median(Column(editorRuns, row.field)));
        std::printf(row.format, Median(Column(bareRuns, row.field)));
        std::printf(" %7.2fx", PairedRatio(editorRuns, bareRuns, row.field));
        if (!baseline.isEmpty()) {
            std::printf(row.format, Median(Column(baselineRuns, row.field)));
            std::printf(" %7.2fx", PairedRatio(editorRuns, baselineRuns, row.field));
        }
        std::printf("\n");
    }

    const auto pressTimes = [](const std::vector<Run>& runs, int press,
                               std::vector<double> Run::*times) {
        std::vector<double> values;
        for (const Run& run : runs) {
            if (press < int((run.*times).size())) values.push_back((run.*times)[press]);
        }
        return values;
    };
    for (int press = 0; press < writes; ++press) {
        const std::vector<double> painted = pressTimes(editorRuns, press, &Run::boxPainted);
        std::printf("書込 %d to its message box: mapped %.1f ms, painted %.1f ms (median of %zu)",
                    press + 1, Median(pressTimes(editorRuns, press, &Run::boxMapped)),
                    Median(painted), painted.size());
        if (!baseline.isEmpty()) {
            std::printf("; baseline painted %.1f ms",
                        Median(pressTimes(baselineRuns, press, &Run::boxPainted)));
        }
        std::printf("\n");
    }
    return 0;
}

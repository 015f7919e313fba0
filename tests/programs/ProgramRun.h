#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

// One run of a built program (the editor or navarune-cli) as a separate process.
struct ProgramRun {
    bool finished = false;  // ended by itself (no crash, no time-out)
    int status = -1;
    QString out;
    QString err;
};

// The environment of a terminal without a display: no X or Wayland display and no Qt platform
// chosen, so that starting the window toolkit would fail.
inline QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// timeoutMs: how long the run may take before it is killed and reported as not finished.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                             const QByteArray& input = {},
                             const QProcessEnvironment& environment = WithoutDisplay(),
                             int timeoutMs = 60000) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted()) {
        qWarning("%s did not start: %s", qPrintable(program), qPrintable(process.errorString()));
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    // A program that opened a window instead of answering would not end: the time-out fails.
    run.finished =
        process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) process.kill();
    process.waitForFinished();
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

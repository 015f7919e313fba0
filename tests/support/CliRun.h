#pragma once

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cli/CliCommands.h"

// navarune-cli run in-process: its exit status and what it wrote to standard output and error.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs navarune-cli with arguments, standard input reading the bytes given. program is what the
// command line names first (a path, as when started from the build folder).
inline CliRun RunWithBytes(const QStringList& arguments, const QByteArray& input = {},
                           const QString& program = QStringLiteral("navarune-cli")) {
    CliRun run;
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunCli(QStringList{program} + arguments, in, out, err);
    out.flush();
    err.flush();
    return run;
}

// As RunWithBytes, standard input given as text (UTF-8).
inline CliRun Run(const QStringList& arguments, const QString& input = {},
                  const QString& program = QStringLiteral("navarune-cli")) {
    return RunWithBytes(arguments, input.toUtf8(), program);
}

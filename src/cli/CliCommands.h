#pragma once

#include <QStringList>
#include <QTextStream>

// navarune-cli: dump, write and lists. RunCli parses the arguments (program name first)
// and dispatches; it writes results to out and one-line errors to err, and returns the exit status.
int RunCli(const QStringList& arguments);
int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

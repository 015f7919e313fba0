#pragma once

#include <QStringList>
#include <QTextStream>

#include "cli/CliExitStatus.h"

// navarune-cli: dump, write and lists. RunCli parses the arguments (program name first)
// and dispatches; it writes results to out and one-line errors to err, and returns the exit status.
//
//   navarune-cli dump FILE                 the save as one JSON object
//   navarune-cli write FILE [JSONFILE|-]   store the fields of a JSON object (stdin by default)
//   navarune-cli lists [NAME...]           the code lists as JSON
int RunCli(const QStringList& arguments);
int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

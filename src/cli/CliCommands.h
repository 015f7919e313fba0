#pragma once

#include <QStringList>
#include <QTextStream>

#include "cli/CliExitStatus.h"

// navarune-cli: dump, write, backups, restore, diff and lists. RunCli parses the arguments (program
// name first) and dispatches; it writes results to out and one-line errors to err, and returns the
// exit status.
//
//   navarune-cli dump FILE                 the save as one JSON object
//   navarune-cli write FILE [JSONFILE|-]   store the fields of a JSON object (stdin by default)
//   navarune-cli backups FILE              the backups of FILE, newest first, as JSON
//   navarune-cli restore FILE BACKUP       a backup's bytes written over FILE
//   navarune-cli diff A B                  the fields whose values differ, as JSON
//   navarune-cli lists [NAME...]           the code lists as JSON
//   navarune-cli --help | --help-all | --version, and COMMAND --help for a command's own help
int RunCli(const QStringList& arguments);
int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);
// As above, with standard input read as bytes from in (as a JSON file is read).
int RunCli(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err);

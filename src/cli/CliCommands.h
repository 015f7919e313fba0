#pragma once

#include <QStringList>
#include <QTextStream>

// navarune-cli: dump, write and lists. RunCli parses the arguments (program name first)
// and dispatches; it writes results to out and one-line errors to err, and returns the exit status.
//
//   navarune-cli dump FILE                 the save as one JSON object
//   navarune-cli write FILE [JSONFILE|-]   store the fields of a JSON object (stdin by default)
//   navarune-cli backups FILE              the backups of FILE, newest first, as JSON
//   navarune-cli restore FILE BACKUP       a backup's bytes written over FILE
//   navarune-cli lists [NAME...]           the code lists as JSON
int RunCli(const QStringList& arguments);
int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);
// As above, with standard input read as bytes from in (as a JSON file is read).
int RunCli(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err);

// Exit statuses.
inline constexpr int CliOk = 0;
inline constexpr int CliFileError = 1;  // the save cannot be read, is not valid, or writing failed
inline constexpr int CliBadInput = 2;   // usage, broken JSON, a refused field

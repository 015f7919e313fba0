/*
 * Leaves the console untouched and passes the command line through ArgumentsOf.
 */
#include "app/ProgramConsole.h"

#include "app/CommandLine.h"

void UseStartingConsole() {}

QStringList ProgramArguments(int argc, const char* const* argv) { return ArgumentsOf(argc, argv); }

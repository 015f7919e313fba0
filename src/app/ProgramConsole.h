#pragma once

#include <QStringList>

// What the editor needs of the console it was started from. On Windows the editor is a GUI
// program, which gets no console window of its own: its --help, --version and usage errors go
// to the console of the program that started it, when there is one.

// Sends standard output and error to the starting program's console, unless they already lead
// somewhere (a file, a pipe). Does nothing on systems where they always do.
void UseStartingConsole();

// The command line, every argument whole (on Windows not narrowed to the 8-bit code page).
QStringList ProgramArguments(int argc, const char* const* argv);

#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: `navarune [SAVEFILE]`, --help, --help-all and --version, and the
// window toolkit's own options (-platform, -style, ...), which are accepted and left to the
// toolkit. It is read before the toolkit starts, so that help, version and usage errors need no
// display.
struct EditorCommandLine {
    enum class Outcome {
        Run,          // start the editor (with savePath when one was given)
        ShowHelp,     // print text (--help, --help-all) to standard output and end
        ShowVersion,  // print text (--version) to standard output and end
        Error,        // print text to standard error and end with a failure status
    };
    Outcome outcome = Outcome::Run;
    QString savePath;  // absolute; empty when none was given
    QString text;
};

// Reads arguments (the program's name first, as main's argv gives them). One positional
// argument is the save file to open, made absolute against the current folder, since it is
// stored as the last save file at closing. More than one, or an unknown option, is an error; a
// file whose name starts with "-" can be given after "--". Help and version come before
// everything else: `navarune --help a.CDS b.CDS` shows the help.
EditorCommandLine ParseEditorCommandLine(const QStringList& arguments);

// argv as text, for ParseEditorCommandLine before any application object exists.
QStringList ArgumentsOf(int argc, const char* const* argv);

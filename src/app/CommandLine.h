#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: `navarune [SAVEFILE]`, and --help.
struct EditorCommandLine {
    enum class Outcome {
        Run,       // start the editor (with savePath when one was given)
        ShowHelp,  // print text to standard output and end
        Error,     // print text to standard error and end with a failure status
    };
    Outcome outcome = Outcome::Run;
    QString savePath;  // absolute; empty when none was given
    QString text;
};

// Reads arguments (the program's name first, as QCoreApplication::arguments gives them). One
// positional argument is the save file to open, made absolute against the current folder, since
// it is stored as the last save file at closing. More than one, or an unknown option, is an
// error; a file whose name starts with "-" can be given after "--".
EditorCommandLine ParseEditorCommandLine(const QStringList& arguments);

#include <QApplication>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/QtTranslations.h"
#include "app/StartUp.h"
#include "ui/frmMain.h"

// The editor: one main window, started with its stored settings and save file (or the save
// file named on the command line); closing it stores them again and ends the program.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const EditorCommandLine commandLine = ParseEditorCommandLine(QApplication::arguments());
    switch (commandLine.outcome) {
        case EditorCommandLine::Outcome::ShowHelp:
            std::fputs(qPrintable(commandLine.text), stdout);
            return 0;
        case EditorCommandLine::Outcome::Error:
            std::fprintf(stderr, "navarune: %s\n", qPrintable(commandLine.text));
            return 2;
        case EditorCommandLine::Outcome::Run:
            break;
    }
    // After the command line, whose help and errors are in English throughout.
    InstallQtTranslations(app, QtTranslationsFolder());
    frmMain window;
    StartMainWindow(window, commandLine.savePath);
    window.show();
    return app.exec();
}

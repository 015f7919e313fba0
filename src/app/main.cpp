#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/FontConfigWarmUp.h"
#include "app/ProgramConsole.h"
#include "app/QtTranslations.h"
#include "app/StartUp.h"
#include "ui/frmMain.h"

namespace {

QtMessageHandler toolkitHandler = nullptr;

// When QApplication cannot reach a display it reports why and then aborts, which leaves a core
// dump. While it starts, a fatal message ends the program with an ordinary failure status
// instead, after the toolkit's own explanation.
void EndWhenTheWindowSystemFails(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (toolkitHandler != nullptr) toolkitHandler(type, context, message);
    if (type != QtFatalMsg) return;
    std::fputs("navarune: the window cannot be opened: no display could be reached\n", stderr);
    std::_Exit(1);
}

}  // namespace

// The editor: one main window, started with its stored settings and save file (or the save
// file named on the command line); closing it stores them again and ends the program.
// The command line is read before QApplication exists, so that --help, --version and usage
// errors work on a terminal without a display.
int main(int argc, char* argv[]) {
    const EditorCommandLine commandLine = ParseEditorCommandLine(ProgramArguments(argc, argv));
    switch (commandLine.outcome) {
        case EditorCommandLine::Outcome::ShowHelp:
        case EditorCommandLine::Outcome::ShowVersion:
            UseStartingConsole();
            std::fputs(commandLine.text.toUtf8().constData(), stdout);
            return 0;
        case EditorCommandLine::Outcome::Error:
            UseStartingConsole();
            std::fprintf(stderr, "navarune: %s\n", commandLine.text.toUtf8().constData());
            return 2;
        case EditorCommandLine::Outcome::Run:
            break;
    }
    // Alongside QApplication's start; done before the window measures its first text.
    FontConfigWarmUp fontConfig;
    toolkitHandler = qInstallMessageHandler(EndWhenTheWindowSystemFails);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);

    // After the command line, whose help and errors are in English throughout.
    InstallQtTranslations(app, QtTranslationsFolder());

    fontConfig.Wait();
    frmMain window;
    StartMainWindow(window, commandLine.savePath);
    window.show();
    return app.exec();
}

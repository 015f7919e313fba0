#include <QApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/FontConfigWarmUp.h"
#include "app/ProgramConsole.h"
#include "app/QtTranslations.h"
#include "app/StartUp.h"
#include "gui/controls/CachingStyle.h"
#include "gui/window/frmMain.h"

namespace {

QtMessageHandler toolkitHandler = nullptr;

// What the toolkit said while QApplication started, held back until it is known whether it did.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
QList<HeldMessage> heldMessages;

// When QApplication cannot reach a display it reports why at length (the plugins it could
// load, how to choose one) and then aborts, which leaves a core dump. While it starts, its
// messages are held back; a fatal one ends the program with an ordinary failure status and
// the one line below instead.
void EndWhenTheWindowSystemFails(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.file), QByteArray(context.function),
                             QByteArray(context.category), context.line, message});
        return;
    }
    std::fputs("navarune: the window cannot be opened: no display could be reached\n", stderr);
    std::_Exit(1);
}

// A window system that started: what it said goes out as it would have.
void PassHeldMessages() {
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        const QMessageLogContext context(
            held.file.isNull() ? nullptr : held.file.constData(), held.line,
            held.function.isNull() ? nullptr : held.function.constData(),
            held.category.isNull() ? nullptr : held.category.constData());
        if (toolkitHandler != nullptr)
            toolkitHandler(held.type, context, held.text);
        else
            qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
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
    PassHeldMessages();
    // Before the first widget: every message box takes its buttons' icons from it.
    UseCachingStyle(app);

    // After the command line, whose help and errors are in English throughout.
    InstallQtTranslations(app, QtTranslationsFolder());

    fontConfig.Wait();
    frmMain window;
    StartMainWindow(window, commandLine.savePath);
    window.show();
    return app.exec();
}

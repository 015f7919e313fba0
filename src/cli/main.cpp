#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

#include "cli/CliCommands.h"

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    // The same bytes as on every other system: UTF-8 with LF line ends, never translated to CR LF
    // or to the console's code page, so that scripts compare them directly.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    return RunCli(QCoreApplication::arguments());
}

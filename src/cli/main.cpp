#include <QCoreApplication>

#include "cli/CliCommands.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return RunCli(QCoreApplication::arguments());
}

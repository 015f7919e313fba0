#pragma once

#include <QCommandLineParser>
#include <QString>

// parser's help text with the usage line naming the program by name. QCommandLineParser names
// it by the path it was started from (build/src/cli/navarune-cli), or by a placeholder while no
// application object exists.
QString HelpNamingProgram(const QCommandLineParser& parser, const QString& name);

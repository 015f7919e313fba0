#include "core/program/HelpText.h"

#include <QCoreApplication>

QString HelpNamingProgram(const QCommandLineParser& parser, const QString& name) {
    QString text = parser.helpText();
    // Windows builds of the parser add "-?" to the help option; both systems' programs answer
    // to the same options, so their help says the same.
    text.replace(QStringLiteral("-?, -h, --help"), QStringLiteral("-h, --help"));
    const QString startedAs = QCoreApplication::instance() != nullptr
                                  ? QCoreApplication::arguments().value(0)
                                  : QStringLiteral("<executable_name>");
    const qsizetype at = startedAs.isEmpty() ? -1 : text.indexOf(startedAs);
    if (at >= 0) text.replace(at, startedAs.size(), name);
    return text;
}

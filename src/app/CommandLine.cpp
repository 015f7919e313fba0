#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

EditorCommandLine ParseEditorCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Edits the save file SAVEDATA.CDS. Without SAVEFILE the editor opens the file it had\n"
        "open when it was last closed."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("SAVEFILE"),
                                 QStringLiteral("the save file to open"),
                                 QStringLiteral("[SAVEFILE]"));

    EditorCommandLine result;
    auto error = [&result](const QString& text) {
        result.outcome = EditorCommandLine::Outcome::Error;
        result.text = text + QStringLiteral(" (try --help)");
        return result;
    };
    if (!parser.parse(arguments)) return error(parser.errorText());
    if (parser.isSet(help)) {
        result.outcome = EditorCommandLine::Outcome::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) return error(QStringLiteral("only one save file can be opened"));
    if (positional.size() == 1 && !positional.first().isEmpty())
        result.savePath = QFileInfo(positional.first()).absoluteFilePath();
    return result;
}

#include "cli/CliCommands.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/ListsCommand.h"
#include "cli/SaveJson.h"
#include "cli/WriteInput.h"
#include "program/HelpText.h"
#include "program/Version.h"
#include "savedata/SaveFile.h"

namespace {

void PrintError(QTextStream& err, const QString& message) {
    err << "navarune-cli: " << message << Qt::endl;
}

int DumpCommand(const QString& path, QTextStream& out, QTextStream& err) {
    const ReadResult read = ReadSaveData(path);
    if (!read.ok()) {
        PrintError(err, path + QStringLiteral(": ") + read.message());
        return CliFileError;
    }
    out << QString::fromUtf8(
        QJsonDocument(SaveToJson(read.data, read.options)).toJson(QJsonDocument::Indented));
    out.flush();
    return CliOk;
}

// The JSON text of the write command: a file, or standard input for "-" or none.
bool ReadJsonInput(const QString& source, QTextStream& in, QByteArray& text, QString& error) {
    if (source.isEmpty() || source == QLatin1String("-")) {
        text = in.readAll().toUtf8();
        return true;
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        error = source + QStringLiteral(": ") + file.errorString();
        return false;
    }
    text = file.readAll();
    return true;
}

int WriteCommand(const QString& path, const QString& jsonSource, QTextStream& in,
                 QTextStream& err) {
    ReadResult read = ReadSaveData(path);
    if (!read.ok()) {
        PrintError(err, path + QStringLiteral(": ") + read.message());
        return CliFileError;
    }
    QByteArray text;
    QString inputError;
    if (!ReadJsonInput(jsonSource, in, text, inputError)) {
        PrintError(err, inputError);
        return CliBadInput;
    }
    if (text.trimmed().isEmpty()) {
        const bool fromFile = !jsonSource.isEmpty() && jsonSource != QLatin1String("-");
        PrintError(err, QStringLiteral("no JSON was given (%1 is empty); nothing was written")
                            .arg(fromFile ? jsonSource : QStringLiteral("standard input")));
        return CliBadInput;
    }
    if (const auto refused = ApplyWriteInput(text, read.data, read.options)) {
        PrintError(err, *refused);
        return CliBadInput;
    }
    // The file was read a moment ago; should anything have saved into it since, it is not
    // overwritten. The write keeps a backup of the bytes it replaces.
    const SaveResult written = WriteSaveDataIfUnchanged(path, read.data, read.options, read.image);
    if (!written.ok()) {
        const bool refusedName = written.status == SaveStatus::NameNotEncodable ||
                                 written.status == SaveStatus::NameTooLong;
        if (refusedName) {
            PrintError(err, QStringLiteral("SaveData.") + written.message() +
                                QStringLiteral("; nothing was written"));
            return CliBadInput;
        }
        PrintError(err, path + QStringLiteral(": ") + written.message());
        return CliFileError;
    }
    return CliOk;
}

int UsageError(QTextStream& err, const QString& message) {
    PrintError(err, message + QStringLiteral(" (try --help)"));
    return CliBadInput;
}

const QString ProgramName = QStringLiteral("navarune-cli");

struct CommandArgument {
    const char* name;
    const char* description;
    const char* syntax;
};

// One command: its help and what it runs with the arguments after its name.
struct CliCommand {
    const char* name;
    const char* synopsis;  // its arguments, as the list of commands shows them
    const char* summary;   // its lines in the list of commands
    const char* description;
    QList<CommandArgument> arguments;
    int (*run)(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);
};

const QList<CliCommand>& Commands() {
    static const QList<CliCommand> commands{
        {"dump",
         "FILE",
         "print the save as {\"SaveData\": ..., \"SaveOptions\": ...}",
         "Prints the save file as one JSON object, {\"SaveData\": ..., \"SaveOptions\": ...}.",
         {{"FILE", "the save file", "FILE"}},
         [](const QStringList& arguments, QTextStream&, QTextStream& out, QTextStream& err) {
             if (arguments.size() != 1)
                 return UsageError(err, QStringLiteral("dump takes one FILE"));
             return DumpCommand(arguments[0], out, err);
         }},
        {"write",
         "FILE [JSONFILE|-]",
         "store the fields given in a JSON object of the same shape\n"
         "(standard input when no JSONFILE or -); fields left out keep\n"
         "their values; the bytes it replaces are kept in\n"
         "FILE.backup/ beside the file (the newest 20)",
         "Stores the fields given in a JSON object of the shape dump prints, read from\n"
         "JSONFILE, or from standard input when no JSONFILE or - is given. Fields left out\n"
         "keep their values. Before the write, the bytes it replaces are kept in the folder\n"
         "FILE.backup beside the file (the newest 20 copies).",
         {{"FILE", "the save file", "FILE"},
          {"JSONFILE", "the JSON object to store; - or none: standard input", "[JSONFILE|-]"}},
         [](const QStringList& arguments, QTextStream& in, QTextStream&, QTextStream& err) {
             if (arguments.isEmpty() || arguments.size() > 2)
                 return UsageError(
                     err, QStringLiteral("write takes FILE and an optional JSONFILE or -"));
             return WriteCommand(arguments[0], arguments.value(1), in, err);
         }},
        {"lists",
         "[NAME...]",
         "print the code lists",
         "Prints the code lists (all of them, or the ones named) as JSON, each as\n"
         "[code, \"text\"] rows.",
         {{"NAME", "a code list, such as JobList", "[NAME...]"}},
         [](const QStringList& arguments, QTextStream&, QTextStream& out, QTextStream& err) {
             return RunListsCommand(arguments, out, err);
         }},
    };
    return commands;
}

// The list of commands in the program's help: each name and synopsis, its summary beside it.
QString CommandList() {
    qsizetype width = 0;
    for (const CliCommand& command : Commands())
        width = qMax(width, qsizetype(qstrlen(command.name) + 1 + qstrlen(command.synopsis)));
    QString text = QStringLiteral("Commands:\n");
    for (const CliCommand& command : Commands()) {
        const QString head = QStringLiteral("%1 %2").arg(QLatin1StringView(command.name),
                                                         QLatin1StringView(command.synopsis));
        const QStringList lines = QString::fromUtf8(command.summary).split(u'\n');
        text += QStringLiteral("  ") + head.leftJustified(width) + QStringLiteral("  ") +
                lines.first() + u'\n';
        for (const QString& line : lines.mid(1)) text += QString(width + 4, u' ') + line + u'\n';
    }
    return text + QStringLiteral("\n\"navarune-cli COMMAND --help\" shows a command's help.");
}

bool IsHelpAsked(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

// The arguments after the command's name: its own help, or the command run.
int RunCommand(const CliCommand& command, const QStringList& rest, QTextStream& in,
               QTextStream& out, QTextStream& err) {
    const QString name = ProgramName + u' ' + QLatin1StringView(command.name);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(command.description));
    parser.addHelpOption();
    for (const CommandArgument& argument : command.arguments) {
        parser.addPositionalArgument(QString::fromUtf8(argument.name),
                                     QString::fromUtf8(argument.description),
                                     QString::fromUtf8(argument.syntax));
    }
    const bool parsed = parser.parse(QStringList{name} + rest);
    if (IsHelpAsked(parser)) {
        out << HelpNamingProgram(parser, name);
        out.flush();
        return CliOk;
    }
    if (!parsed) {
        return UsageError(
            err, QStringLiteral("%1: %2").arg(QLatin1StringView(command.name), parser.errorText()));
    }
    return command.run(parser.positionalArguments(), in, out, err);
}

}  // namespace

int RunCli(const QStringList& arguments) {
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(arguments, in, out, err);
}

int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Reads and writes the save file SAVEDATA.CDS as JSON.\n\n") + CommandList());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("dump, write or lists"),
                                 QStringLiteral("COMMAND [ARGUMENT...]"));
    // Everything from the command's name on belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const bool parsed = parser.parse(arguments);
    if (IsHelpAsked(parser)) {
        out << HelpNamingProgram(parser, ProgramName);
        out.flush();
        return CliOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << ProgramName << ' ' << NavaruneVersion << '\n';
        out.flush();
        return CliOk;
    }
    if (!parsed) return UsageError(err, parser.errorText());

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) return UsageError(err, QStringLiteral("no command given"));
    const QString name = positional.first();
    for (const CliCommand& command : Commands()) {
        if (name == QLatin1StringView(command.name))
            return RunCommand(command, positional.mid(1), in, out, err);
    }
    return UsageError(err, QStringLiteral("unknown command \"%1\"").arg(name));
}

#include "cli/CliCommands.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/DiffCommand.h"
#include "cli/ListsCommand.h"
#include "cli/SaveJson.h"
#include "cli/WriteInput.h"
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

}  // namespace

int RunCli(const QStringList& arguments) {
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(arguments, in, out, err);
}

int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads and writes the save file SAVEDATA.CDS as JSON.\n\n"
        "  dump FILE                print the save as {\"SaveData\": ..., \"SaveOptions\": ...}\n"
        "  write FILE [JSONFILE|-]  store the fields given in a JSON object of the same shape\n"
        "                           (standard input when no JSONFILE or -); fields left out keep\n"
        "                           their values; the bytes it replaces are kept in\n"
        "                           FILE.backup/ beside the file (the newest 20)\n"
        "  lists [NAME...]          print the code lists"));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("dump, write or lists"));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments)) return UsageError(err, parser.errorText());
    if (parser.isSet(help)) {
        out << parser.helpText();
        out.flush();
        return CliOk;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) return UsageError(err, QStringLiteral("no command given"));
    const QString command = positional.first();
    const QStringList rest = positional.mid(1);
    if (command == QLatin1String("lists")) return RunListsCommand(rest, out, err);
    if (command == QLatin1String("diff")) return RunDiffCommand(rest, out, err);
    if (command == QLatin1String("dump")) {
        if (rest.size() != 1) return UsageError(err, QStringLiteral("dump takes one FILE"));
        return DumpCommand(rest[0], out, err);
    }
    if (command == QLatin1String("write")) {
        if (rest.isEmpty() || rest.size() > 2)
            return UsageError(err,
                              QStringLiteral("write takes FILE and an optional JSONFILE or -"));
        return WriteCommand(rest[0], rest.value(1), in, err);
    }
    return UsageError(err, QStringLiteral("unknown command \"%1\"").arg(command));
}

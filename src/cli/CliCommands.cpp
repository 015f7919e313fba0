#include "cli/CliCommands.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <QBuffer>
#include <QJsonArray>

#include "cli/ListsCommand.h"
#include "cli/SaveJson.h"
#include "cli/WriteInput.h"
#include "savedata/SaveBackup.h"
#include "savedata/SaveDocument.h"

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

// Reads a source of JSON as bytes, a file and standard input alike, but never more than
// MaximumWriteInputSize and one byte: more is refused without being read.
bool ReadLimited(QIODevice& device, const QString& name, QByteArray& text, QString& error) {
    text = device.read(MaximumWriteInputSize + 1);
    if (text.size() > MaximumWriteInputSize) {
        error = QStringLiteral("%1: input is larger than %2 bytes; nothing was written")
                    .arg(name)
                    .arg(MaximumWriteInputSize);
        return false;
    }
    return true;
}

// The JSON text of the write command: a file, or standard input for "-" or none.
bool ReadJsonInput(const QString& source, QIODevice& in, QByteArray& text, QString& error) {
    if (source.isEmpty() || source == QLatin1String("-"))
        return ReadLimited(in, QStringLiteral("standard input"), text, error);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        error = source + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return ReadLimited(file, source, text, error);
}

int WriteFailure(QTextStream& err, const QString& path, const SaveResult& written) {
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

int WriteCommand(const QString& path, const QString& jsonSource, QIODevice& in,
                 QTextStream& err) {
    SaveDocument document;
    const ReadResult read = document.load(path);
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
    SaveData data = document.data();
    SaveOptions options = document.options();
    if (const auto refused = ApplyWriteInput(text, data, options)) {
        PrintError(err, *refused);
        return CliBadInput;
    }
    // The file was read a moment ago; should anything have saved into it since, it is not
    // overwritten. The write keeps a backup of the bytes it replaces.
    const SaveResult written = document.write(data, options);
    if (!written.ok()) return WriteFailure(err, path, written);
    return CliOk;
}

// The backups of FILE, newest first, as a JSON array.
int BackupsCommand(const QString& path, QTextStream& out, QTextStream& err) {
    QByteArray current;
    QFile save(path);
    if (!save.exists()) {
        PrintError(err, path + QStringLiteral(": ") + DescribeSaveStatus(SaveStatus::Missing));
        return CliFileError;
    }
    if (save.open(QIODevice::ReadOnly)) current = save.read(MaximumSaveFileSize + 1);
    QJsonArray list;
    const QStringList backups = ListBackups(path);
    for (auto it = backups.crbegin(); it != backups.crend(); ++it) {
        QFile backup(*it);
        const qint64 size = backup.size();
        bool same = false;
        if (size == current.size() && backup.open(QIODevice::ReadOnly))
            same = backup.read(MaximumSaveFileSize + 1) == current;
        list.append(QJsonObject{
            {QStringLiteral("Path"), *it},
            {QStringLiteral("Time"), BackupTime(*it).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
            {QStringLiteral("Size"), size},
            {QStringLiteral("SameAsFile"), same},
        });
    }
    out << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    out.flush();
    return CliOk;
}

int RestoreCommand(const QString& path, const QString& backup, QTextStream& err) {
    const SaveResult restored = RestoreSaveBackup(path, backup);
    if (!restored.ok()) {
        PrintError(err, path + QStringLiteral(": ") + restored.message());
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
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return CliFileError;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(arguments, in, out, err);
}

int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    if (in.device()) return RunCli(arguments, *in.device(), out, err);
    QBuffer bytes;
    bytes.setData(in.readAll().toUtf8());
    bytes.open(QIODevice::ReadOnly);
    return RunCli(arguments, bytes, out, err);
}

int RunCli(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads and writes the save file SAVEDATA.CDS as JSON.\n\n"
        "  dump FILE                print the save as {\"SaveData\": ..., \"SaveOptions\": ...}\n"
        "  write FILE [JSONFILE|-]  store the fields given in a JSON object of the same shape\n"
        "                           (standard input when no JSONFILE or -); fields left out keep\n"
        "                           their values; the bytes it replaces are kept in\n"
        "                           FILE.backup/ beside the file (the newest 20)\n"
        "  backups FILE             list the backups of FILE as JSON, newest first\n"
        "  restore FILE BACKUP      write a backup's bytes over FILE (backing FILE up first)\n"
        "  lists [NAME...]          print the code lists"));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("dump, write, backups, restore or lists"));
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
    QStringList rest = positional.mid(1);
    // "--" ends the options: what follows is taken as given, even a name that starts with "-".
    if (!rest.isEmpty() && rest.first() == QLatin1String("--")) rest.removeFirst();
    if (command == QLatin1String("lists")) return RunListsCommand(rest, out, err);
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
    if (command == QLatin1String("backups")) {
        if (rest.size() != 1) return UsageError(err, QStringLiteral("backups takes one FILE"));
        return BackupsCommand(rest[0], out, err);
    }
    if (command == QLatin1String("restore")) {
        if (rest.size() != 2)
            return UsageError(err, QStringLiteral("restore takes FILE and BACKUP"));
        return RestoreCommand(rest[0], rest[1], err);
    }
    return UsageError(err, QStringLiteral("unknown command \"%1\"").arg(command));
}

/*
 * Runs one command on save files and returns its exit status. RunCli parses the options in front
 * of the command's name, looks the name up in the Commands table and hands the rest to RunCommand,
 * which parses it with a parser of the command's own and calls the command's run function. Results
 * go to out, messages to err, and the JSON to store comes from in, so a caller can replace all
 * three. The write and restore commands prune old backups only after their write has succeeded.
 */
#include "cli/CliCommands.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "cli/DiffCommand.h"
#include "cli/ListsCommand.h"
#include "cli/SaveJson.h"
#include "cli/WriteInput.h"
#include "core/program/HelpText.h"
#include "core/program/Version.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveBackupEntries.h"
#include "core/savedata/SaveDocument.h"

namespace {

// Qt::endl flushes as well, so callers need not flush err themselves.
void PrintError(QTextStream& err, const QString& message) {
    err << "navarune-cli: " << message << Qt::endl;
}

// The save is read and checked before anything is printed, so a failed read leaves out empty and
// scripts never get half an object.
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
    // The extra byte tells an input of exactly the limit from a longer one. With a limit of 100,
    // reading 100 bytes would look the same for both; reading 101 gives 100 for the first and 101
    // for the second.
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

// Sorts a failed write by whose fault it is. A name the save cannot hold came from the JSON, so
// the message names the field and the status is CliBadInput; every other failure concerns the
// file, so the message names the path and the status is CliFileError.
int WriteFailure(QTextStream& err, const QString& path, const SaveResult& written) {
    const bool refusedName =
        written.status == SaveStatus::NameNotEncodable || written.status == SaveStatus::NameTooLong;
    if (refusedName) {
        PrintError(err, QStringLiteral("SaveData.") + written.message() +
                            QStringLiteral("; nothing was written"));
        return CliBadInput;
    }
    PrintError(err, path + QStringLiteral(": ") + written.message());
    return CliFileError;
}

// Loads the save before it reads the JSON, so an unreadable save is reported without waiting for
// standard input. The same SaveDocument has to do both the Load and the Write, since it is what
// ties the new bytes to the file as it was read.
int WriteCommand(const QString& path, const QString& jsonSource, QIODevice& in, QTextStream& err) {
    SaveDocument document;
    const ReadResult read = document.Load(path);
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
    // Blank input is caught here because ApplyWriteInput gets only the text and could not say
    // which source was empty.
    if (text.trimmed().isEmpty()) {
        const bool fromFile = !jsonSource.isEmpty() && jsonSource != QLatin1String("-");
        PrintError(err, QStringLiteral("no JSON was given (%1 is empty); nothing was written")
                            .arg(fromFile ? jsonSource : QStringLiteral("standard input")));
        return CliBadInput;
    }
    // Working copies that start with the loaded values: a field the JSON leaves out is written
    // back as it was read, and a refused input leaves the document itself unchanged.
    SaveData data = document.Data();
    SaveOptions options = document.Options();
    // A value here is the reason for the refusal; an empty optional means that the input was
    // accepted.
    if (const auto refused = ApplyWriteInput(text, data, options)) {
        PrintError(err, *refused);
        return CliBadInput;
    }
    // The file was read a moment ago; should anything have saved into it since, it is not
    // overwritten. The write keeps a backup of the bytes it replaces; the oldest backups are
    // pruned once its outcome is known.
    const SaveResult written = document.Write(data, options);
    if (!written.ok()) return WriteFailure(err, path, written);
    // The result stays CliOk whatever the pruning does, since the save is already stored by then.
    PruneAfterWrite(path, written);
    return CliOk;
}

// The backups of FILE, newest first, as a JSON array; also of a save that is gone, as long as
// its backup folder is there.
int BackupsCommand(const QString& path, QTextStream& out, QTextStream& err) {
    const QFileInfo save(path);
    const bool saveExists = save.exists();
    // Both checks follow symbolic links, so a link to a regular file passes, while a folder is
    // refused.
    if (saveExists && !save.isFile()) {
        PrintError(err,
                   path + QStringLiteral(": ") + DescribeSaveStatus(SaveStatus::NotRegularFile));
        return CliFileError;
    }
    // Only a missing save without a backup folder is an error. A save that exists but has no
    // folder yet goes on to the listing.
    if (!saveExists && !QFileInfo(BackupFolderPath(path)).isDir()) {
        PrintError(err, path + QStringLiteral(": ") + DescribeSaveStatus(SaveStatus::Missing) +
                            QStringLiteral(", and it has no backup folder"));
        return CliFileError;
    }
    QJsonArray list;
    for (const SaveBackupEntry& backup : ListSaveBackupEntries(path)) {
        // QJsonObject keeps its keys sorted, so each entry prints as Path, SameAsFile, Size, Time,
        // whatever the order here.
        list.append(QJsonObject{
            {QStringLiteral("Path"), backup.path},
            {QStringLiteral("Time"),
             backup.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
            {QStringLiteral("Size"), backup.size},
            {QStringLiteral("SameAsFile"), backup.sameAsSave},
        });
    }
    out << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    out.flush();
    return CliOk;
}

// RestoreSaveBackup does the work; what remains is to tell from the result's detail which of the
// two files the message should name.
int RestoreCommand(const QString& path, const QString& backup, QTextStream& err) {
    const SaveResult restored = RestoreSaveBackup(path, backup);
    if (restored.ok()) {
        PruneAfterWrite(path, restored);
        return CliOk;
    }
    // A fault of the backup's own names the backup, and the system's reason after it.
    if (restored.detail == backup || restored.detail.startsWith(backup + QStringLiteral(": "))) {
        // Skips the name and the ": " after it. With the backup "b.CDS", the detail "b.CDS:
        // denied" gives "denied"; the detail "b.CDS" alone is shorter than the position 7, and mid
        // then gives an empty reason.
        const QString reason = restored.detail.mid(backup.size() + 2);
        QString message = DescribeSaveStatus(restored.status, reason);
        if (IsInvalidSave(restored.status)) message = QStringLiteral("the backup is ") + message;
        PrintError(err, backup + QStringLiteral(": ") + message +
                            QStringLiteral("; nothing was restored"));
        return CliFileError;
    }
    PrintError(err, path + QStringLiteral(": ") + restored.message());
    return CliFileError;
}

// Prints and returns the status in one step, so a command can end with a single return statement.
int UsageError(QTextStream& err, const QString& message) {
    PrintError(err, message + QStringLiteral(" (try --help)"));
    return CliBadInput;
}

// PrintError, CommandList and CliHelp spell this name out in their own texts, so a new name has to
// be changed there too.
const QString ProgramName = QStringLiteral("navarune-cli");

// One argument as the command's help shows it. It only documents: the parser does not enforce it,
// and the run function has to check how many arguments came.
struct CommandArgument {
    const char* name;
    const char* description;
    // The form in the usage line, where brackets mark what may be left out: FILE is required,
    // [JSONFILE|-] is not.
    const char* syntax;
};

// One command: its help and what it runs with the arguments after its name.
struct CliCommand {
    const char* name;
    const char* synopsis;  // its arguments, as the list of commands shows them
    const char* summary;   // its lines in the list of commands
    const char* description;
    QList<CommandArgument> arguments;
    // Gets the positional arguments only, with the command's name and the options already taken
    // out. It is a plain function pointer, so the lambdas in the table cannot capture anything.
    int (*run)(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err);
};

// Built on the first call and kept until the program ends, so references to its rows stay valid.
// The help and the lookup both read this table, in this order; a new row also needs its name in
// the COMMAND description in RunCli, which lists the commands separately.
const QList<CliCommand>& Commands() {
    static const QList<CliCommand> commands{
        {"dump",
         "FILE",
         "print the save as {\"SaveData\": ..., \"SaveOptions\": ...}",
         "Prints the save file as one JSON object, {\"SaveData\": ..., \"SaveOptions\": ...}.",
         {{"FILE", "the save file", "FILE"}},
         [](const QStringList& arguments, QIODevice&, QTextStream& out, QTextStream& err) {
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
         [](const QStringList& arguments, QIODevice& in, QTextStream&, QTextStream& err) {
             if (arguments.isEmpty() || arguments.size() > 2)
                 return UsageError(
                     err, QStringLiteral("write takes FILE and an optional JSONFILE or -"));
             // value(1) gives an empty string when there is no second argument, which
             // ReadJsonInput takes as standard input; arguments[1] would be out of range.
             return WriteCommand(arguments[0], arguments.value(1), in, err);
         }},
        {"backups",
         "FILE",
         "list the backups of FILE as JSON, newest first",
         "Lists the backups of the save file, newest first, as a JSON array: each backup's\n"
         "path, its date and time, its size and whether it holds the same bytes as the file.",
         {{"FILE", "the save file", "FILE"}},
         [](const QStringList& arguments, QIODevice&, QTextStream& out, QTextStream& err) {
             if (arguments.size() != 1)
                 return UsageError(err, QStringLiteral("backups takes one FILE"));
             return BackupsCommand(arguments[0], out, err);
         }},
        {"restore",
         "FILE BACKUP",
         "write a backup's bytes over FILE (backing FILE up first)",
         "Writes the bytes of BACKUP over the save file, the same safe way as write: the\n"
         "file as it is now is kept as a new backup first, so a restore can be undone.",
         {{"FILE", "the save file", "FILE"}, {"BACKUP", "the backup to restore", "BACKUP"}},
         [](const QStringList& arguments, QIODevice&, QTextStream&, QTextStream& err) {
             if (arguments.size() != 2)
                 return UsageError(err, QStringLiteral("restore takes FILE and BACKUP"));
             // Quoting an unset shell variable gives such an empty argument. An empty BACKUP would
             // also equal an empty detail in RestoreCommand, which would then blame the backup for
             // a fault of the save.
             if (arguments[0].isEmpty() || arguments[1].isEmpty())
                 return UsageError(err, QStringLiteral("restore takes FILE and BACKUP, neither "
                                                       "of them empty"));
             return RestoreCommand(arguments[0], arguments[1], err);
         }},
        {"diff",
         "A B",
         "print the fields whose values differ between two save files",
         "Prints the fields whose values differ between the save files A and B as one JSON\n"
         "object, keyed by the field paths of the messages (SaveData.Money,\n"
         "SaveData.Ships[2].Hull), each value [a, b]. Exit status 0 when the files agree on\n"
         "every field, 1 when they differ, 2 for bad usage or a file that cannot be read or\n"
         "is not a valid save.",
         {{"A", "the first save file", "A"}, {"B", "the second save file", "B"}},
         [](const QStringList& arguments, QIODevice&, QTextStream& out, QTextStream& err) {
             // The count is not checked here: RunDiffCommand gets the arguments as they came, and
             // its status is passed on unchanged.
             return RunDiffCommand(arguments, out, err);
         }},
        {"lists",
         "[NAME...]",
         "print the code lists",
         "Prints the code lists (all of them, or the ones named) as JSON, each as\n"
         "[code, \"text\"] rows.",
         {{"NAME", "a code list, such as JobList", "[NAME...]"}},
         [](const QStringList& arguments, QIODevice&, QTextStream& out, QTextStream& err) {
             return RunListsCommand(arguments, out, err);
         }},
    };
    return commands;
}

// The list of commands in the program's help: each name and synopsis, its summary beside it.
QString CommandList() {
    // Width of the left column, taken from the longest name and synopsis: "write FILE
    // [JSONFILE|-]" makes it 5 + 1 + 17 = 23.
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
        // The 4 stands for the two spaces on either side of the column: with a width of 23, later
        // lines are indented by 27 and line up under the first.
        for (const QString& line : lines.mid(1)) text += QString(width + 4, u' ') + line + u'\n';
    }
    return text + QStringLiteral("\n\"navarune-cli COMMAND --help\" shows a command's help.");
}

// The help, naming the program as name. Qt's parser says --help-all adds Qt's own options, but a
// program without a window takes none: its help says that it shows the same.
QString CliHelp(const QCommandLineParser& parser, const QString& name) {
    QString text = HelpNamingProgram(parser, name);
    // When Qt words this line differently, as in a translation, nothing matches and the help stays
    // as Qt wrote it.
    text.replace(QStringLiteral("Displays help including Qt specific options."),
                 QStringLiteral("Displays the same help (navarune-cli takes no Qt options)."));
    return text;
}

// Both options come from addHelpOption, which has to be called on the parser first. The short -h
// is another name of help and counts as it.
bool IsHelpAsked(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

// Help only for a help option given as an argument of its own before any "--": a path that
// begins with "-" and holds an h ("-dash/x.CDS") is an unknown option, never a request for help.
bool IsHelpAsked(const QCommandLineParser& parser, const QStringList& arguments) {
    // The parser has to have recognised a help option before the words are searched, so a spelling
    // it does not know, such as -? on some systems, is left to be reported as an unknown option.
    if (!IsHelpAsked(parser)) return false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--")) return false;
        for (const char* help : {"-h", "--help", "-?", "--help-all"})
            if (argument == QLatin1String(help)) return true;
    }
    return false;
}

// The arguments after the command's name: its own help, or the command run.
int RunCommand(const CliCommand& command, const QStringList& rest, QIODevice& in, QTextStream& out,
               QTextStream& err) {
    const QString name = ProgramName + u' ' + QLatin1StringView(command.name);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(command.description));
    parser.addHelpOption();
    for (const CommandArgument& argument : command.arguments) {
        parser.addPositionalArgument(QString::fromUtf8(argument.name),
                                     QString::fromUtf8(argument.description),
                                     QString::fromUtf8(argument.syntax));
    }
    // "-dash" is one unknown option, not the options d, a, s and h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse skips its first element as the program's name, so without name in front the first real
    // argument would be lost. Unlike process, it returns on an error instead of ending the
    // program, which leaves the message and the status to this function.
    const bool parsed = parser.parse(QStringList{name} + rest);
    // Help comes before the parse error, so "write --bogus --help" shows the help rather than
    // complaining about --bogus.
    if (IsHelpAsked(parser, rest)) {
        out << CliHelp(parser, name);
        out.flush();
        return CliOk;
    }
    if (!parsed) {
        // A word after one dash is most likely a file whose name begins with "-".
        const bool dashWord = std::any_of(rest.begin(), rest.end(), [](const QString& argument) {
            // "-old.CDS" gets the hint. The size rules out a lone "-" and short options such as
            // "-x", and the second character rules out long options such as "--bogus".
            return argument.size() > 2 && argument.startsWith(u'-') && argument[1] != u'-';
        });
        const QString hint =
            dashWord ? QStringLiteral(" (a file whose name begins with - follows --)") : QString();
        return UsageError(err, QStringLiteral("%1: %2%3")
                                   .arg(QLatin1StringView(command.name), parser.errorText(), hint));
    }
    // A "--" has been removed by now, while a lone "-" is kept as an argument, which write needs
    // to choose standard input.
    return command.run(parser.positionalArguments(), in, out, err);
}

}  // namespace

// Standard input is opened as a QFile so that the JSON arrives as raw bytes, with no text decoding
// in between. The QFile does not own stdin and leaves it open at the end.
int RunCli(const QStringList& arguments) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return CliFileError;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(arguments, in, out, err);
}

int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    // A stream over a device gives up that device, so its bytes are read undecoded. Nothing may
    // have been read through the stream before, since text it has already buffered would be
    // missed. A stream over a string has no device, and its text goes on as UTF-8 in a buffer.
    if (in.device()) return RunCli(arguments, *in.device(), out, err);
    QBuffer bytes;
    // QBuffer accepts new data only while it is closed, so this has to come before open.
    bytes.setData(in.readAll().toUtf8());
    bytes.open(QIODevice::ReadOnly);
    return RunCli(arguments, bytes, out, err);
}

int RunCli(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Reads and writes the save file SAVEDATA.CDS as JSON.\n\n") + CommandList());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("COMMAND"),
                                 QStringLiteral("dump, write, backups, restore, diff or lists"),
                                 QStringLiteral("COMMAND [ARGUMENT...]"));
    // Everything from the command's name on belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const bool parsed = parser.parse(arguments);
    // Help is looked at first, then the version, then errors: "--help --version" shows the help,
    // and an unknown option beside either one is not reported.
    if (IsHelpAsked(parser)) {
        out << CliHelp(parser, ProgramName);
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
        // The comparison is exact, so "Dump" is an unknown command. mid(1) drops the name, because
        // RunCommand puts the full program and command name in front itself.
        if (name == QLatin1StringView(command.name))
            return RunCommand(command, positional.mid(1), in, out, err);
    }
    return UsageError(err, QStringLiteral("unknown command \"%1\"").arg(name));
}

// navarune-cli's command line, run in-process: help and version on standard output with status 0,
// each command's own help, usage errors on standard error, and a write given no JSON.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli/CliCommands.h"
#include "core/savedata/SaveBackup.h"
#include "support/CliRun.h"
#include "support/SaveImageBuilder.h"

namespace {

// Started by a path, as from the build folder; the help names the program all the same.
CliRun RunByPath(const QStringList& arguments, const QString& input = {}) {
    // The third argument to Run stands for the path the program was started by. Tests using this
    // helper therefore also check that their output says "navarune-cli" and not that path.
    return Run(arguments, input, QStringLiteral("build/src/cli/navarune-cli"));
}

// section(u'\n', 0, 0) returns the text before the first newline, or the whole text if there is no
// newline.
QString FirstLine(const QString& text) { return text.section(u'\n', 0, 0); }

}  // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data. It runs the _data slot
// first to fill the table, then runs the test once per row. A row that fails does not stop the
// rows after it.
class TestCliCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Renaming a test means renaming its _data slot too, since Qt Test finds the table by name
    // alone.
    void programHelp_data();
    void programHelp();
    void version_data();
    void version();
    void commandHelp_data();
    void commandHelp();
    void pathBeginningWithADashIsNoHelp_data();
    void pathBeginningWithADashIsNoHelp();
    void usageErrors_data();
    void usageErrors();
    void writeWithoutJson_data();
    void writeWithoutJson();
};

void TestCliCommandLine::programHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("--help-all") << QStringList{"--help-all"};
    // Help asked for before the command is the program's own: the expected first line is the
    // general usage, not the one for dump.
    QTest::newRow("--help before a command") << QStringList{"--help", "dump"};
}

void TestCliCommandLine::programHelp() {
    QFETCH(QStringList, arguments);
    const CliRun run = RunByPath(arguments);
    QCOMPARE(run.status, CliOk);
    QCOMPARE(run.err, QString());
    // The usage line is compared whole, while the rest of the help is checked by fragments, so
    // descriptions can be reworded without touching this test.
    QCOMPARE(FirstLine(run.out),
             QStringLiteral("Usage: navarune-cli [options] COMMAND [ARGUMENT...]"));
    // The leading blanks and the trailing space belong to the match: "  dump FILE " would not be
    // found in a line that reads "dump FILES". A missing fragment is printed as the failure
    // message.
    for (const char* line : {"  dump FILE ", "  write FILE [JSONFILE|-] ", "  lists [NAME...] ",
                             "  -v, --version ", "  -h, --help "})
        QVERIFY2(run.out.contains(QLatin1StringView(line)), line);
    // --help-all adds nothing here, and says so rather than promising Qt's options.
    QVERIFY2(run.out.contains(QStringLiteral("Displays the same help (navarune-cli takes no Qt "
                                             "options).")),
             qPrintable(run.out));
    QVERIFY(!run.out.contains(QStringLiteral("Qt specific")));
}

void TestCliCommandLine::version_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("-v") << QStringList{"-v"};
    // The version option wins over a command that follows it: lists is not run, as the exact
    // comparison of the output in version() shows.
    QTest::newRow("--version before a command") << QStringList{"--version", "lists"};
}

void TestCliCommandLine::version() {
    QFETCH(QStringList, arguments);
    const CliRun run = RunByPath(arguments);
    QCOMPARE(run.status, CliOk);
    QCOMPARE(run.err, QString());
    // The expected number comes from the build's own macro, so a new project version needs no edit
    // here. Comparing the whole output also rules out a second line.
    QCOMPARE(run.out,
             QStringLiteral("navarune-cli %1\n").arg(QLatin1StringView(NAVARUNE_PROJECT_VERSION)));
}

void TestCliCommandLine::commandHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    // usage is compared with the complete first line of the help, describes only has to occur
    // somewhere in it.
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("describes");
    const QString write = QStringLiteral("Usage: navarune-cli write [options] FILE [JSONFILE|-]");
    QTest::newRow("lists --help") << QStringList{"lists", "--help"}
                                  << "Usage: navarune-cli lists [options] [NAME...]"
                                  << "Prints the code lists";
    // JobList stands before -h, so the option has to be noticed after a positional argument. The
    // expected text is the help's line on NAME, not the contents of that list.
    QTest::newRow("lists NAME -h")
        << QStringList{"lists", "JobList", "-h"} << "Usage: navarune-cli lists [options] [NAME...]"
        << "  NAME ";
    QTest::newRow("write --help") << QStringList{"write", "--help"} << write << "FILE.backup";
    // SAVEDATA.CDS is not created for this row. Status 0 with an empty standard error shows that
    // the help is given without the file being needed.
    QTest::newRow("write FILE --help-all")
        << QStringList{"write", "SAVEDATA.CDS", "--help-all"} << write << "standard input";
    QTest::newRow("dump -h") << QStringList{"dump", "-h"}
                             << "Usage: navarune-cli dump [options] FILE"
                             << "\"SaveOptions\"";
}

// A command's help is shown instead of running it, however its other arguments stand.
void TestCliCommandLine::commandHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QString, describes);
    const CliRun run = RunByPath(arguments);
    QCOMPARE(run.status, CliOk);
    QCOMPARE(run.err, QString());
    QCOMPARE(FirstLine(run.out), usage);
    QVERIFY2(run.out.contains(describes), qPrintable(run.out));
    // RunByPath starts the program as build/src/cli/navarune-cli, so a usage text built from the
    // path as given would show up here.
    QVERIFY(!run.out.contains(QStringLiteral("build/src")));
    QVERIFY(!run.out.contains(QStringLiteral("Qt specific")));
}

void TestCliCommandLine::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    // Holds the middle of the error line; usageErrors() adds the program name before it and the
    // hint after it. For lists --all the full line is: navarune-cli: lists: Unknown option 'all'.
    // (try --help)
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QStringList{} << "no command given";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'.";
    QTest::newRow("unknown command") << QStringList{"show"} << "unknown command \"show\"";
    // An option refused by a command carries the command's name in front, unlike the row above for
    // an option given to the program itself.
    QTest::newRow("unknown option of lists")
        << QStringList{"lists", "--all"} << "lists: Unknown option 'all'.";
    QTest::newRow("unknown option of write")
        << QStringList{"write", "SAVEDATA.CDS", "--force"} << "write: Unknown option 'force'.";
    QTest::newRow("write with three files")
        << QStringList{"write", "a", "b", "c"} << "write takes FILE and an optional JSONFILE or -";
}

void TestCliCommandLine::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunByPath(arguments);
    QCOMPARE(run.status, CliBadInput);
    QCOMPARE(run.out, QString());
    // Standard error is compared whole, so a second line or a stray warning fails the test as
    // well.
    QCOMPARE(run.err, QStringLiteral("navarune-cli: %1 (try --help)\n").arg(message));
}

void TestCliCommandLine::writeWithoutJson_data() {
    QTest::addColumn<QString>("source");  // "-", none (empty) or "file": an empty JSON file
    QTest::addColumn<QString>("input");
    // What the message should call the source of the JSON. The file row holds only a placeholder,
    // since the full path is not known until the test has made its folder.
    QTest::addColumn<QString>("named");
    QTest::newRow("empty standard input") << ""
                                          << ""
                                          << "standard input";
    // Blanks, tabs and newlines count as no JSON, and the message still calls the input empty. The
    // "-" names standard input outright, where the row above reaches it by leaving the argument
    // out.
    QTest::newRow("standard input of blanks, -") << "-"
                                                 << " \n\t\n"
                                                 << "standard input";
    QTest::newRow("empty file") << "file"
                                << ""
                                << "edit.json";
}

// Nothing to store is refused before the write: the file and its backup folder stay as they were.
void TestCliCommandLine::writeWithoutJson() {
    QFETCH(QString, source);
    QFETCH(QString, input);
    QFETCH(QString, named);
    // The folder is made anew for this row and deleted when the function returns, also after a
    // failed check.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString save = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    QVERIFY(SaveImageBuilder().writeTo(save));
    const QByteArray before = ReadFileBytes(save);
    QStringList arguments{QStringLiteral("write"), save};
    if (source == QLatin1String("file")) {
        const QString json = dir.filePath(QStringLiteral("edit.json"));
        QVERIFY(WriteFileBytes(json, QByteArray()));
        arguments.append(json);
        // The message is expected to give the full path, so the placeholder from the table is
        // replaced. QFETCH made a local copy, and the table itself does not change.
        named = json;
    } else if (!source.isEmpty()) {
        // Reached for "-" alone; an empty source adds no argument.
        arguments.append(source);
    }
    const CliRun run = RunByPath(arguments, input);
    QCOMPARE(run.status, CliBadInput);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
             QStringLiteral("navarune-cli: no JSON was given (%1 is empty); nothing was written\n")
                 .arg(named));
    QCOMPARE(ReadFileBytes(save), before);
    // Together with the unchanged bytes this fixes the order: the check for empty input comes
    // before the backup is made, not between backup and write.
    QVERIFY(!QFileInfo::exists(BackupFolderPath(save)));
}

void TestCliCommandLine::pathBeginningWithADashIsNoHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    // Read as a run of one-letter options, "-dash" contains -h, which is how such a path could be
    // taken for a request for help. The last argument, a lone "-", is a proper value for write and
    // not the cause of the error.
    QTest::newRow("write") << QStringList{"write", "-dash/-x.CDS", "-"};
    QTest::newRow("dump") << QStringList{"dump", "-dash/x.CDS"};
    QTest::newRow("backups") << QStringList{"backups", "-hidden.CDS"};
    QTest::newRow("restore") << QStringList{"restore", "-h.CDS", "b.bak"};
    // The dash is on the second path here, so the check must not stop at the first argument after
    // the command.
    QTest::newRow("diff") << QStringList{"diff", "a.CDS", "-hb.CDS"};
}

// A path that begins with "-" and holds an h is an unknown option (it needs "--" before it),
// never a request for help that ends with status 0 and does nothing.
void TestCliCommandLine::pathBeginningWithADashIsNoHelp() {
    QFETCH(QStringList, arguments);
    const CliRun run = Run(arguments);
    // Help would be printed to standard output, so an empty one shows that none was given.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QStringLiteral("Unknown option")), qPrintable(run.err));
    // The message must also tell the user the way out, which is to put the path after "--".
    QVERIFY2(run.err.contains(QStringLiteral("follows --")), qPrintable(run.err));
}

// This main creates no application object. A test added here that needs one, for an event loop for
// instance, has to provide it.
QTEST_APPLESS_MAIN(TestCliCommandLine)
#include "tst_cli_command_line.moc"

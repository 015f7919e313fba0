// Both built programs run as a user would run them on a terminal without a display: --help,
// --help-all and --version on standard output with status 0, usage errors on standard error with
// status 2, and the usage line naming the program rather than the path it was started from.
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "programs/ProgramRun.h"
#include "support/SaveImageBuilder.h"

namespace {

// Each program is started as a separate process through RunProgram, and its exit status, standard
// output and standard error are compared with what the row or the test expects. Most tests are a
// pair: the _data function fills a table of argument lists and expected text, and the function
// without that suffix runs once for each row. The bodies check run.finished first, since the other
// results mean little for a process that did not end by itself. The tests that need a save file
// build a new one in a temporary directory, so no test depends on another.
const QString Editor = QStringLiteral(NAVARUNE_EDITOR);
const QString Cli = QStringLiteral(NAVARUNE_CLI);
const QString Version = QStringLiteral(NAVARUNE_PROJECT_VERSION);

// Gives the text before the first newline, or the whole text when there is none: "a\nb" gives "a".
QString FirstLine(const QString& text) { return text.section(u'\n', 0, 0); }

}  // namespace

// Qt Test finds a table by name: before it runs cliErrors it calls cliErrors_data. A pair must
// therefore be renamed together, and each QFETCH must repeat the name and type of a column.
class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    void editorAnswersWithoutDisplay_data();
    void editorAnswersWithoutDisplay();
    void editorUsageErrorsWithoutDisplay_data();
    void editorUsageErrorsWithoutDisplay();
    void editorWithoutDisplayEndsWithAMessage();
    void cliAnswers_data();
    void cliAnswers();
    void cliErrors_data();
    void cliErrors();
    void cliDumpsASave();
};

void TestProgramOptions::editorAnswersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("contains");
    const QString usage = QStringLiteral("Usage: navarune [options] [SAVEFILE]");
    const QString version = QStringLiteral("navarune ") + Version;
    // The fragment takes in the indent and the space after the option, so it matches the option's
    // own entry in the list and not a mention of it elsewhere in the help.
    QTest::newRow("--help") << QStringList{"--help"} << usage << "  -v, --version ";
    QTest::newRow("-h") << QStringList{"-h"} << usage << "  SAVEFILE ";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << usage << "  --platform <name> ";
    QTest::newRow("--help with a file")
        << QStringList{"SAVEDATA.CDS", "--help"} << usage << "  --help-all ";
    // A version has one line to offer, so the same text serves as the first line and as the
    // fragment.
    QTest::newRow("--version") << QStringList{"--version"} << version << version;
    QTest::newRow("-v") << QStringList{"-v"} << version << version;
    // Here xcb is the value of -platform, not a save file, and the version must be printed without
    // that platform being needed.
    QTest::newRow("--version after a toolkit option")
        << QStringList{"-platform", "xcb", "--version"} << version << version;
}

// Answered before the window toolkit starts: without a display, and without opening a window.
void TestProgramOptions::editorAnswersWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QFETCH(QString, contains);
    const ProgramRun run = RunProgram(Editor, arguments);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.status, 0);
    // A null QString equals an empty one, so this demands that nothing at all was written to
    // standard error.
    QCOMPARE(run.err, QString());
    QCOMPARE(FirstLine(run.out), firstLine);
    QVERIFY2(run.out.contains(contains), qPrintable(run.out));
    QVERIFY(run.out.endsWith(u'\n'));
}

void TestProgramOptions::editorUsageErrorsWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The expected name has lost its dashes here, while the message for a missing value below
    // keeps the dash as typed.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("two files") << QStringList{"a.CDS", "b.CDS"}
                               << "only one save file can be opened";
    QTest::newRow("toolkit option without its value")
        << QStringList{"-platform"} << "Missing value after '-platform'.";
}

void TestProgramOptions::editorUsageErrorsWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun run = RunProgram(Editor, arguments);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // Compares the whole output, not a part of it. For the row "two files" that is "navarune: only
    // one save file can be opened (try --help)" and one newline.
    QCOMPARE(run.err, QStringLiteral("navarune: %1 (try --help)\n").arg(message));
}

// Starting the window without a display ends with status 1 and says why in one line, not with a
// core dump.
void TestProgramOptions::editorWithoutDisplayEndsWithAMessage() {
#ifdef Q_OS_WIN
    // QSKIP returns from the function, so on Windows nothing below it runs.
    QSKIP("Windows has no session without a display: its window system is part of the system");
#endif
    // Without arguments there is no help, version or usage error to answer, so the program goes on
    // to open its window.
    const ProgramRun run = RunProgram(Editor, {});
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString());
    // That line alone: the toolkit's account of its plugins is held back.
    QCOMPARE(run.err, QStringLiteral(
                          "navarune: the window cannot be opened: no display could be reached\n"));
}

void TestProgramOptions::cliAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    const QString usage = QStringLiteral("Usage: navarune-cli [options] COMMAND [ARGUMENT...]");
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << usage;
    QTest::newRow("--version") << QStringList{"--version"} << "navarune-cli " + Version;
    QTest::newRow("lists --help") << QStringList{"lists", "--help"}
                                  << "Usage: navarune-cli lists [options] [NAME...]";
    QTest::newRow("write --help") << QStringList{"write", "--help"}
                                  << "Usage: navarune-cli write [options] FILE [JSONFILE|-]";
}

// Started by its full path, the program still names itself by its name.
void TestProgramOptions::cliAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    // The last check of this test rests on this one: if Cli were just "navarune-cli", the usage
    // line would contain it and the search for the path would tell nothing.
    QVERIFY(QDir::isAbsolutePath(Cli));
    const ProgramRun run = RunProgram(Cli, arguments);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(FirstLine(run.out), firstLine);
    QVERIFY(!run.out.contains(Cli));
}

void TestProgramOptions::cliErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // SAVE and MISSING in these rows are placeholders that cliErrors replaces with real paths. A
    // message is only the start of the expected output: where it ends in a newline it covers the
    // full line, otherwise the rest of the line is left open.
    QTest::newRow("no command") << QStringList{} << QByteArray() << 2
                                << "navarune-cli: no command given (try --help)\n";
    QTest::newRow("unknown list") << QStringList{"lists", "Gold"} << QByteArray() << 2
                                  << "navarune-cli lists: unknown list \"Gold\"";
    // No JSONFILE is given, so the JSON is expected on standard input, which holds nothing. The
    // next row names standard input with "-" and supplies a lone brace.
    QTest::newRow("write with empty standard input")
        << QStringList{"write", "SAVE"} << QByteArray() << 2
        << "navarune-cli: no JSON was given (standard input is empty); nothing was written\n";
    QTest::newRow("broken JSON") << QStringList{"write", "SAVE", "-"} << QByteArray("{") << 2
                                 << "navarune-cli: input is not valid JSON";
    QTest::newRow("missing save") << QStringList{"dump", "MISSING"} << QByteArray() << 1
                                  << "navarune-cli: ";
}

// Errors go to standard error, one line, with the status the README lists.
void TestProgramOptions::cliErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString save = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    QVERIFY(SaveImageBuilder().writeTo(save));
    // Taken before the run, so that the last comparison shows that a refused write left every byte
    // of the save as it was.
    const QByteArray before = ReadFileBytes(save);
    // Replaces the text wherever it occurs inside an argument, so a new row must not use either
    // placeholder as part of another word.
    arguments.replaceInStrings(QStringLiteral("SAVE"), save);
    arguments.replaceInStrings(QStringLiteral("MISSING"), dir.filePath(QStringLiteral("gone.CDS")));
    const ProgramRun run = RunProgram(Cli, arguments, input);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    // Together with the prefix check this rules out a second complete line, such as a usage text
    // after the error.
    QCOMPARE(run.err.count(u'\n'), 1);
    QCOMPARE(ReadFileBytes(save), before);
}

void TestProgramOptions::cliDumpsASave() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString save = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    // The year differs from the builder's own 1522, so the value in the dump must come from the
    // bytes written here.
    QVERIFY(SaveImageBuilder().year(1530).writeTo(save));
    const ProgramRun run = RunProgram(Cli, {QStringLiteral("dump"), save});
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // Output that is not JSON gives an empty object, whose missing year reads as 0, so the
    // comparison below fails in that case too.
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json[QStringLiteral("SaveData")][QStringLiteral("NowYear")].toInt(), 1530);
}

// The guiless main creates no GUI application, so the test itself can run where there is no
// display.
QTEST_GUILESS_MAIN(TestProgramOptions)
#include "tst_program_options.moc"

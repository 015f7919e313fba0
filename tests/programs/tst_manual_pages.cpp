// The manual pages in packaging/man say what the programs' --help says: the same options with
// the same descriptions, the same arguments and commands, and the version the programs print.
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "programs/ProgramRun.h"

namespace {

const QString Editor = QStringLiteral(NAVARUNE_EDITOR);
const QString Cli = QStringLiteral(NAVARUNE_CLI);
const QString ManFolder = QStringLiteral(NAVARUNE_SOURCE_DIR "/packaging/man/");

// One entry of a list: an option, an argument or a command, and what it does.
struct Entry {
    QString label;
    QString text;
};
using Entries = QList<Entry>;

QString Collapsed(const QString& text) { return text.simplified(); }

// Text of a manual page's line: without font changes and escapes.
QString Plain(QString line) {
    static const QRegularExpression fonts(QStringLiteral(R"(\\f[BIRP])"));
    line.remove(fonts);
    line.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    line.replace(QStringLiteral("\\e"), QStringLiteral("\\"));
    if (line.startsWith(QStringLiteral(".B ")) || line.startsWith(QStringLiteral(".I ")))
        line = line.mid(3);
    return Collapsed(line);
}

struct ManPage {
    QString title;                    // the .TH line
    QMap<QString, Entries> sections;  // the .TP entries of each .SH section (its .SS too)
};

ManPage ReadManPage(const QString& name) {
    QFile file(ManFolder + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("cannot read %s", qPrintable(file.fileName()));
        return {};
    }
    ManPage page;
    QString section;
    Entries* entries = nullptr;
    bool tagNext = false;
    bool inBody = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral(".TH "))) {
            page.title = line;
        } else if (line.startsWith(QStringLiteral(".SH "))) {
            section = Plain(line.mid(4)).remove(u'"');
            entries = &page.sections[section];
            inBody = false;
        } else if (line == QStringLiteral(".TP")) {
            tagNext = true;
        } else if (tagNext) {
            if (entries != nullptr) entries->append({Plain(line), QString()});
            tagNext = false;
            inBody = true;
        } else if (line.startsWith(u'.')) {
            inBody = false;
        } else if (inBody && entries != nullptr) {
            entries->last().text = Collapsed(entries->last().text + u' ' + Plain(line));
        }
    }
    return page;
}

// The entries under a heading of a help text ("Options:", "Arguments:", "Commands:"): each
// line that starts two spaces in gives a label and its text two or more spaces further on;
// a line indented deeper goes on with the text of the one before.
Entries HelpEntries(const QString& help, const QString& heading) {
    Entries entries;
    bool inside = false;
    static const QRegularExpression entry(QStringLiteral(R"(^  (\S.*?)(?:  +(\S.*))?$)"));
    for (const QString& line : help.split(u'\n')) {
        if (line == heading) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (line.isEmpty()) break;
        const QRegularExpressionMatch match = entry.match(line);
        if (match.hasMatch()) {
            QString label = match.captured(1);
            label.remove(u'<').remove(u'>');
            entries.append({label, Collapsed(match.captured(2))});
        } else if (!entries.isEmpty()) {
            entries.last().text = Collapsed(entries.last().text + u' ' + line);
        }
    }
    return entries;
}

// The description of a help text: the lines between the usage line and the first heading.
QString HelpDescription(const QString& help) {
    const QStringList lines = help.split(u'\n');
    QStringList description;
    for (const QString& line : lines.mid(1)) {
        if (line.isEmpty()) break;
        description.append(line);
    }
    return Collapsed(description.join(u' '));
}

QString Help(const QString& program, const QStringList& arguments) {
    const ProgramRun run = RunProgram(program, arguments);
    if (!run.finished || run.status != 0)
        qWarning("%s failed: %s", qPrintable(program), qPrintable(run.err));
    return run.out;
}

// The entries as lines, "[label] text", for comparing with a readable difference.
QStringList Lines(const Entries& entries) {
    QStringList lines;
    for (const Entry& entry : entries)
        lines.append(u'[' + entry.label + QStringLiteral("] ") + entry.text);
    return lines;
}

}  // namespace

class TestManualPages : public QObject {
    Q_OBJECT

private slots:
    void optionsAsInHelp_data();
    void optionsAsInHelp();
    void editorArgumentsAsInHelp();
    void cliCommandsAsInTheirHelp();
    void versionAsPrinted_data();
    void versionAsPrinted();
};

void TestManualPages::optionsAsInHelp_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("helpOption");
    // The editor's page lists the window toolkit's options too, as --help-all does.
    QTest::newRow("navarune") << "navarune.1" << Editor << "--help-all";
    QTest::newRow("navarune-cli") << "navarune-cli.1" << Cli << "--help";
}

void TestManualPages::optionsAsInHelp() {
    QFETCH(QString, page);
    QFETCH(QString, program);
    QFETCH(QString, helpOption);
    const Entries fromHelp = HelpEntries(Help(program, {helpOption}), QStringLiteral("Options:"));
    QVERIFY(fromHelp.size() >= 3);
    QCOMPARE(Lines(ReadManPage(page).sections.value(QStringLiteral("OPTIONS"))), Lines(fromHelp));
}

void TestManualPages::editorArgumentsAsInHelp() {
    const QString help = Help(Editor, {QStringLiteral("--help")});
    const ManPage page = ReadManPage(QStringLiteral("navarune.1"));
    QCOMPARE(Lines(page.sections.value(QStringLiteral("ARGUMENTS"))),
             Lines(HelpEntries(help, QStringLiteral("Arguments:"))));
    // The page's description begins with the help's.
    const QString description = HelpDescription(help);
    QVERIFY(!description.isEmpty());
    QFile file(ManFolder + QStringLiteral("navarune.1"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QString pageText;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        pageText += u' ' + Plain(line);
    QVERIFY2(Collapsed(pageText).contains(description), qPrintable(description));
}

// Each command of the page: the name and arguments the program's list of commands gives it,
// and the description of the command's own --help.
void TestManualPages::cliCommandsAsInTheirHelp() {
    const Entries listed =
        HelpEntries(Help(Cli, {QStringLiteral("--help")}), QStringLiteral("Commands:"));
    QVERIFY(listed.size() >= 3);
    Entries expected;
    for (const Entry& command : listed) {
        const QString name = command.label.section(u' ', 0, 0);
        const QString help = Help(Cli, {name, QStringLiteral("--help")});
        expected.append({command.label, HelpDescription(help)});
    }
    QCOMPARE(Lines(ReadManPage(QStringLiteral("navarune-cli.1"))
                       .sections.value(QStringLiteral("COMMANDS"))),
             Lines(expected));
}

void TestManualPages::versionAsPrinted_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("program");
    QTest::newRow("navarune") << "navarune.1" << Editor;
    QTest::newRow("navarune-cli") << "navarune-cli.1" << Cli;
}

// The page's header names the program and version that --version prints.
void TestManualPages::versionAsPrinted() {
    QFETCH(QString, page);
    QFETCH(QString, program);
    const QString version = Help(program, {QStringLiteral("--version")}).trimmed();
    QCOMPARE(version, QFileInfo(program).completeBaseName() + u' ' +
                          QStringLiteral(NAVARUNE_PROJECT_VERSION));
    const QString title = ReadManPage(page).title;
    QVERIFY2(title.endsWith(QStringLiteral(" \"%1\" \"User Commands\"").arg(version)),
             qPrintable(title));
}

QTEST_GUILESS_MAIN(TestManualPages)
#include "tst_manual_pages.moc"

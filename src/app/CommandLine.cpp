/*
 * Turns the arguments into an EditorCommandLine that tells the caller whether to run, print or
 * fail; nothing is printed and the process is not ended here. The parser is built with the
 * toolkit's options declared but hidden, and a second one with them visible is made just for
 * --help-all. Help is decided first, then version, then parse errors, then the number of files.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "core/program/HelpText.h"
#include "core/program/Version.h"

namespace {

const QString ProgramName = QStringLiteral("navarune");

// The options QApplication takes from the command line itself. They are known here so that
// they are not refused as unknown, and listed by --help-all; QApplication removes and applies
// them when it starts.
struct ToolkitOption {
    const char* name;
    const char* valueName;  // nullptr: the option takes no value
    const char* description;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", "name", "the window system plugin to use (xcb, wayland, offscreen, ...)"},
    {"platformpluginpath", "path", "a folder to look for window system plugins in"},
    {"platformtheme", "name", "the platform theme to use"},
    {"plugin", "name", "an input plugin to load"},
    {"display", "display", "the X display to use (xcb only)"},
    {"geometry", "geometry", "the window's size and place (xcb only)"},
    {"qwindowgeometry", "geometry", "the window's size and place"},
    {"qwindowicon", "icon", "the window's icon"},
    {"qwindowtitle", "title", "the window's title"},
    {"reverse", nullptr, "lays the window out from right to left"},
    {"session", "session", "restores the given session"},
    {"style", "style", "the widget style to use (Fusion, Windows, ...)"},
    {"stylesheet", "file", "a style sheet to apply"},
    {"widgetcount", nullptr, "prints the number of widgets left at exit"},
};

// The parser; the toolkit options show in its help only when withToolkitOptions.
struct Parser {
    explicit Parser(bool withToolkitOptions);
    QCommandLineParser parser;
};

Parser::Parser(bool withToolkitOptions) {
    // Single-dash words are the toolkit's form (-platform xcb), not bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Edits the save file SAVEDATA.CDS. Without SAVEFILE the editor opens the file it had\n"
        "open when it was last closed."));
    parser.addHelpOption();  // -h, --help and --help-all
    parser.addVersionOption();
    for (const ToolkitOption& toolkit : ToolkitOptions) {
        // A null valueName becomes an empty string, which makes the option a plain flag. For the
        // others the value is consumed with the option, so in "-platform xcb" the xcb is not taken
        // for the save file.
        QCommandLineOption option(QString::fromLatin1(toolkit.name),
                                  QString::fromLatin1(toolkit.description),
                                  QString::fromLatin1(toolkit.valueName));
        if (!withToolkitOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("SAVEFILE"),
                                 QStringLiteral("the save file to open"),
                                 QStringLiteral("[SAVEFILE]"));
}

}  // namespace

EditorCommandLine ParseEditorCommandLine(const QStringList& arguments) {
    Parser p(false);
    EditorCommandLine result;
    // parse() only reports failure, whereas process() would print and exit by itself. The result
    // is kept until help and version have been looked at, so "--help --bogus" still shows the
    // help.
    const bool parsed = p.parser.parse(arguments);
    const bool help = p.parser.isSet(QStringLiteral("help"));
    if (help || p.parser.isSet(QStringLiteral("help-all"))) {
        result.outcome = EditorCommandLine::Outcome::ShowHelp;
        if (help) {
            result.text = HelpNamingProgram(p.parser, ProgramName);
        } else {
            // Whether an option is hidden is settled when it is added, so the full list needs a
            // parser of its own. It parses nothing and serves only for its help text.
            const Parser all(true);
            result.text = HelpNamingProgram(all.parser, ProgramName);
        }
        return result;
    }
    if (p.parser.isSet(QStringLiteral("version"))) {
        result.outcome = EditorCommandLine::Outcome::ShowVersion;
        result.text = ProgramName + u' ' + QLatin1StringView(NavaruneVersion) + u'\n';
        return result;
    }

    // Fills result and returns a copy of it, so each failing check below can end in one return.
    auto error = [&result](const QString& text) {
        result.outcome = EditorCommandLine::Outcome::Error;
        result.text = text + QStringLiteral(" (try --help)");
        return result;
    };
    if (!parsed) return error(p.parser.errorText());
    const QStringList positional = p.parser.positionalArguments();
    if (positional.size() > 1) return error(QStringLiteral("only one save file can be opened"));
    // An empty argument counts as no file: savePath stays empty and the outcome stays Run.
    if (positional.size() == 1 && !positional.first().isEmpty())
        result.savePath = QFileInfo(positional.first()).absoluteFilePath();
    return result;
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    // argv[0] is kept because parse() skips the first entry as the program's name; without it the
    // first real argument would be lost.
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

/*
 * Checks how a save file reaches the editor by a drop or by a command line argument. Most tests
 * store a save path in the settings file, start the window with it, then drop URLs and look at the
 * save path, the shown name, the dialogs and the messages. The parser of the command line is
 * tested on its own, without a window, and a last test hands an argument to the start-up and
 * follows it until the window closes. Two saves with different first names show which file was
 * really loaded.
 */
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/CommandLine.h"
#include "core/program/Version.h"
#include "core/settings/IniFile.h"
#include "core/settings/StartFolder.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

// The ways to a save file besides 開く: a file dropped onto the window, and a file named on the
// command line.
class EditorOpenSources : public QObject {
    Q_OBJECT

private slots:
    void droppedFileOpensAsChosen_data();
    void droppedFileOpensAsChosen();
    void dropsNotOfOneLocalFileAreRefused_data();
    void dropsNotOfOneLocalFileAreRefused();
    void droppedMissingFileGoesToSelection_data();
    void droppedMissingFileGoesToSelection();
    void commandLine_data();
    void commandLine();
    void startUpWithArgument_data();
    void startUpWithArgument();
};

namespace {

// The first name "Pedro" marks this save: a name box showing it proves that this file was loaded
// and not the stored one.
QByteArray OtherSave() {
    return SaveWith(SaveImageBuilder().image(),
                    [](SaveData& d, SaveOptions&) { d.FirstName = QStringLiteral("Pedro"); });
}

// The path has to be in the settings file before start() is called, because the start-up reads it
// from there. An empty argument stands for none.
void StartWithStored(WindowFixture& h, const QString& save, const QString& argument = {}) {
    QVERIFY(SetIniData(h.iniPath, "AppSetting", "SaveFile", save));
    h.start(argument);
}

}  // namespace

void EditorOpenSources::droppedFileOpensAsChosen_data() {
    QTest::addColumn<QString>("target");  // the control dropped onto; empty for the window
    QTest::newRow("onto the window") << QString();
    QTest::newRow("onto a name box") << "txtFirst_Name";
    QTest::newRow("onto a ship's name box") << "txtShipName(0)";
}

void EditorOpenSources::droppedFileOpensAsChosen() {
    QFETCH(QString, target);
    WindowFixture h;
    StartWithStored(h, h.putSave(RichSaveImage()));
    const QString other = h.putSave(OtherSave(), "other.CDS");
    // The cast gives both branches of the conditional one pointer type; the window and the text
    // box have no common type the compiler would choose by itself.
    QWidget* onto = target.isEmpty() ? static_cast<QWidget*>(h.window.get()) : h.text(target);
    // A spy records only what is emitted after it is made, so it has to come before the drop.
    QSignalSpy dropped(h.window.get(), &frmMain::SaveFileDropped);

    QVERIFY(h.drop(other, onto));

    QCOMPARE(dropped.count(), 1);
    QCOMPARE(SavePath(*h.window), other);
    // The file dialog's own name must follow the drop too, although the dialog was not shown.
    QCOMPARE(Dialog(*h.window).fileName, other);
    QCOMPARE(h.text("txtFirst_Name")->text(), QStringLiteral("Pedro"));  // no path typed in
    QCOMPARE(h.dialogsShown, 0);
    QCOMPARE(h.messages, QStringList());
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    // Back at 0, so the load started by the drop has run to its end.
    QCOMPARE(State(*h.window).LoadingFlag, 0);
}

void EditorOpenSources::dropsNotOfOneLocalFileAreRefused_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    // Both are local files, so only their number can be the reason for refusal.
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a/SAVEDATA.CDS"),
                                              QUrl::fromLocalFile("/tmp/b/SAVEDATA.CDS")};
    // A single URL, so here it is the kind of address that counts.
    QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/SAVEDATA.CDS")};
    QTest::newRow("no address") << QList<QUrl>{};
}

void EditorOpenSources::dropsNotOfOneLocalFileAreRefused() {
    QFETCH(QList<QUrl>, urls);
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    StartWithStored(h, save);
    // Kept to show later that neither a load nor a dropped piece of text changed the box.
    const QString name = h.text("txtFirst_Name")->text();
    QSignalSpy dropped(h.window.get(), &frmMain::SaveFileDropped);

    QVERIFY(!h.drop(urls));
    // A text box can accept drops by itself, so the refusal is checked there as well as on the
    // window.
    QVERIFY(!h.drop(urls, h.text("txtFirst_Name")));

    QCOMPARE(dropped.count(), 0);
    QCOMPARE(SavePath(*h.window), save);
    QCOMPARE(h.text("txtFirst_Name")->text(), name);
    QCOMPARE(h.dialogsShown, 0);
    QCOMPARE(h.messages, QStringList());
}

void EditorOpenSources::droppedMissingFileGoesToSelection_data() {
    QTest::addColumn<bool>("chooseAnother");
    QTest::newRow("another file chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

// As 開く with a name that names no file: the load's file-selection step shows the dialog.
void EditorOpenSources::droppedMissingFileGoesToSelection() {
    QFETCH(bool, chooseAnother);
    WindowFixture h;
    StartWithStored(h, h.putSave(RichSaveImage()));
    const QString other = h.putSave(OtherSave(), "other.CDS");
    // The queued answer is what the dialog will return; with the queue empty the dialog counts as
    // cancelled.
    if (chooseAnother) h.dialogAnswers.append(other);

    // The drop is accepted although no such file exists: being one local file is enough, and its
    // absence is dealt with in the load.
    QVERIFY(h.drop(h.path("gone.CDS")));

    QCOMPARE(h.dialogsShown, 1);
    QCOMPARE(h.lastDialog.fileName, h.path("gone.CDS"));
    QCOMPARE(h.messages, QStringList());
    // Cancelling does not bring the stored file back: the save path ends up empty and the form
    // disabled.
    QCOMPARE(SavePath(*h.window), chooseAnother ? other : QString());
    QCOMPARE(h.find<TabControl>("stbForm")->isEnabled(), chooseAnother);
}

// Each row gives the arguments after the program name, the expected outcome, and the path to open.
// The path is empty for every outcome but Run, and also for a Run that names no file.
void EditorOpenSources::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("savePath");
    using O = EditorCommandLine::Outcome;
    // Relative names are expected to be resolved against the folder the test runs in.
    const QString here = QDir::currentPath();
    QTest::newRow("none") << QStringList{} << int(O::Run) << QString();
    // Absolute on this system: under the root of the current drive on Windows.
    const QString absolute = QDir::rootPath() + QStringLiteral("games/save/SAVEDATA.CDS");
    QTest::newRow("absolute path") << QStringList{absolute} << int(O::Run) << absolute;
    QTest::newRow("relative path, made absolute")
        << QStringList{"save/SAVEDATA.CDS"} << int(O::Run) << here + "/save/SAVEDATA.CDS";
    // After "--" nothing is read as an option, so the leading dash belongs to the file name.
    QTest::newRow("name with a dash after --")
        << QStringList{"--", "-old.CDS"} << int(O::Run) << here + "/-old.CDS";
    QTest::newRow("two files") << QStringList{"a.CDS", "b.CDS"} << int(O::Error) << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << int(O::Error) << QString();
    QTest::newRow("--help") << QStringList{"--help"} << int(O::ShowHelp) << QString();
    // A request for help drops the file: the expected path is empty.
    QTest::newRow("-h with a file") << QStringList{"-h", "a.CDS"} << int(O::ShowHelp) << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << int(O::ShowHelp) << QString();
    // Help wins over the error that "--bogus" alone would give.
    QTest::newRow("--help after an unknown option")
        << QStringList{"--bogus", "--help"} << int(O::ShowHelp) << QString();
    QTest::newRow("--version") << QStringList{"--version"} << int(O::ShowVersion) << QString();
    QTest::newRow("-v with a file")
        << QStringList{"a.CDS", "-v"} << int(O::ShowVersion) << QString();
    // "offscreen" belongs to -platform. Taken for a file, it would make two files with a.CDS and
    // so an error.
    QTest::newRow("toolkit option and a file")
        << QStringList{"-platform", "offscreen", "a.CDS"} << int(O::Run) << here + "/a.CDS";
    // With "=" the value is part of the same argument, so the next one is free to be the file.
    QTest::newRow("toolkit option with =")
        << QStringList{"-style=fusion", "a.CDS"} << int(O::Run) << here + "/a.CDS";
    // A switch takes no value; nothing after it is expected.
    QTest::newRow("toolkit switch") << QStringList{"--reverse"} << int(O::Run) << QString();
    // The missing value makes this an error even though a usable file was named first.
    QTest::newRow("toolkit option without its value")
        << QStringList{"a.CDS", "-style"} << int(O::Error) << QString();
}

void EditorOpenSources::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QString, savePath);
    // The first entry of the list is the program's name, as in argv, so the arguments under test
    // start at index 1.
    const EditorCommandLine parsed =
        ParseEditorCommandLine(QStringList{QStringLiteral("navarune")} + arguments);
    QCOMPARE(int(parsed.outcome), outcome);
    QCOMPARE(parsed.savePath, savePath);
    if (parsed.outcome == EditorCommandLine::Outcome::ShowHelp)
        QVERIFY(parsed.text.contains(QStringLiteral("SAVEFILE")));
    if (parsed.outcome == EditorCommandLine::Outcome::ShowVersion)
        QCOMPARE(parsed.text,
                 QStringLiteral("navarune %1\n").arg(QLatin1StringView(NavaruneVersion)));
    // The wording of an error is left open; it only has to be there.
    if (parsed.outcome == EditorCommandLine::Outcome::Error) QVERIFY(!parsed.text.isEmpty());
}

void EditorOpenSources::startUpWithArgument_data() {
    QTest::addColumn<QString>("argument");  // a name in the test's folder; empty for none
    QTest::addColumn<bool>("argumentExists");
    QTest::addColumn<bool>("folderThere");  // a folder of the argument's name
    QTest::newRow("no argument: the stored file") << QString() << false << false;
    QTest::newRow("an existing file") << "other.CDS" << true << false;
    QTest::newRow("a missing file") << "gone.CDS" << false << false;
    // The name exists but is a folder, so it has to be treated as a missing file.
    QTest::newRow("a folder") << "SAVEDATA" << false << true;
}

// The argument takes the stored save path's place for the run: the same start-up follows. A
// named file that is not there is reported by its name; the window comes up without a file and
// keeps the stored save path, which closing stores again.
void EditorOpenSources::startUpWithArgument() {
    QFETCH(QString, argument);
    QFETCH(bool, argumentExists);
    QFETCH(bool, folderThere);
    WindowFixture h;
    const QString stored = h.putSave(RichSaveImage());
    if (argumentExists) h.putSave(OtherSave(), argument);
    if (folderThere) QVERIFY(QDir(h.folder.path()).mkdir(argument));
    const QString given = argument.isEmpty() ? QString() : h.path(argument);

    StartWithStored(h, stored, given);

    frmMain& w = *h.window;
    // True for the folder row as well, since argumentExists is false there.
    const bool missing = !given.isEmpty() && !argumentExists;
    // Gives the path the run ends up with: the argument if its file exists, otherwise the stored
    // one.
    const QString opened = given.isEmpty() || missing ? stored : given;
    // The dialog's folder follows the same choice, so a missing argument leaves it at the stored
    // file's folder.
    QCOMPARE(Dialog(w).initialDirectory,
             DialogStartFolder(opened, QCoreApplication::applicationDirPath()));
    QCOMPARE(h.dialogsShown, 0);
    QCOMPARE(h.messages,
             missing ? QStringList{SaveMessages::ArgumentFileMissing(given)} : QStringList());
    // The message has to show the path with the system's own separators.
    if (missing) QVERIFY(h.messages.first().contains(QDir::toNativeSeparators(given)));
    QVERIFY(State(w).WindowReady);
    QCOMPARE(h.find<TabControl>("stbForm")->isEnabled(), !missing);
    // For a missing argument the path is still the stored one although no file is loaded, as the
    // disabled tabs show.
    QCOMPARE(SavePath(w), opened);
    if (!missing) {
        QCOMPARE(h.text("txtFirst_Name")->text(),
                 given.isEmpty() ? QStringLiteral("ロドリゴ") : QStringLiteral("Pedro"));
    }
    h.close();
    // Read after closing. An argument that was opened has replaced the stored path by now; a
    // missing one has not.
    QCOMPARE(GetIniData(h.iniPath, "AppSetting", "SaveFile", "(missing)"), opened);
}

QTEST_MAIN(EditorOpenSources)
#include "tst_editor_open_sources.moc"

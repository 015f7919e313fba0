/*
 * Runs the main window from start to close against a settings file and checks both directions. A
 * test typically writes keys with SetIniData, or leaves them out, then calls h.start(), looks at
 * the window's position, mode, save path and dialog folder, and calls h.close() to see what Stored
 * reads back. The keys have to be written before the start, because that is when they are read,
 * and the stored values are checked after the close. Unusable values must lead to defaults, not to
 * a message or a failed start.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "core/settings/IniFile.h"
#include "gui/controls/TabControl.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The editor's life from start to close: what it reads from its settings file, the order in
// which it sets itself up, and what it stores when it closes.
class EditorStartUp : public QObject {
    Q_OBJECT

private slots:
    void firstRunWithoutSettings();
    void closingCreatesTheFourKeysInOrder();
    void storedMode_data();
    void storedMode();
    void settingsFileThatIsNoFile_data();
    void settingsFileThatIsNoFile();
    void storedPosition_data();
    void storedPosition();
    void positionOffEveryScreenComesBack();
    void dialogStartFolder_data();
    void dialogStartFolder();
    void storedFileGoneStartsWithoutFile();
    void longSavePathIsReadWhole();
    void settingsStoredAtCloseAreReadAtNextStart();
    void invalidFileIsTriedAgainAtNextStart();
    void startUpLoadRunsBeforeWindowReady();
    void windowWithoutStartUpStoresNothing();
};

namespace {

// The raw text, for checking the order of sections and keys, which reading key by key cannot show.
// It is empty when the file cannot be opened.
QString IniText(const WindowFixture& h) {
    QFile file(h.iniPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// The default text sets a key that is absent apart from one stored with an empty value. Both cases
// occur below for SaveFile.
QString Stored(const WindowFixture& h, const char* section, const char* key) {
    return GetIniData(h.iniPath, section, key, QStringLiteral("(missing)"));
}

// Window positions are expected relative to this point, since the primary screen need not start at
// 0,0.
QPoint PrimaryTopLeft() { return QGuiApplication::primaryScreen()->geometry().topLeft(); }

}  // namespace

void EditorStartUp::firstRunWithoutSettings() {
    WindowFixture h;
    frmMain& w = h.start();
    // Starting only reads: the settings file must not come into being before the window closes.
    QVERIFY(!QFile::exists(h.iniPath));
    QCOMPARE(w.pos(), PrimaryTopLeft());
    QVERIFY(h.find<QAction>("Normal")->isChecked());
    QVERIFY(!h.find<QAction>("Chicken")->isChecked());
    QCOMPARE(State(w).ModeText, QStringLiteral("0"));
    QCOMPARE(SavePath(w), QString());
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(h.dialogsShown, 0);
    QVERIFY(!h.find<TabControl>("stbForm")->isEnabled());
    QVERIFY(!h.button("cmdRead")->isEnabled());
    QVERIFY(!h.button("cmdUpdate")->isEnabled());
    // With no stored save path, the file dialog starts in the program's own folder.
    QCOMPARE(Dialog(w).initialDirectory, QCoreApplication::applicationDirPath());
    QVERIFY(State(w).WindowReady);

    // 開く with a valid save enables the window.
    const QString save = h.putSave(RichSaveImage());
    h.open(save);
    QCOMPARE(SavePath(w), save);
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    QVERIFY(h.button("cmdUpdate")->isEnabled());
    QCOMPARE(h.messages, QStringList());
}

void EditorStartUp::closingCreatesTheFourKeysInOrder() {
    WindowFixture h;
    h.start();
    h.close();
    const QString text = IniText(h);
    // The pattern is anchored at both ends, so an extra key or another order fails. Whitespace is
    // matched loosely, which allows for either kind of line ending and for blank lines between the
    // sections.
    const QRegularExpression layout(
        QStringLiteral("^\\[WindowPosition\\]\\s+Left=0\\s+Top=0\\s+\\[AppSetting\\]\\s+mode=0\\s+"
                       "SaveFile=\\s*$"));
    QVERIFY2(layout.match(text).hasMatch(), qPrintable(text));
}

void EditorStartUp::storedMode_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("chicken");
    QTest::addColumn<QString>("storedAtClose");
    QTest::newRow("1") << "1" << true << "1";
    // Any number that does not round to 0 selects Chicken, but closing stores the mode as 1, so a
    // 2 does not survive the round trip.
    QTest::newRow("2 is Chicken too") << "2" << true << "1";
    QTest::newRow("0") << "0" << false << "0";
    QTest::newRow("two zeros") << "00" << false << "0";
    // Halves go to the even neighbour: 0.5 becomes 0, which is Normal, while 1.5 in the next row
    // becomes 2, which is Chicken.
    QTest::newRow("a half rounds to even: 0.5") << "0.5" << false << "0";
    QTest::newRow("1.5 rounds to 2") << "1.5" << true << "1";
    QTest::newRow("not a number") << "Chicken" << false << "0";
    // 70000 is above 32767, the largest signed 16-bit number, so the default of 0 applies and not
    // some cut-off remainder.
    QTest::newRow("beyond 16 bits") << "70000" << false << "0";
    // A null string tells the test to write no key at all, which is a different case from an empty
    // value.
    QTest::newRow("missing") << QString() << false << "0";
}

void EditorStartUp::storedMode() {
    QFETCH(QString, stored);
    QFETCH(bool, chicken);
    QFETCH(QString, storedAtClose);
    WindowFixture h;
    if (!stored.isNull()) QVERIFY(SetIniData(h.iniPath, "AppSetting", "mode", stored));
    h.start();
    QCOMPARE(h.find<QAction>("Chicken")->isChecked(), chicken);
    QCOMPARE(h.find<QAction>("Normal")->isChecked(), !chicken);
    // The mode also sets the limits of the fields: a parameter goes up to 100 in Normal and up to
    // 255 in Chicken. This shows that the mode took effect beyond the menu's check mark.
    QCOMPARE(h.spin("uctParam(0)")->Max(), chicken ? 255.0 : 100.0);
    h.close();
    QCOMPARE(Stored(h, "AppSetting", "mode"), storedAtClose);
}

void EditorStartUp::settingsFileThatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to /dev/zero") << "zero";
}

// A settings file that is a pipe (which hung start-up), a folder or an endless device (which
// aborted it) is ignored: the window starts as with no settings and stores none into it.
void EditorStartUp::settingsFileThatIsNoFile() {
    QFETCH(QString, kind);
    WindowFixture h;
    // The path has to be free, since mkfifo, mkdir and link all fail on a name that exists.
    QFile::remove(h.iniPath);
    if (kind == "fifo") {
#ifdef Q_OS_UNIX
        // Opening a pipe for reading normally waits until someone opens it for writing. Nobody
        // does here, so the start must recognise the pipe without opening it that way.
        QCOMPARE(::mkfifo(QFile::encodeName(h.iniPath).constData(), 0644), 0);
#else
        QSKIP("no named pipes here");
#endif
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(h.iniPath));
    } else {
        if (!QFileInfo::exists("/dev/zero")) QSKIP("no /dev/zero here");
        // The link is created at the settings path and points to the device. Reading /dev/zero
        // never comes to an end, so its content cannot be loaded whole.
        QVERIFY(QFile::link("/dev/zero", h.iniPath));
    }
    h.start();
    QVERIFY(h.find<QAction>("Normal")->isChecked());
    QVERIFY(!h.button("cmdUpdate")->isEnabled());
    h.close();
    const QFileInfo ini(h.iniPath);
    // Closing must not put a real settings file in place of the pipe, folder or link; if it did,
    // the path would be a regular file that is not a link.
    QCOMPARE(ini.isFile() && !ini.isSymLink(), false);
}

void EditorStartUp::storedPosition_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QPoint>("place");
    // A stored unit is a fifteenth of a pixel: 1500 / 15 = 100 and 750 / 15 = 50.
    QTest::newRow("twips to pixels") << "1500"
                                     << "750" << QPoint(100, 50);
    // Each key falls back by itself: the unreadable Left gives 0, while Top still gives 50.
    QTest::newRow("not a number takes the default") << "left"
                                                    << "750" << QPoint(0, 50);
    // 99999999999 is above 2147483647, the largest signed 32-bit number, so Top becomes 0 and Left
    // keeps its 100.
    QTest::newRow("beyond 32 bits takes the default") << "1500"
                                                      << "99999999999" << QPoint(100, 0);
    // The rounding is seen in the stored units: 1500.4 goes to 1500 and 749.6 to 750, which give
    // 100 and 50 pixels.
    QTest::newRow("a fraction rounds") << "1500.4"
                                       << "749.6" << QPoint(100, 50);
    QTest::newRow("missing keys") << QString() << QString() << QPoint(0, 0);
}

void EditorStartUp::storedPosition() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QPoint, place);
    WindowFixture h;
    if (!left.isNull()) QVERIFY(SetIniData(h.iniPath, "WindowPosition", "Left", left));
    if (!top.isNull()) QVERIFY(SetIniData(h.iniPath, "WindowPosition", "Top", top));
    frmMain& w = h.start();
    // The stored place counts from the primary screen's corner. The unusable values in the rows
    // must not raise a message either.
    QCOMPARE(w.pos(), PrimaryTopLeft() + place);
    QCOMPARE(h.messages, QStringList());
}

void EditorStartUp::positionOffEveryScreenComesBack() {
    WindowFixture h;
    // Both numbers fit into 32 bits, so the defaults do not step in. They come to -200000 and
    // 300000 pixels, far from any screen, and the window has to be brought back.
    QVERIFY(SetIniData(h.iniPath, "WindowPosition", "Left", "-3000000"));
    QVERIFY(SetIniData(h.iniPath, "WindowPosition", "Top", "4500000"));
    frmMain& w = h.start();
    // The available area leaves out task bars and the like, so it can be smaller than the geometry
    // used by PrimaryTopLeft.
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(primary.contains(w.pos()), qPrintable(QStringLiteral("%1,%2").arg(w.x()).arg(w.y())));
    // Too far left ends at the left edge exactly. For the height, only lying inside the area is
    // required.
    QCOMPARE(w.x(), primary.left());
}

void EditorStartUp::dialogStartFolder_data() {
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<QString>("startFolder");
    // The folder is found by taking off the name SAVEDATA.CDS in just this letter case. The
    // lower-case path in the next row keeps its file name and is used whole.
    QTest::newRow("the file's name removed") << "/games/save/SAVEDATA.CDS"
                                             << "/games/save";
    QTest::newRow("other letter case kept whole") << "/games/save/savedata.cds"
                                                  << "/games/save/savedata.cds";
    QTest::newRow("nothing stored") << "" << QCoreApplication::applicationDirPath();
}

void EditorStartUp::dialogStartFolder() {
    QFETCH(QString, savePath);
    QFETCH(QString, startFolder);
    WindowFixture h;
    // The third row stores an empty value, which has to act like a missing key and lead to the
    // program's folder.
    QVERIFY(SetIniData(h.iniPath, "AppSetting", "SaveFile", savePath));
    frmMain& w = h.start();
    QCOMPARE(Dialog(w).initialDirectory, startFolder);
    // The file is not there: the window comes up without one, and without a dialog.
    QCOMPARE(h.dialogsShown, 0);
    QCOMPARE(h.messages, QStringList());
    // The dialog's answer has to be queued before 開く is triggered. lastDialog then shows the
    // folder that the dialog was really given, not just the one set at the start.
    h.dialogAnswers.append(QString());
    h.find<QAction>("open")->trigger();
    QCOMPARE(h.lastDialog.initialDirectory, startFolder);
}

void EditorStartUp::storedFileGoneStartsWithoutFile() {
    WindowFixture h;
    // The path is stored, but no file is put there.
    QVERIFY(SetIniData(h.iniPath, "AppSetting", "SaveFile", h.path("SAVEDATA.CDS")));
    frmMain& w = h.start();
    QCOMPARE(h.dialogsShown, 0);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(SavePath(w), QString());
    QVERIFY(!h.find<TabControl>("stbForm")->isEnabled());
    QCOMPARE(State(w).LoadingFlag, 1);
    h.close();
    // Closing stores an empty value, so the path of the vanished file is dropped. The key itself
    // is written, or the result would be (missing).
    QCOMPARE(Stored(h, "AppSetting", "SaveFile"), QString());
}

void EditorStartUp::longSavePathIsReadWhole() {
    WindowFixture h;
    // Deep enough that the path takes more than 255 bytes, with Japanese folder names.
    QString folder = h.folder.path();
    while (folder.toLocal8Bit().size() < 300) folder += QStringLiteral("/航海日誌フォルダ");
    QVERIFY(QDir().mkpath(folder));
    const QString save = folder + QStringLiteral("/SAVEDATA.CDS");
    QVERIFY(save.toLocal8Bit().size() > 255);
    QVERIFY(WriteFileBytes(save, RichSaveImage()));
    QVERIFY(SetIniData(h.iniPath, "AppSetting", "SaveFile", save));
    frmMain& w = h.start();
    QCOMPARE(SavePath(w), save);
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    QCOMPARE(Dialog(w).initialDirectory, folder);
    h.close();
    // The write at close must not cut the path either, or the next start would look for another
    // file.
    QCOMPARE(Stored(h, "AppSetting", "SaveFile"), save);
}

void EditorStartUp::settingsStoredAtCloseAreReadAtNextStart() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    {
        // The block ends the life of this reference before h.start() is called again for the next
        // window.
        frmMain& w = h.start();
        h.open(save);
        h.find<QAction>("Chicken")->trigger();
        w.move(PrimaryTopLeft() + QPoint(120, 80));
        h.close();
    }
    // Pixels are stored times 15: with the primary screen at 0,0, the move to 120,80 gives 1800
    // and 1200. The next start divides them back to the same place.
    QCOMPARE(Stored(h, "WindowPosition", "Left"),
             QString::number((PrimaryTopLeft().x() + 120) * 15));
    QCOMPARE(Stored(h, "WindowPosition", "Top"), QString::number((PrimaryTopLeft().y() + 80) * 15));
    QCOMPARE(Stored(h, "AppSetting", "mode"), QStringLiteral("1"));
    QCOMPARE(Stored(h, "AppSetting", "SaveFile"), save);

    frmMain& again = h.start();
    QCOMPARE(again.pos(), PrimaryTopLeft() + QPoint(120, 80));
    QVERIFY(h.find<QAction>("Chicken")->isChecked());
    QCOMPARE(SavePath(again), save);
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    // A value from the save itself, showing that the second start loaded the file and did not
    // merely remember its path.
    QCOMPARE(h.spin("uctMoney(0)")->value(), 765432.0);
}

void EditorStartUp::invalidFileIsTriedAgainAtNextStart() {
    WindowFixture h;
    // A save with year 0 exists and can be read but is not valid. Unlike a file that is gone, it
    // is reported at the start with its path and the reason.
    const QString save = h.putSave(SaveImageBuilder().year(0).image());
    QVERIFY(SetIniData(h.iniPath, "AppSetting", "SaveFile", save));
    h.start();
    QCOMPARE(h.messages,
             QStringList{QStringLiteral(
                             "このセーブデータは有効ではありません。\n"
                             "ファイル: %1\n"
                             "理由: 現在の年が 0 です（ゲームがまだ保存していないファイルです）。")
                             .arg(QDir::toNativeSeparators(save))});
    h.close();
    // The path stays stored even though the load failed, so the next start tries it again. A path
    // whose file is missing is dropped instead.
    QCOMPARE(Stored(h, "AppSetting", "SaveFile"), save);
}

// The order leaves a visible trace. A load with the window already ready would fit the year lists,
// so the last birth year listed shows which came first.
void EditorStartUp::startUpLoadRunsBeforeWindowReady() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    QVERIFY(SetIniData(h.iniPath, "AppSetting", "SaveFile", save));
    frmMain& w = h.start();
    QVERIFY(State(w).WindowReady);
    QCOMPARE(h.dialogsShown, 0);
    // At start-up the stored birth year stays listed up to 1650: the year lists are fitted only
    // once the window is ready.
    QCOMPARE(h.box("cmbBirth(0)")->EntryText(h.box("cmbBirth(0)")->EntryCount() - 1),
             QStringLiteral("1650"));
}

void EditorStartUp::windowWithoutStartUpStoresNothing() {
    WindowFixture h;
    QVERIFY(SetIniData(h.iniPath, "AppSetting", "mode", "1"));
    // Builds the window directly and not through h.start(), so its start-up steps never run and
    // the stored mode is not taken over.
    frmMain w(&h.prompts, h.iniPath);
    w.close();
    QCOMPARE(Stored(h, "AppSetting", "mode"), QStringLiteral("1"));
    // A store at close would have created this key, at least with an empty value. Its absence
    // shows that a window which never read the settings does not write over them.
    QCOMPARE(Stored(h, "AppSetting", "SaveFile"), QStringLiteral("(missing)"));
}

// The window tests need the application object that this main creates; it then runs the slots in
// the order they are declared.
QTEST_MAIN(EditorStartUp)
#include "tst_editor_startup.moc"

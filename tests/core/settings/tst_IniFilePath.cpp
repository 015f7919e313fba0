/*
 * Checks where the ini file is placed: beside the program if its folder accepts files and is not
 * an installation, otherwise in the user's configuration folder. IniFileNameIn joins folder and
 * name, IniFilePathFor makes the choice for a given folder, and GetIniFilePath applies it to the
 * running program. The folders are built in temporary directories, and the standard paths are
 * switched to test mode before the first test.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/settings/IniFilePath.h"

class tst_IniFilePath : public QObject {
    Q_OBJECT

private slots:
    // Test mode redirects the writable standard locations, so the fallback tests do not touch the
    // real configuration folder of whoever runs them.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fileNameInFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ordinary folder") << "/opt/navarune"
                                         << "/opt/navarune/navarune.ini";
        // A root already ends with its separator, so joining must not add a second one:
        // "//navarune.ini" would be a different path on some systems.
        QTest::newRow("root folder") << "/"
                                     << "/navarune.ini";
        QTest::newRow("drive root") << "C:/"
                                    << "C:/navarune.ini";
        QTest::newRow("trailing separator") << "D:/games/"
                                            << "D:/games/navarune.ini";
    }
    void fileNameInFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(IniFileNameIn(folder, QStringLiteral("navarune")), expected);
    }

    void writableProgramFolderHoldsTheFile() {
        QTemporaryDir programFolder;
        QVERIFY(programFolder.isValid());
        QCOMPARE(IniFilePathFor(programFolder.path(), QStringLiteral("navarune")),
                 programFolder.path() + QStringLiteral("/navarune.ini"));
        // Finding out whether the folder accepts files leaves nothing behind.
        QCOMPARE(QDir(programFolder.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void unwritableProgramFolderFallsBackToConfigFolder_data() {
        QTest::addColumn<QString>("relativeFolder");
        // Root may write anywhere, so the program folder is one that cannot hold files at all.
        QTest::newRow("folder is a regular file") << QStringLiteral("plain.txt");
        // This row and the next have no folder at the given path at all, while in the first row
        // something exists there that is not a folder.
        QTest::newRow("folder below a regular file") << QStringLiteral("plain.txt/bin");
        QTest::newRow("folder missing") << QStringLiteral("missing");
    }
    void unwritableProgramFolderFallsBackToConfigFolder() {
        QFETCH(QString, relativeFolder);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QFile plain(base.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        const QString configFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // With an empty location the expected path below would shrink to "/navarune.ini", and the
        // comparison would say nothing about the configuration folder.
        QVERIFY(!configFolder.isEmpty());
        const QString path = IniFilePathFor(base.filePath(relativeFolder), "navarune");
        QCOMPARE(path, configFolder + QStringLiteral("/navarune.ini"));
        // The folder has to exist by the time the path is handed out, because SetIniData fails
        // when it is missing.
        QVERIFY(QFileInfo(configFolder).isDir());
    }

    void installedEditorUsesConfigFolder() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        const QString bin = prefix.filePath("bin");
        // Writable, but not yet an installation: the file stays beside the program.
        QCOMPARE(IniFilePathFor(bin, "navarune"), bin + QStringLiteral("/navarune.ini"));

        QVERIFY(QDir(prefix.path()).mkpath("share/applications"));
        // The bin folder stays as writable as before, so the desktop entry at
        // ../share/applications is what tips the choice. An empty file is enough.
        QFile desktopEntry(prefix.filePath("share/applications/navarune.desktop"));
        QVERIFY(desktopEntry.open(QIODevice::WriteOnly));
        desktopEntry.close();
        QVERIFY(IsInstalledProgramFolder(bin));
        const QString configFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QCOMPARE(IniFilePathFor(bin, "navarune"), configFolder + QStringLiteral("/navarune.ini"));
    }

    void runningProgramUsesItsOwnNameAndFolder() {
        const QString folder = QCoreApplication::applicationDirPath();
        if (!QFileInfo(folder).isWritable()) QSKIP("the test program's folder is read-only");
        // The name comes from the running program, here the test itself, so renaming the test
        // executable changes the expected file name.
        QCOMPARE(GetIniFilePath(), folder + QStringLiteral("/tst_IniFilePath.ini"));
    }
};

QTEST_GUILESS_MAIN(tst_IniFilePath)
#include "tst_IniFilePath.moc"

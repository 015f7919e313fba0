/*
 * Checks the folder DialogStartFolder derives from the stored save path: the separator and
 * SAVEDATA.CDS are cut out of the text, and an empty path gives the program folder. The separator
 * is passed in, so both platforms' rules can be tested on either one.
 */
#include <QtTest>

#include "core/settings/StartFolder.h"

class tst_StartFolder : public QObject {
    Q_OBJECT

private slots:
    void startFolder_data() {
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        const QString programFolder = QStringLiteral("/opt/navarune");
        QTest::newRow("no save path") << "" << QChar(u'/') << programFolder;
        QTest::newRow("save file name removed")
            << "/home/player/game/SAVEDATA.CDS" << QChar(u'/') << "/home/player/game";
        // The name is matched with its letter case, so this path stays whole, file name included.
        QTest::newRow("other letter case kept whole")
            << "/home/player/game/savedata.cds" << QChar(u'/') << "/home/player/game/savedata.cds";
        QTest::newRow("every occurrence removed")
            << "/a/SAVEDATA.CDS/b/SAVEDATA.CDS" << QChar(u'/') << "/a/b";
        QTest::newRow("other file name kept")
            << "/saves/SAVE01.CDS" << QChar(u'/') << "/saves/SAVE01.CDS";
        // Removing "/SAVEDATA.CDS" leaves nothing, yet the result must be the root and not the
        // program folder, which stands for an empty save path.
        QTest::newRow("save in the root folder") << "/SAVEDATA.CDS" << QChar(u'/') << "/";
        QTest::newRow("backslash kept where the separator is slash")
            << R"(C:\Games\SAVEDATA.CDS)" << QChar(u'/') << R"(C:\Games\SAVEDATA.CDS)";
        QTest::newRow("backslash removed where the separator is backslash")
            << R"(C:\Games\SAVEDATA.CDS)" << QChar(u'\\') << R"(C:\Games)";
        QTest::newRow("slash removed where the separator is backslash")
            << "C:/Games/SAVEDATA.CDS" << QChar(u'\\') << "C:/Games";
    }
    void startFolder() {
        QFETCH(QString, savePath);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        QCOMPARE(DialogStartFolder(savePath, QStringLiteral("/opt/navarune"), separator), expected);
    }

    void platformSeparatorIsTheDefault() {
        const QString path = QDir::toNativeSeparators(QStringLiteral("/saves/game/SAVEDATA.CDS"));
        // The separator is left out to test its default. The program folder is empty, so falling
        // back to it would show.
        QCOMPARE(DialogStartFolder(path, QString()),
                 QDir::toNativeSeparators(QStringLiteral("/saves/game")));
    }
};

QTEST_GUILESS_MAIN(tst_StartFolder)
#include "tst_StartFolder.moc"

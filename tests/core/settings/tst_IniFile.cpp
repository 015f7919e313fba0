/*
 * Exercises SetIniData and GetIniData on one ini file in a temporary folder, which init removes so
 * that tests start without it. Some tests store a value and read it back; others put raw bytes in
 * place with WriteAll, call the two functions, and look at the result with ReadAll, which bypasses
 * the parser. Together they pin down what a caller relies on: values come back unchanged, a failed
 * or refused write returns false and leaves the bytes alone, and content the parser does not
 * understand survives a rewrite. closeWrites supplies the usual group of four writes for the
 * rewrite tests.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/settings/IniFile.h"
#include "core/settings/SettingsKeys.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a test that cares
// about the difference has to ask QFile::exists.
QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Opening with WriteOnly truncates, so the bytes replace the former content, and without the Text
// flag they reach the disk with their line breaks untouched. A failed check returns from this
// helper and is recorded, but the calling test carries on.
void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Line breaks as the platform writes them, so the expected texts read the same everywhere.
QByteArray WithUnixLineBreaks(QByteArray text) { return text.replace("\r\n", "\n"); }

}  // namespace

class tst_IniFile : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so its content is shared by the tests: whatever one of
    // them creates beside the ini file is still there for the next.
    QTemporaryDir folder;
    QString iniPath() const { return folder.filePath(QStringLiteral("navarune.ini")); }

private slots:
    // Qt Test calls this before each test function and again before each data row. The result of
    // remove is ignored because the file often does not exist yet.
    void init() {
        QVERIFY(folder.isValid());
        QFile::remove(iniPath());
    }

    // The rows are texts an ini reader could easily alter: blanks it would trim, quotes it would
    // strip, characters that start a comment or a section, and lengths beyond a 255-byte buffer.
    void valueComesBackAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("/home/player/game/SAVEDATA.CDS");
        QTest::newRow("empty") << QString();
        QTest::newRow("comma") << QStringLiteral("/games/old,new/SAVEDATA.CDS");
        QTest::newRow("backslashes") << QStringLiteral(R"(C:\Games\KOEI\SAVEDATA.CDS)");
        QTest::newRow("percent") << QStringLiteral("%APPDATA%/saves/100%/SAVEDATA.CDS");
        QTest::newRow("japanese") << QStringLiteral("/ゲーム/大航海時代/セーブ/SAVEDATA.CDS");
        // readsFileWrittenByHand expects blanks around a bare value to be dropped, so a value that
        // really begins or ends with blanks has to be stored in a form that protects them.
        QTest::newRow("leading and trailing spaces") << QStringLiteral("  padded path  ");
        QTest::newRow("leading tab") << QStringLiteral("\tindented");
        QTest::newRow("enclosed in quotes") << QStringLiteral("\"quoted\"");
        QTest::newRow("single quote character") << QStringLiteral("\"");
        QTest::newRow("quotes and spaces") << QStringLiteral(" \"both\" ");
        QTest::newRow("equals, semicolon, hash") << QStringLiteral("a=b;c#d [e]");
        QTest::newRow("looks like a multi-line tag") << QStringLiteral("<<<END");
        QTest::newRow("300 ASCII bytes") << (QStringLiteral("/") + QString(299, u'a'));
        // Few characters but many bytes: 4 + 120 + 13 = 137 characters, which take 8 + 360 + 13 =
        // 381 bytes in UTF-8. A limit counted in characters would not show here.
        QTest::newRow("long Japanese path")
            << (QStringLiteral("/保存/") + QString(120, u'航') + QStringLiteral("/SAVEDATA.CDS"));
    }
    void valueComesBackAsWritten() {
        QFETCH(QString, value);
        // A text that does not survive the trip through the local 8-bit encoding cannot be
        // expected back, for example Japanese on a Western code page. The skip applies to this row
        // alone.
        if (QString::fromLocal8Bit(value.toLocal8Bit()) != value)
            QSKIP("the system's 8-bit code page cannot hold this text");
        QVERIFY(SetIniData(iniPath(), SettingsKeys::AppSetting, SettingsKeys::SaveFile, value));
        // The default differs from the values in the rows, so a value that was lost cannot pass as
        // one that was read.
        QCOMPARE(GetIniData(iniPath(), SettingsKeys::AppSetting, SettingsKeys::SaveFile,
                            QStringLiteral("default")),
                 value);
    }

    void longValueIsNotCut() {
        const QString longPath = QStringLiteral("/saves/") + QString(400, u'x') + "/SAVEDATA.CDS";
        // The path has 7 + 400 + 13 = 420 bytes. The check keeps the test meaningful if someone
        // shortens the text: at 255 bytes or less it would prove nothing about cutting.
        QVERIFY(longPath.toLocal8Bit().size() > 255);
        QVERIFY(SetIniData(iniPath(), SettingsKeys::AppSetting, SettingsKeys::SaveFile, longPath));
        QCOMPARE(GetIniData(iniPath(), SettingsKeys::AppSetting, SettingsKeys::SaveFile, {}),
                 longPath);
    }

    void missingFileGivesDefault() {
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(GetIniData(iniPath(), SettingsKeys::AppSetting, SettingsKeys::Mode, "0"),
                 QStringLiteral("0"));
        // Reading must not create the file as a side effect.
        QVERIFY(!QFile::exists(iniPath()));
    }

    void missingSectionOrKeyGivesDefault_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // The file written below holds just Left in WindowPosition, so this row misses at the
        // section, while the next finds the section and misses at the key.
        QTest::newRow("missing section") << QStringLiteral("AppSetting") << QStringLiteral("mode");
        QTest::newRow("missing key") << QStringLiteral("WindowPosition") << QStringLiteral("Top");
    }
    void missingSectionOrKeyGivesDefault() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        WriteAll(iniPath(), "[WindowPosition]\nLeft=120\n");
        QCOMPARE(GetIniData(iniPath(), section, key, QStringLiteral("fallback")),
                 QStringLiteral("fallback"));
    }

    // A key that is present with nothing after "=" counts as stored. The default is for absent
    // keys, so a path that was cleared on purpose does not turn back into it.
    void emptyStoredValueIsNotTheDefault() {
        WriteAll(iniPath(), "[AppSetting]\nSaveFile=\n");
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "SaveFile", QStringLiteral("default")),
                 QString(""));
    }

    void writesPlainKeyValueLinesWithoutByteOrderMark() {
        QVERIFY(SetIniData(iniPath(), SettingsKeys::WindowPosition, SettingsKeys::Left, "1200"));
        QVERIFY(SetIniData(iniPath(), SettingsKeys::WindowPosition, SettingsKeys::Top, "-45"));
        QVERIFY(SetIniData(iniPath(), SettingsKeys::AppSetting, SettingsKeys::Mode, "1"));
        QVERIFY(SetIniData(iniPath(), SettingsKeys::AppSetting, SettingsKeys::SaveFile,
                           "/saves/SAVEDATA.CDS"));
        const QByteArray text = ReadAll(iniPath());
        QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
        // Sections and keys stand in the order in which they were first written, not sorted:
        // WindowPosition comes before AppSetting. Two empty lines separate the sections, and
        // values that need no protection are written without quotes.
        QCOMPARE(WithUnixLineBreaks(text), QByteArray("[WindowPosition]\n"
                                                      "Left=1200\n"
                                                      "Top=-45\n"
                                                      "\n"
                                                      "\n"
                                                      "[AppSetting]\n"
                                                      "mode=1\n"
                                                      "SaveFile=/saves/SAVEDATA.CDS\n"));
    }

    void rewritingTheSameValueKeepsTheFile() {
        QVERIFY(SetIniData(iniPath(), "WindowPosition", "Left", "10"));
        QVERIFY(SetIniData(iniPath(), "AppSetting", "mode", "0"));
        const QByteArray once = ReadAll(iniPath());
        QVERIFY(SetIniData(iniPath(), "WindowPosition", "Left", "10"));
        QVERIFY(SetIniData(iniPath(), "AppSetting", "mode", "0"));
        // Comparing the raw bytes also catches changes the parser would hide, such as another
        // blank line added at each save.
        QCOMPARE(ReadAll(iniPath()), once);
    }

    void replacingKeepsTheOtherValues() {
        WriteAll(iniPath(),
                 "[WindowPosition]\nLeft=10\nTop=20\n\n[AppSetting]\nmode=0\nSaveFile=/a\n");
        QVERIFY(SetIniData(iniPath(), "WindowPosition", "Left", "3000"));
        QVERIFY(SetIniData(iniPath(), "AppSetting", "mode", "1"));
        QCOMPARE(GetIniData(iniPath(), "WindowPosition", "Left", {}), QStringLiteral("3000"));
        QCOMPARE(GetIniData(iniPath(), "WindowPosition", "Top", {}), QStringLiteral("20"));
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", {}), QStringLiteral("1"));
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "SaveFile", {}), QStringLiteral("/a"));
        // Reading back 3000 would not rule out a second Left line beside the old one; the count
        // shows that the line was replaced.
        QCOMPARE(WithUnixLineBreaks(ReadAll(iniPath())).count("Left="), 1);
    }

    void readsFileWrittenByHand() {
        // Another editor may add a byte-order mark, CR LF line breaks and blanks around "=".
        WriteAll(iniPath(), "\xEF\xBB\xBF; written by hand\r\n[AppSetting]\r\nmode = 1 \r\n");
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "0"), QStringLiteral("1"));
        QVERIFY(SetIniData(iniPath(), "AppSetting", "SaveFile", "/x"));
        const QByteArray text = ReadAll(iniPath());
        // The write drops the byte-order mark, and the line "mode = 1 " comes out as "mode=1". The
        // value has to stay readable before and after that change of form.
        QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "0"), QStringLiteral("1"));
        QVERIFY(text.contains("mode=1"));
    }

    void unwritableLocationFails_data() {
        QTest::addColumn<QString>("relativePath");
        // Root may write anywhere, but no one can create a file below a regular file.
        QTest::newRow("parent is a regular file") << QStringLiteral("plain.txt/navarune.ini");
        // SetIniData does not create missing folders, so whoever picks the path must make sure the
        // folder exists.
        QTest::newRow("folder missing") << QStringLiteral("missing/navarune.ini");
    }
    void unwritableLocationFails() {
        QFETCH(QString, relativePath);
        WriteAll(folder.filePath("plain.txt"), "not a folder");
        const QString path = folder.filePath(relativePath);
        QVERIFY(!SetIniData(path, "AppSetting", "mode", "1"));
        QCOMPARE(GetIniData(path, "AppSetting", "mode", "0"), QStringLiteral("0"));
        // The failed write must not have replaced the regular file that stands where a folder was
        // expected.
        QCOMPARE(ReadAll(folder.filePath("plain.txt")), QByteArray("not a folder"));
    }

    void folderInPlaceOfTheFileFails() {
        QVERIFY(QDir(folder.path()).mkdir("navarune.ini"));
        QVERIFY(!SetIniData(iniPath(), "AppSetting", "mode", "1"));
        // The folder must still be there: a write that moves a new file over the old name must not
        // displace it.
        QVERIFY(QFileInfo(iniPath()).isDir());
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "0"), QStringLiteral("0"));
        // init cannot clear this away, since QFile::remove does not delete folders, and the
        // following tests need the name free. rmdir succeeds only on an empty folder, so it also
        // shows that nothing was left inside.
        QVERIFY(QDir(folder.path()).rmdir("navarune.ini"));
    }

    // What a close writes, in its order.
    void closeWrites(const QString& mode) {
        // Qt Test runs only slots without parameters, so this one is a helper and not a test. A
        // failed check returns from here, not from the caller.
        QVERIFY(SetIniData(iniPath(), "WindowPosition", "Left", "1200"));
        QVERIFY(SetIniData(iniPath(), "WindowPosition", "Top", "600"));
        QVERIFY(SetIniData(iniPath(), "AppSetting", "mode", mode));
        QVERIFY(SetIniData(iniPath(), "AppSetting", "SaveFile", "/saves/SAVEDATA.CDS"));
    }

    // An unterminated header is kept as it is (with the line after it, which the parser reads
    // into the header); the values go into a section of their own once, and stay there.
    void unterminatedSectionHeaderDoesNotGrowTheFile() {
        WriteAll(iniPath(), "[AppSetting\nmode=1\n");
        closeWrites("1");
        // The first close adds the sections the program can use, so the size is taken after it.
        // From then on, further closes with the same values must not change a byte.
        const QByteArray once = ReadAll(iniPath());
        QVERIFY(once.startsWith("[AppSetting\nmode=1\n"));
        for (int i = 0; i < 3; ++i) closeWrites("1");
        QCOMPARE(ReadAll(iniPath()), once);
        closeWrites("0");
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "x"), QStringLiteral("0"));
        // "0" is as long as "1", so an equal size means the value was replaced in place and no
        // further section or line was added.
        QCOMPARE(ReadAll(iniPath()).size(), once.size());
    }

    void linesNotUnderstoodSurviveARewrite() {
        const QByteArray kept[] = {"; a comment",
                                   "# another",
                                   "a line without equals",
                                   "[Broken",
                                   "below=the broken header",
                                   "[Tools] ; trailing"};
        // The odd lines sit between two sections whose values change, mode from 0 to 1 and Left
        // from 1 to 1200, so the rewrite has to work on both sides of them.
        QByteArray text = "[AppSetting]\nmode=0\n";
        for (const QByteArray& line : kept) text += line + "\n";
        text += "[WindowPosition]\nLeft=1\n";
        WriteAll(iniPath(), text);
        closeWrites("1");
        const QByteArray after = ReadAll(iniPath());
        for (const QByteArray& line : kept) QVERIFY2(after.contains(line + "\n"), line.constData());
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "x"), QStringLiteral("1"));
        QCOMPARE(GetIniData(iniPath(), "WindowPosition", "Left", "x"), QStringLiteral("1200"));
    }

    // The parser stops at a NUL byte; what follows it is not the program's, and stays.
    void bytesAfterNulSurviveARewrite() {
        static const char tailBytes[] = "\0[Other]\nvalue=kept\n\x01\x02";
        // The length is given because the text starts with a NUL: without it QByteArray would stop
        // there and be empty. sizeof counts the terminating NUL of the literal as well, hence the
        // minus one.
        const QByteArray tail(tailBytes, sizeof tailBytes - 1);
        WriteAll(iniPath(), "[AppSetting]\nmode=0\n" + tail);
        closeWrites("1");
        const QByteArray after = ReadAll(iniPath());
        QVERIFY(after.endsWith(tail));
        // One NUL means the tail was carried over once. Had the new values been put behind it, the
        // reads below would give "x", as the parser never gets that far.
        QCOMPARE(after.count('\0'), 1);
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "x"), QStringLiteral("1"));
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "SaveFile", "x"),
                 QStringLiteral("/saves/SAVEDATA.CDS"));
    }

    // A value changed by someone else between two calls is seen: the parsed file is reused only
    // while the bytes are the same.
    void changedFileIsReadAgain() {
        WriteAll(iniPath(), "[AppSetting]\nmode=0\n");
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "x"), QStringLiteral("0"));
        // Same length as the text before, and possibly written within the same time stamp, so
        // neither size nor time would reveal the change.
        WriteAll(iniPath(), "[AppSetting]\nmode=1\n");
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "x"), QStringLiteral("1"));
        QVERIFY(SetIniData(iniPath(), "AppSetting", "SaveFile", "/x"));
        WriteAll(iniPath(), "[AppSetting]\nmode=2\n");
        // A write has to start from the current bytes too. Based on the content parsed earlier, it
        // would bring back mode=1 and undo the change to 2.
        QVERIFY(SetIniData(iniPath(), "AppSetting", "SaveFile", "/y"));
        QCOMPARE(GetIniData(iniPath(), "AppSetting", "mode", "x"), QStringLiteral("2"));
    }

    void textThatWouldBreakTheLineIsRefused_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Written as it is, this value would add a line of its own, "mode=1", and so change
        // another setting.
        QTest::newRow("line break in value") << "AppSetting"
                                             << "SaveFile"
                                             << "/a\nmode=1";
        QTest::newRow("carriage return in value") << "AppSetting"
                                                  << "SaveFile"
                                                  << "/a\rmode=1";
        // The length of 4 keeps the NUL and the "b" after it. Without it the text would end at
        // "/a", an ordinary value that is accepted.
        QTest::newRow("NUL in value") << "AppSetting"
                                      << "SaveFile" << QString::fromUtf8("/a\0b", 4);
        QTest::newRow("equals in key") << "AppSetting"
                                       << "mode=1"
                                       << "x";
        QTest::newRow("empty key") << "AppSetting"
                                   << ""
                                   << "x";
        // The header would read "[App]Setting]", whose first bracket already closes the name, so
        // the section could not be found again under the name it was given.
        QTest::newRow("bracket in section") << "App]Setting"
                                            << "mode"
                                            << "x";
        QTest::newRow("line break in section") << "App\nSetting"
                                               << "mode"
                                               << "x";
    }
    void textThatWouldBreakTheLineIsRefused() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QByteArray before = "[AppSetting]\nmode=0\nSaveFile=/old\n";
        WriteAll(iniPath(), before);
        QVERIFY(!SetIniData(iniPath(), section, key, value));
        // Refusing means the file is untouched, not that the text is stored in a shortened or
        // cleaned form.
        QCOMPARE(ReadAll(iniPath()), before);
    }
};

QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_IniFile.moc"

// navarune-cli, run in-process: standard input read as bytes like a file, the limits on what is
// read, two writers at once, and the backups and restore commands.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "cli/CliCommands.h"
#include "cli/WriteInput.h"
#include "core/base/AtomicFile.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveImage.h"
#include "support/CliRun.h"
#include "support/SaveImageBuilder.h"

namespace {

// Runs navarune-cli commands inside the test process on a throwaway save file, then checks the
// exit status, the error text, the bytes left on disk and the list of backups. Before a test
// function or data row runs, init makes a new folder with a freshly built save, so no test depends
// on another. Commands go through RunWithBytes, or straight to RunCli where standard input must be
// endless. Tests of timing and failure install an AtomicFileFault, whose callback runs at named
// steps of a file commit and can look at the disk, write in between or make the step fail.
QByteArray Utf16WithMark(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    // size() counts 16-bit units, hence the doubling to bytes. The units are copied in the
    // machine's own order, which agrees with the FF FE mark on a little-endian machine.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Standard input that never ends: zero bytes for as long as they are read, on every system
// (/dev/zero only exists on Unix).
class EndlessZeros : public QIODevice {
public:
    // Opened here because a QIODevice refuses reads until it is open, and the command is handed
    // the device as it is.
    EndlessZeros() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // A constant above zero keeps atEnd() false, so a reader that loops until the end would not
    // stop by itself; it has to apply its own limit.
    qint64 bytesAvailable() const override { return 1 << 16; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // The whole request is filled and reported as read, so the reader sees neither a short
        // read nor an end of input.
        std::fill_n(data, maxSize, '\0');
        return maxSize;
    }
    // QIODevice declares writeData pure virtual, so it must exist; -1 reports an error for a
    // device that is read-only.
    qint64 writeData(const char*, qint64) override { return -1; }
};

}  // namespace

class TestCliInputAndBackups : public QObject {
    Q_OBJECT

private slots:
    void init();
    void standardInputAndFileReadAlike_data();
    void standardInputAndFileReadAlike();
    void endlessInputRefused_data();
    void endlessInputRefused();
    void doubleDashBeforeTheFile();
    void secondWriterRefusedWhileTheFirstWrites();
    void gameSaveLandingBeforeTheRenameIsKept();
    void commitFailureKeepsFileAndBackups();
    void backupsListedNewestFirst();
    void oldestBackupPrunedAfterTheOutcome_data();
    void oldestBackupPrunedAfterTheOutcome();
    void restoreWritesTheBackupBack();
    void restoreRefusals();
    void restoreMessageNamesTheFileItIsAbout_data();
    void restoreMessageNamesTheFileItIsAbout();
    void backupsAndRestoreWhenTheSaveIsGone();

private:
    QString savePath() const { return dir_->filePath(QStringLiteral("SAVEDATA.CDS")); }
    QString jsonPath() const { return dir_->filePath(QStringLiteral("edit.json")); }
    // Decodes the file on disk anew at each call, so it shows what a command really left there.
    qint32 money() const { return ReadSaveData(savePath()).data.Money; }

    // Held by pointer so that init can swap in a new folder; letting go of the old QTemporaryDir
    // deletes that folder with the save and backups in it.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Qt Test calls this before every test function and again for every data row. A failed check here
// keeps the test itself from running on a missing save.
void TestCliInputAndBackups::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
}

void TestCliInputAndBackups::standardInputAndFileReadAlike_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("UTF-8") << QByteArray(R"({"SaveData": {"Money": 77}})") << 0 << QString();
    QTest::newRow("UTF-16 with its byte order mark")
        << Utf16WithMark(QStringLiteral(R"({"SaveData": {"Money": 77}})")) << 2
        << QStringLiteral(
               "navarune-cli: input is UTF-16 text (byte order mark); give the JSON "
               "as UTF-8\n");
    // C3 opens a two-byte UTF-8 sequence, but the "(" after it cannot continue one. Counting from
    // 0, the A is byte 28 and C3 is byte 29, the offset in the expected message.
    QTest::newRow("invalid UTF-8 in a name")
        << QByteArray("{\"SaveData\": {\"FirstName\": \"A\xC3(\"}}") << 2
        << QStringLiteral(
               "navarune-cli: input is not valid JSON: invalid UTF8 string at offset 29\n");
}

// The same bytes give the same outcome and message whether they come from a file or from
// standard input.
void TestCliInputAndBackups::standardInputAndFileReadAlike() {
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, message);
    QVERIFY(WriteFileBytes(jsonPath(), input));
    const CliRun fromFile = RunWithBytes({"write", savePath(), jsonPath()});
    // The first run may have changed the save. Without a fresh one, the Money of 77 checked below
    // could be left over from the file run and would prove nothing about standard input.
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
    const CliRun fromStdin = RunWithBytes({"write", savePath(), "-"}, input);
    for (const CliRun& run : {fromFile, fromStdin}) {
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message);
    }
    // On success the edit must be in the file; on a refusal the save must still be byte for byte
    // the one the builder makes.
    if (status == 0)
        QCOMPARE(money(), 77);
    else
        QCOMPARE(ReadFileBytes(savePath()), SaveImageBuilder().image());
}

void TestCliInputAndBackups::endlessInputRefused_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("a device without end") << "/dev/zero";
    QTest::newRow("standard input without end") << "-";
}

// Nothing past the limit is read: /dev/zero would otherwise fill the memory.
void TestCliInputAndBackups::endlessInputRefused() {
    QFETCH(QString, source);
    // "-" means standard input and is not a path, so the check for existence applies to the device
    // row alone.
    if (source != QLatin1String("-") && !QFile::exists(source))
        QSKIP("the system has no device that reads without end (Windows: NUL reads empty)");
    CliRun run;
    EndlessZeros zeros;
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    // For the device row standard input is an empty buffer, so the refusal can only come from
    // reading the named path. The cast gives both branches of the conditional one common type.
    QIODevice* in = source == QLatin1String("-") ? static_cast<QIODevice*>(&zeros) : &empty;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    // RunCli is called directly because the input must be a live device; RunWithBytes takes a
    // finite byte array. The program name comes first in the list, as in argv.
    run.status = RunCli({"navarune-cli", "write", savePath(), source}, *in, out, err);
    err.flush();
    QCOMPARE(run.status, 2);
    // The expected text is built from MaximumWriteInputSize, so the test follows the limit if it
    // changes.
    QVERIFY2(run.err.contains(QStringLiteral("larger than %1 bytes").arg(MaximumWriteInputSize)),
             qPrintable(run.err));
    QCOMPARE(ReadFileBytes(savePath()), SaveImageBuilder().image());
}

void TestCliInputAndBackups::doubleDashBeforeTheFile() {
    QVERIFY(WriteFileBytes(jsonPath(), R"({"SaveData": {"Money": 31}})"));
    const CliRun run = RunWithBytes({"write", "--", savePath(), jsonPath()});
    // The error text is compared before the status, so that a failure shows the command's own
    // message and not just a number.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(money(), 31);
    QCOMPARE(RunWithBytes({"dump", "--", savePath()}).status, 0);
}

// A second write while the first is between its read and its commit waits, and is refused: the
// first one's edit stays, and the second says why with exit status 1.
void TestCliInputAndBackups::secondWriterRefusedWhileTheFirstWrites() {
    std::optional<CliRun> second;
    const AtomicFileFault during([&](AtomicFile::Step step, const QString& path) {
        // Sync comes before the rename, so the first write is still unfinished here. The path
        // check leaves out steps for other files, and the check on second keeps a later sync of
        // the save from starting another run.
        if (step == AtomicFile::Step::Sync && path == savePath() && !second)
            second = RunWithBytes({"write", savePath()}, R"({"SaveData": {"Fame": 2}})");
        // An empty string lets the step go on; returning text would make it fail, as
        // commitFailureKeepsFileAndBackups does.
        return QString();
    });
    const CliRun first = RunWithBytes({"write", savePath()}, R"({"SaveData": {"Money": 1}})");
    QCOMPARE(first.status, 0);
    QVERIFY(second.has_value());
    QCOMPARE(second->status, 1);
    QVERIFY2(second->err.contains("another write to this file is in progress"),
             qPrintable(second->err));
    const ReadResult read = ReadSaveData(savePath());
    QCOMPARE(read.data.Money, 1);
    QCOMPARE(read.data.Fame, DecodeSaveImage(SaveImageBuilder().image()).data.Fame);
    // Guards the check above: if the builder's own Fame were 2, an edit by the refused writer
    // could not be told from the untouched value.
    QVERIFY(read.data.Fame != 2);
    // The one backup belongs to the first write; the refused one must not add its own.
    QCOMPARE(ListBackups(savePath()).size(), 1);
}

// The game saves while the write's new file is ready but not yet renamed: the last check
// sees it, the game's save stays, the write says so (exit 1) and leaves no backup.
void TestCliInputAndBackups::gameSaveLandingBeforeTheRenameIsKept() {
    const QByteArray game = SaveImageBuilder().i32(153, 123456);
    const AtomicFileFault landing([&](AtomicFile::Step step, const QString& path) {
        // Writes straight over the save from inside the commit, standing in for the game, which
        // takes no part in the command's own locking.
        if (step == AtomicFile::Step::Sync && path == savePath()) WriteFileBytes(savePath(), game);
        return QString();
    });
    const CliRun run = RunWithBytes({"write", savePath()}, R"({"SaveData": {"Money": 9}})");
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("the file has changed since it was read"), qPrintable(run.err));
    QCOMPARE(ReadFileBytes(savePath()), game);
    QVERIFY(ListBackups(savePath()).isEmpty());
    // Stricter than the empty list above: the folder made for the backup has to be gone as well,
    // not merely empty.
    QVERIFY(!QFileInfo::exists(BackupFolderPath(savePath())));
}

void TestCliInputAndBackups::commitFailureKeepsFileAndBackups() {
    for (int i = 0; i < 3; ++i)
        QCOMPARE(RunWithBytes({"write", savePath()}, QByteArray(R"({"SaveData": {"Money": )") +
                                                         QByteArray::number(i) + "}}")
                     .status,
                 0);
    const QStringList backups = ListBackups(savePath());
    const QByteArray before = ReadFileBytes(savePath());
    // The fault hits the writing of the save itself. Because of the path check, writes to other
    // paths, the backup's among them, go through, so the test covers a failure after a backup
    // could already exist.
    const AtomicFileFault fault([this](AtomicFile::Step step, const QString& path) {
        return step == AtomicFile::Step::Write && path == savePath()
                   ? QStringLiteral("No space left on device")
                   : QString();
    });
    const CliRun run = RunWithBytes({"write", savePath()}, R"({"SaveData": {"Money": 9}})");
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("navarune-cli: %1: writing failed; the file was left as it "
                                     "was (No space left on device)\n")
                          .arg(savePath()));
    QCOMPARE(ReadFileBytes(savePath()), before);
    // The same three paths as before: the failed write neither leaves a fourth backup nor costs an
    // old one.
    QCOMPARE(ListBackups(savePath()), backups);
}

void TestCliInputAndBackups::backupsListedNewestFirst() {
    for (int money : {1, 2, 3})
        QCOMPARE(RunWithBytes({"write", savePath()}, QByteArray(R"({"SaveData": {"Money": )") +
                                                         QByteArray::number(money) + "}}")
                     .status,
                 0);
    // The newest backup holds money 2, as the file did before the last write; make the file
    // hold those bytes again, so that the listing finds them the same.
    const QStringList oldestFirst = ListBackups(savePath());
    QCOMPARE(oldestFirst.size(), 3);
    // Oldest first, the three backups hold the built save, money 1 and money 2, so index 1 is the
    // copy with money 1. It is the middle entry in either order, which is why SameAsFile is
    // expected at i == 1 below.
    QVERIFY(WriteFileBytes(savePath(), ReadFileBytes(oldestFirst[1])));

    const CliRun run = RunWithBytes({"backups", savePath()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QJsonArray list = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QCOMPARE(list.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject entry = list[i].toObject();
        // Turns the order round: entry 0 must be oldestFirst[2], the newest, and entry 2 must be
        // oldestFirst[0].
        const QString path = oldestFirst[2 - i];
        QCOMPARE(entry["Path"].toString(), path);
        QCOMPARE(entry["Size"].toInteger(), QFileInfo(path).size());
        QCOMPARE(entry["Time"].toString(),
                 BackupTime(path).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        QCOMPARE(entry["SameAsFile"].toBool(), i == 1);
    }
    QCOMPARE(RunWithBytes({"backups", dir_->filePath("none.cds")}).status, 1);
}

// Twenty backups from before: at the commit the write's own backup is the twenty-first, and
// once the command has its outcome the oldest is gone; restore prunes alike.
void TestCliInputAndBackups::oldestBackupPrunedAfterTheOutcome_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("write") << false;
    QTest::newRow("restore") << true;
}

void TestCliInputAndBackups::oldestBackupPrunedAfterTheOutcome() {
    QFETCH(bool, restore);
    const QDateTime before(QDate(2020, 1, 1), QTime(12, 0));
    // Times one second apart, from 12:00:00 on, give the backups a definite order, and a date in
    // 2020 puts them before the one the command makes. Each holds a different value, so no two are
    // alike.
    for (int i = 0; i < BackupsKept; ++i)
        QVERIFY(WriteNewBackup(savePath(), SaveImageBuilder().i32(153, i), before.addSecs(i)).ok());
    const QStringList old = ListBackups(savePath());
    std::optional<QStringList> atCommit;
    const AtomicFileFault committed([&](AtomicFile::Step step, const QString& path) {
        // Takes the list at the moment the save is committed, before the command has returned,
        // which is the only time the extra backup can be seen.
        if (step == AtomicFile::Step::Committed && path == savePath())
            atCommit = ListBackups(savePath());
        return QString();
    });
    const CliRun run = restore
                           ? RunWithBytes({"restore", savePath(), old.last()})
                           : RunWithBytes({"write", savePath()}, R"({"SaveData": {"Money": 9}})");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY(atCommit.has_value());
    QCOMPARE(atCommit->size(), BackupsKept + 1);
    QCOMPARE(atCommit->mid(0, BackupsKept), old);
    // mid(1) drops the first path, the oldest. The limit is met again, and the backup just made is
    // among those kept.
    QCOMPARE(ListBackups(savePath()), atCommit->mid(1));
    // The newest backup holds what the command replaced, which is the built save for write and
    // restore alike.
    QCOMPARE(ReadFileBytes(atCommit->last()), SaveImageBuilder().image());
}

void TestCliInputAndBackups::restoreWritesTheBackupBack() {
    QCOMPARE(RunWithBytes({"write", savePath()}, R"({"SaveData": {"Money": 5}})").status, 0);
    const QString backup = ListBackups(savePath()).first();
    // Read before the restore overwrites it, to be compared with the backup that the restore
    // itself makes.
    const QByteArray replaced = ReadFileBytes(savePath());
    const CliRun run = RunWithBytes({"restore", savePath(), backup});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(ReadFileBytes(savePath()), ReadFileBytes(backup));
    QCOMPARE(ReadFileBytes(savePath()), SaveImageBuilder().image());
    const QStringList backups = ListBackups(savePath());
    // One backup from the write and one from the restore, which first saves the file it is about
    // to replace. A restore can therefore itself be undone.
    QCOMPARE(backups.size(), 2);
    QCOMPARE(ReadFileBytes(backups.last()), replaced);
}

void TestCliInputAndBackups::restoreRefusals() {
    const QString notASave = dir_->filePath("short.bak");
    QVERIFY(WriteFileBytes(notASave, "short"));
    const CliRun refused = RunWithBytes({"restore", savePath(), notASave});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains("not a valid save"), qPrintable(refused.err));
    QCOMPARE(RunWithBytes({"restore", savePath(), dir_->filePath("none.bak")}).status, 1);
    // A missing argument is a usage error with status 2, while a backup that cannot be used gives
    // status 1.
    QCOMPARE(RunWithBytes({"restore", savePath()}).status, 2);
    QCOMPARE(ReadFileBytes(savePath()), SaveImageBuilder().image());
    // A refused restore must not leave a backup of the save either, since nothing was replaced.
    QVERIFY(ListBackups(savePath()).isEmpty());
}

void TestCliInputAndBackups::restoreMessageNamesTheFileItIsAbout_data() {
    QTest::addColumn<QString>("save");    // "" for the fixture's save
    QTest::addColumn<QString>("backup");  // a name in the test folder, or "" itself
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // %1 the save's path, %2 the backup's
    QTest::newRow("backup missing")
        << ""
        << "nosuch.bak" << 1 << "navarune-cli: %2: the file does not exist; nothing was restored\n";
    QTest::newRow("backup not a save")
        << ""
        << "short.bak" << 1
        << "navarune-cli: %2: the backup is not a valid save: the file is shorter than 146899 "
           "bytes; nothing was restored\n";
    QTest::newRow("backup a folder")
        << ""
        << "folder.bak" << 1 << "navarune-cli: %2: not a regular file; nothing was restored\n";
    // The backup in this row is a valid save, so the refusal can only be about the save's path,
    // which is a folder.
    QTest::newRow("save not a regular file")
        << "folder.bak"
        << "good.bak" << 1 << "navarune-cli: %1: not a regular file\n";
    QTest::newRow("backup empty")
        << ""
        << "" << 2
        << "navarune-cli: restore takes FILE and BACKUP, neither of them empty (try --help)\n";
}

// Each refusal names the file it is about, the save or the backup, with the true reason.
void TestCliInputAndBackups::restoreMessageNamesTheFileItIsAbout() {
    QFETCH(QString, save);
    QFETCH(QString, backup);
    QFETCH(int, status);
    QFETCH(QString, message);
    QVERIFY(WriteFileBytes(dir_->filePath("short.bak"), "short"));
    QVERIFY(QDir().mkdir(dir_->filePath("folder.bak")));
    QVERIFY(SaveImageBuilder().i32(153, 5).writeTo(dir_->filePath("good.bak")));
    const QString savePathGiven = save.isEmpty() ? savePath() : dir_->filePath(save);
    // An empty name is passed on as an empty argument, not joined to the folder, because the last
    // row tests an argument that is present but empty.
    const QString backupPath = backup.isEmpty() ? QString() : dir_->filePath(backup);
    const CliRun run = RunWithBytes({"restore", savePathGiven, backupPath});
    // replace is used and not arg, because arg fills the lowest-numbered marker left: in a message
    // holding just %2 it would put in the save's path. The last row has no marker and stays as it
    // is.
    QCOMPARE(run.err, message.replace("%1", savePathGiven).replace("%2", backupPath));
    QCOMPARE(run.status, status);
    QCOMPARE(ReadFileBytes(savePath()), SaveImageBuilder().image());
    QVERIFY(ListBackups(savePath()).isEmpty());
}

// The moment a backup is most needed: the save was removed, its backup folder is still there.
void TestCliInputAndBackups::backupsAndRestoreWhenTheSaveIsGone() {
    QCOMPARE(RunWithBytes({"write", savePath()}, R"({"SaveData": {"Money": 5}})").status, 0);
    const QString backup = ListBackups(savePath()).first();
    QVERIFY(QFile::remove(savePath()));

    const CliRun listed = RunWithBytes({"backups", savePath()});
    QCOMPARE(listed.err, QString());
    QCOMPARE(listed.status, 0);
    const QJsonArray list = QJsonDocument::fromJson(listed.out.toUtf8()).array();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].toObject()["Path"].toString(), backup);
    // With no save to compare with, the entry must say false and the command must still succeed.
    QCOMPARE(list[0].toObject()["SameAsFile"].toBool(), false);

    const CliRun restored = RunWithBytes({"restore", savePath(), backup});
    QCOMPARE(restored.err, QString());
    QCOMPARE(restored.status, 0);
    QCOMPARE(ReadFileBytes(savePath()), SaveImageBuilder().image());
    // No second backup appears, because there was no file for the restore to replace.
    QCOMPARE(ListBackups(savePath()), QStringList{backup});

    // With neither the save nor its backup folder there, both say so.
    const QString none = dir_->filePath("none.cds");
    const CliRun nothing = RunWithBytes({"backups", none});
    QCOMPARE(nothing.status, 1);
    QCOMPARE(nothing.err, QStringLiteral("navarune-cli: %1: the file does not exist, and it has "
                                         "no backup folder\n")
                              .arg(none));
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCliInputAndBackups)
#include "tst_cli_input_and_backups.moc"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

// Backups beside the save: each write first keeps the bytes it replaces, the newest twenty are
// kept, and a write whose backup cannot be made writes nothing.

namespace {

QDateTime LocalTime(int year, int month, int day, int hour, int minute, int second, int ms) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

QStringList FileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) names.append(QFileInfo(path).fileName());
    return names;
}

// The backup folder's names: the backups' and, after them, that of the writes' lock file.
QStringList WithWriteLock(QStringList names) {
    names.append(QStringLiteral("SAVEDATA.CDS.lock"));
    return names;
}

}  // namespace

class TestSaveBackup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writeKeepsTheBytesItReplaces();
    void newestTwentyAreKept();
    void backupRefusedWritesNothing_data();
    void backupRefusedWritesNothing();
    void namesFollowTheClock();
    void namesStayInOrderWithinOneMillisecond();
    void namesStayInOrderWhenTheClockGoesBack();
    void farFutureNameDoesNotDisplaceBackups();
    void pruningLeavesOtherFilesAlone();
    void writeLeavesThePruningToItsCaller();
    void failedWritePrunesNothing();
    void pruningWaitsForAnotherWrite();
    void killedCopiesGoWithThePruning();

private:
    QString savePath() const { return dir_->filePath(QStringLiteral("SAVEDATA.CDS")); }
    QString backupFolder() const { return dir_->filePath(QStringLiteral("SAVEDATA.CDS.backup")); }
    // Reads the save, sets the money and writes it back; then prunes, as every caller does once
    // it has told the outcome.
    SaveResult writeMoney(qint32 money, bool prune = true) {
        ReadResult read = ReadSaveData(savePath());
        if (!read.ok()) return {read.status, read.detail};
        read.data.Money = money;
        const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
        if (prune) PruneAfterWrite(savePath(), written);
        return written;
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSaveBackup::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
}

void TestSaveBackup::writeKeepsTheBytesItReplaces() {
    const QByteArray before = ReadFileBytes(savePath());
    QVERIFY(writeMoney(123456).ok());
    QCOMPARE(BackupFolderPath(savePath()), backupFolder());
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), 1);
    QCOMPARE(QFileInfo(backups[0]).absolutePath(), QFileInfo(backupFolder()).absoluteFilePath());
    static const QRegularExpression name(
        QStringLiteral("^SAVEDATA\\.CDS\\.\\d{8}-\\d{6}-\\d{3}\\.bak$"));
    QVERIFY2(name.match(QFileInfo(backups[0]).fileName()).hasMatch(), qPrintable(backups[0]));
    QCOMPARE(ReadFileBytes(backups[0]), before);
    QVERIFY(ReadFileBytes(savePath()) != before);
    // Only the backup itself and the lock: the temporary file of its atomic write is gone.
    QCOMPARE(QDir(backupFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             WithWriteLock(FileNames(backups)));
}

// Write n stores money n, so the backup of write n holds money n - 1 and that of write 1 the
// original file. After 21 writes the original's backup is the one removed.
void TestSaveBackup::newestTwentyAreKept() {
    const QByteArray original = ReadFileBytes(savePath());
    QVERIFY(DecodeSaveImage(original).data.Money > 21);
    for (int n = 1; n <= 21; ++n) QVERIFY(writeMoney(n).ok());
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(BackupsKept, 20);
    QCOMPARE(backups.size(), 20);
    QCOMPARE(QDir(backupFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             WithWriteLock(FileNames(backups)));
    for (int i = 0; i < backups.size(); ++i)
        QCOMPARE(DecodeSaveImage(ReadFileBytes(backups[i])).data.Money, i + 1);  // oldest first
    QCOMPARE(ReadSaveData(savePath()).data.Money, 21);
}

void TestSaveBackup::backupRefusedWritesNothing_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a file in the folder's place") << "file";
    QTest::newRow("a folder that cannot be written") << "read-only folder";
}

void TestSaveBackup::backupRefusedWritesNothing() {
    QFETCH(QString, obstacle);
    if (obstacle == "file") QVERIFY(WriteFileBytes(backupFolder(), "not a folder"));
    if (obstacle == "read-only folder") {
        QVERIFY(QDir().mkdir(backupFolder()));
        QVERIFY(
            QFile::setPermissions(backupFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(backupFolder() + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(backupFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
            QSKIP("this user writes into folders without write permission");
        }
    }
    const QByteArray before = ReadFileBytes(savePath());
    const QStringList entries =
        QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    ReadResult read = ReadSaveData(savePath());
    QVERIFY(read.ok());
    read.data.Money = 99;
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(written.status, SaveStatus::BackupFailed);
    QVERIFY2(written.message().contains(QStringLiteral("backup")), qPrintable(written.message()));
    QVERIFY2(written.message().contains(backupFolder()), qPrintable(written.message()));
    QCOMPARE(ReadFileBytes(savePath()), before);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             entries);
    QFile::setPermissions(backupFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestSaveBackup::namesFollowTheClock() {
    QString path;
    QVERIFY(MakeBackup(savePath(), "one", LocalTime(2026, 12, 21, 9, 30, 12, 123), &path).ok());
    QCOMPARE(path, backupFolder() + QStringLiteral("/SAVEDATA.CDS.20261221-093012-123.bak"));
    QCOMPARE(ReadFileBytes(path), QByteArray("one"));
    // A save of another name has its own folder and names.
    const QString other = dir_->filePath(QStringLiteral("slot2.cds"));
    QVERIFY(MakeBackup(other, "two", LocalTime(2027, 1, 2, 23, 59, 59, 7), &path).ok());
    QCOMPARE(path,
             dir_->filePath(QStringLiteral("slot2.cds.backup/slot2.cds.20270102-235959-007.bak")));
    QCOMPARE(ListBackups(savePath()).size(), 1);
}

void TestSaveBackup::namesStayInOrderWithinOneMillisecond() {
    const QDateTime now = LocalTime(2026, 12, 21, 9, 30, 12, 999);
    for (const char* bytes : {"a", "b", "c"}) QVERIFY(MakeBackup(savePath(), bytes, now).ok());
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(FileNames(backups), (QStringList{"SAVEDATA.CDS.20261221-093012-999.bak",
                                              "SAVEDATA.CDS.20261221-093013-000.bak",
                                              "SAVEDATA.CDS.20261221-093013-001.bak"}));
    QCOMPARE(ReadFileBytes(backups[2]), QByteArray("c"));
}

// A clock set back (or the hour repeated at the end of daylight-saving time) names the new
// backup by the clock; the backups named later than it are neither counted nor pruned, so the
// new one is never the one removed, with 20 present or not.
void TestSaveBackup::namesStayInOrderWhenTheClockGoesBack() {
    const QDateTime late = LocalTime(2026, 12, 21, 10, 0, 0, 0);
    for (int i = 0; i < BackupsKept; ++i)
        QVERIFY(MakeBackup(savePath(), "late" + QByteArray::number(i), late.addSecs(i)).ok());
    QString path;
    QVERIFY(MakeBackup(savePath(), "early", LocalTime(2026, 12, 21, 9, 0, 0, 0), &path).ok());
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), BackupsKept + 1);
    QCOMPARE(FileNames(backups).first(), QStringLiteral("SAVEDATA.CDS.20261221-090000-000.bak"));
    QCOMPARE(backups.first(), path);
    QCOMPARE(ReadFileBytes(path), QByteArray("early"));
    QCOMPARE(ReadFileBytes(backups.last()), "late" + QByteArray::number(BackupsKept - 1));
}

// A stray name far in the future neither makes the new backups sort first nor gets them
// pruned: the newest real backups stay, the stray too.
void TestSaveBackup::farFutureNameDoesNotDisplaceBackups() {
    QVERIFY(QDir().mkdir(backupFolder()));
    const QString stray =
        QDir(backupFolder()).filePath(QStringLiteral("SAVEDATA.CDS.99991231-235959-999.bak"));
    QVERIFY(WriteFileBytes(stray, "stray"));
    const QDateTime start = LocalTime(2026, 1, 1, 0, 0, 0, 0);
    QStringList made;
    for (int i = 0; i < BackupsKept + 5; ++i) {
        QString path;
        QVERIFY(MakeBackup(savePath(), QByteArray::number(i), start.addSecs(i), &path).ok());
        QVERIFY2(QFile::exists(path), qPrintable(path));
        made.append(path);
    }
    QCOMPARE(ReadFileBytes(stray), QByteArray("stray"));
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), BackupsKept + 1);
    QCOMPARE(backups.last(), stray);
    QCOMPARE(backups.mid(0, BackupsKept), made.mid(5));
    QCOMPARE(ReadFileBytes(made.last()), QByteArray::number(BackupsKept + 4));
}

void TestSaveBackup::pruningLeavesOtherFilesAlone() {
    QVERIFY(QDir().mkdir(backupFolder()));
    const QStringList others{"notes.txt",
                             "OTHER.CDS.20200101-000000-000.bak",
                             "SAVEDATA.CDS.20200101-000000-000.bak.old",
                             "SAVEDATA.CDS.20200101-000000-000.bak.Ab12Cd",
                             "SAVEDATA.CDS.20201399-000000-000.bak",  // no such date
                             "SAVEDATA.CDS.2020-01-01.bak"};
    for (const QString& name : others)
        QVERIFY(WriteFileBytes(QDir(backupFolder()).filePath(name), "keep"));
    const QDateTime start = LocalTime(2026, 1, 1, 0, 0, 0, 0);
    for (int i = 0; i < BackupsKept + 5; ++i)
        QVERIFY(MakeBackup(savePath(), QByteArray::number(i), start.addSecs(i)).ok());

    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), BackupsKept);
    QCOMPARE(ReadFileBytes(backups.first()), QByteArray::number(5));
    QCOMPARE(ReadFileBytes(backups.last()), QByteArray::number(BackupsKept + 4));
    for (const QString& name : others)
        QVERIFY2(QFile::exists(QDir(backupFolder()).filePath(name)), qPrintable(name));
}

// The write itself keeps every backup: the twenty-first stays until its caller prunes, which
// then removes the oldest, the backup the write made being the newest counted.
void TestSaveBackup::writeLeavesThePruningToItsCaller() {
    for (int n = 1; n <= BackupsKept; ++n) QVERIFY(writeMoney(n).ok());
    const QStringList twenty = ListBackups(savePath());
    QCOMPARE(twenty.size(), BackupsKept);
    const SaveResult written = writeMoney(99, false);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    const QStringList all = ListBackups(savePath());
    QCOMPARE(all.size(), BackupsKept + 1);
    QCOMPARE(all.mid(0, BackupsKept), twenty);
    QCOMPARE(written.backup, all.last());
    QCOMPARE(DecodeSaveImage(ReadFileBytes(written.backup)).data.Money, BackupsKept);

    PruneAfterWrite(savePath(), written);
    QCOMPARE(ListBackups(savePath()), all.mid(1));
    PruneAfterWrite(savePath(), written);  // once more: nothing beyond the twenty is left
    QCOMPARE(ListBackups(savePath()), all.mid(1));
}

// A write refused at its commit made no backup that stays, and its result prunes nothing, even
// with more than twenty backups there.
void TestSaveBackup::failedWritePrunesNothing() {
    for (int n = 1; n <= BackupsKept + 1; ++n) QVERIFY(writeMoney(n, false).ok());
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), BackupsKept + 1);
    const AtomicFileFault fault([this](AtomicFile::Step step, const QString& path) {
        return step == AtomicFile::Step::Commit && path == savePath()
                   ? QStringLiteral("Read-only file system")
                   : QString();
    });
    SaveResult failed = writeMoney(5, false);
    QCOMPARE(failed.status, SaveStatus::CommitFailed);
    QVERIFY(failed.backup.isEmpty());
    failed.backup = backups.last();  // told a backup all the same, a failure still prunes none
    PruneAfterWrite(savePath(), failed);
    QCOMPARE(ListBackups(savePath()), backups);
}

// The pruning takes the write's lock: while another write of the program holds it, the backups
// are left as they are (that write's own pruning makes up for it), and once it has let go the
// same pruning goes through.
void TestSaveBackup::pruningWaitsForAnotherWrite() {
    for (int n = 1; n <= BackupsKept; ++n) QVERIFY(writeMoney(n).ok());
    const SaveResult written = writeMoney(99, false);
    QVERIFY(written.ok());
    const QStringList all = ListBackups(savePath());
    QCOMPARE(all.size(), BackupsKept + 1);
    {
        FileLock other(WriteLockPath(savePath()));
        QCOMPARE(other.lock(0), FileLock::Result::Locked);
        PruneAfterWrite(savePath(), written);
        QCOMPARE(ListBackups(savePath()), all);
    }
    PruneAfterWrite(savePath(), written);
    QCOMPARE(ListBackups(savePath()), all.mid(1));
    QVERIFY(!QFile::exists(savePath() + QStringLiteral(".lock")));
}

// What a killed backup copy left in the backup folder (its atomic write's temporary file) goes
// with the pruning that follows the next write, where nobody waits for it; a name that only
// looks like one stays.
void TestSaveBackup::killedCopiesGoWithThePruning() {
    QVERIFY(QDir().mkdir(backupFolder()));
    const QDir folder(backupFolder());
    const QString killed = QStringLiteral("SAVEDATA.CDS.20200101-000000-000.bak.navarune-a1B2c3");
    const QStringList kept{"SAVEDATA.CDS.20200101-000000-000.bak.navarune-abc",
                           "OTHER.CDS.20200101-000000-000.bak.navarune-a1B2c3",
                           "SAVEDATA.CDS.20201399-000000-000.bak.navarune-a1B2c3"};
    for (const QString& name : kept + QStringList{killed})
        QVERIFY(WriteFileBytes(folder.filePath(name), "x"));
    const SaveResult written = writeMoney(5, false);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QVERIFY(QFile::exists(folder.filePath(killed)));
    PruneAfterWrite(savePath(), written);
    QVERIFY(!QFile::exists(folder.filePath(killed)));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(folder.filePath(name)), qPrintable(name));
}

QTEST_APPLESS_MAIN(TestSaveBackup)
#include "tst_save_backup.moc"

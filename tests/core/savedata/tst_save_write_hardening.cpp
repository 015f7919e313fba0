#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveFile.h"
#include "support/PosixFiles.h"
#include "support/SaveImageBuilder.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

// The write sequence against what else may happen to the save and the names beside it: the game
// saving in the last moment before the commit, whatever takes the lock file's name, a lock left
// by a writer of another user, the permissions of the save and its backups, a save that is gone
// when its backup is restored, temporary files of killed writers and a save reached by a link.

class TestSaveWriteHardening : public QObject {
    Q_OBJECT

private slots:
    void init();
    void gameSaveRenamedOverAtTheCommitIsKept();
    void gameSaveWrittenInPlaceAtTheCommitIsKept();
    void lockNameTakenByAnotherThing_data();
    void lockNameTakenByAnotherThing();
    void emptyLockLeftBehindIsTakenOver_data();
    void emptyLockLeftBehindIsTakenOver();
    void permissionsKeptBySaveAndBackups_data();
    void permissionsKeptBySaveAndBackups();
    void backupFolderNarrowedToTheSave();
    void restoreMakesAGoneSaveAgain();
    void restoreOfAGoneSaveKeepsAFileMadeMeanwhile();
    void staleTemporaryFilesRemovedOnTheNextWrite();
    void backupsOfALinkedSaveAreBesideItsTarget();
    void nameEndingInALoneLeadByteIsNotCutByAnEdit();

private:
    QString savePath() const { return dir_->filePath(QStringLiteral("SAVEDATA.CDS")); }
    // The lock of the save's writes, in its backup folder, which is made for it.
    QString lockPath() const {
        QDir().mkdir(BackupFolderPath(savePath()));
        return WriteLockPath(savePath());
    }
    QStringList entries() const {
        return QDir(dir_->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    SaveResult writeMoney(qint32 money) {
        ReadResult read = ReadSaveData(savePath());
        read.data.Money = money;
        return WriteSaveDataIfUnchanged(savePath(), read.data, read.options, read.image);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray original_;
};

namespace {

// Another valid save, as the game would write it (money at 153 differs).
QByteArray GameSave(int money) { return SaveImageBuilder().fleet({0, 3}).i32(153, money); }

quint32 ModeOf(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0xFFFF;
    return quint32(info.st_mode & 0777);
#else
    Q_UNUSED(path);
    return 0;
#endif
}

}  // namespace

void TestSaveWriteHardening::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    original_ = SaveImageBuilder().fleet({0, 3});
    QVERIFY(WriteFileBytes(savePath(), original_));
}

// The game renames its new save over the file after every check of the write and just before
// its commit: the commit sees it, the game's save stays, and the write is refused as changed.
void TestSaveWriteHardening::gameSaveRenamedOverAtTheCommitIsKept() {
    QVERIFY(writeMoney(1).ok());
    const QStringList backups = ListBackups(savePath());
    const QByteArray game = GameSave(777);
    const QString gameTemporary = dir_->filePath(QStringLiteral("game.tmp"));
    bool landed = false;
    SaveResult written;
    {
        const AtomicFileFault landing([&](AtomicFile::Step step, const QString& path) {
            if (step == AtomicFile::Step::Commit && path == savePath() && !landed) {
                landed = WriteFileBytes(gameTemporary, game) && QFile::remove(savePath()) &&
                         QFile::rename(gameTemporary, savePath());
            }
            return QString();
        });
        written = writeMoney(5);
    }
    QVERIFY(landed);
    QCOMPARE(written.status, SaveStatus::ChangedOnDisk);
    QCOMPARE(ReadFileBytes(savePath()), game);
    QCOMPARE(ListBackups(savePath()), backups);
    QCOMPARE(entries(), QStringList({"SAVEDATA.CDS", "SAVEDATA.CDS.backup"}));
}

// The same for a game that writes into the file where it is.
void TestSaveWriteHardening::gameSaveWrittenInPlaceAtTheCommitIsKept() {
    const QByteArray game = GameSave(778);
    bool landed = false;
    SaveResult written;
    {
        const AtomicFileFault landing([&](AtomicFile::Step step, const QString& path) {
            if (step == AtomicFile::Step::Commit && path == savePath() && !landed) {
                QFile file(savePath());
                landed = file.open(QIODevice::ReadWrite) && file.write(game) == game.size();
            }
            return QString();
        });
        written = writeMoney(5);
    }
    QVERIFY(landed);
    QCOMPARE(written.status, SaveStatus::ChangedOnDisk);
    QCOMPARE(ReadFileBytes(savePath()), game);
    QVERIFY(ListBackups(savePath()).isEmpty());
}

void TestSaveWriteHardening::lockNameTakenByAnotherThing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("symbolic link to a missing path") << "link"
                                                     << "a symbolic link";
    QTest::newRow("symbolic link to a file elsewhere") << "link to file"
                                                       << "a symbolic link";
    QTest::newRow("regular file with content") << "file"
                                               << "a file with content";
    QTest::newRow("named pipe") << "fifo"
                                << "a named pipe";
    QTest::newRow("folder") << "folder"
                            << "a folder";
}

// Whatever is not a lock file of this program is neither followed, nor taken over, nor removed:
// the write is refused with its name, and nothing is made anywhere.
void TestSaveWriteHardening::lockNameTakenByAnotherThing() {
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString outside = elsewhere.filePath(QStringLiteral("nologin"));
    QByteArray outsideBytes;
    if (kind == "link") {
        if (!MakeSymbolicLink(outside, lockPath())) QSKIP("no symbolic links here");
    } else if (kind == "link to file") {
        outsideBytes = "keep me\n";
        QVERIFY(WriteFileBytes(outside, outsideBytes));
        if (!MakeSymbolicLink(outside, lockPath())) QSKIP("no symbolic links here");
    } else if (kind == "file") {
        QVERIFY(WriteFileBytes(lockPath(), "notes\n"));
    } else if (kind == "fifo") {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath()).constData(), 0644), 0);
#else
        QSKIP("Windows has no named pipes in a folder");
#endif
    } else {
        QVERIFY(QDir().mkdir(lockPath()));
    }
    const QStringList before = entries();

    const SaveResult written = writeMoney(5);
    QCOMPARE(written.status, SaveStatus::CommitFailed);
    QVERIFY2(written.message().contains(named), qPrintable(written.message()));
    QVERIFY2(written.message().contains(QStringLiteral("not a lock file")),
             qPrintable(written.message()));
    QCOMPARE(ReadFileBytes(savePath()), original_);
    QCOMPARE(entries(), before);
    QVERIFY(ListBackups(savePath()).isEmpty());
    const QFileInfo lock(lockPath());
    QCOMPARE(lock.isSymLink(), kind.startsWith("link"));
    if (kind == "link") QVERIFY(!QFileInfo::exists(outside));
    if (kind == "link to file") QCOMPARE(ReadFileBytes(outside), outsideBytes);
    if (kind == "file") QCOMPARE(ReadFileBytes(lockPath()), QByteArray("notes\n"));
    if (kind == "folder") QVERIFY(lock.isDir());
}

void TestSaveWriteHardening::emptyLockLeftBehindIsTakenOver_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("left as made") << 0644;
    QTest::newRow("readable by its owner only") << 0600;
    QTest::newRow("no permissions at all") << 0000;
}

// An empty lock file, as every write leaves it, serves the next one whatever its permissions (a
// lock needs only reading, and one that cannot be read is replaced), and stays for the next.
void TestSaveWriteHardening::emptyLockLeftBehindIsTakenOver() {
    QFETCH(int, mode);
    QVERIFY(WriteFileBytes(lockPath(), {}));
#ifdef Q_OS_UNIX
    QVERIFY(QFile::setPermissions(lockPath(), QFileDevice::Permissions{}));
    QCOMPARE(::chmod(QFile::encodeName(lockPath()).constData(), mode_t(mode)), 0);
#else
    // Windows has only the read-only attribute of the permissions.
    if (!(mode & 0200)) QVERIFY(QFile::setPermissions(lockPath(), QFileDevice::ReadOwner));
#endif
    const SaveResult written = writeMoney(5);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QCOMPARE(ReadSaveData(savePath()).data.Money, 5);
    QCOMPARE(entries(), QStringList({"SAVEDATA.CDS", "SAVEDATA.CDS.backup"}));
    QCOMPARE(ReadFileBytes(lockPath()), QByteArray());
    QVERIFY(writeMoney(6).ok());
}

void TestSaveWriteHardening::permissionsKeptBySaveAndBackups_data() {
    QTest::addColumn<int>("saveMode");
    QTest::addColumn<int>("backupMode");
    QTest::addColumn<int>("folderMode");
    QTest::newRow("private") << 0600 << 0600 << 0700;
    QTest::newRow("group may read") << 0640 << 0640 << 0750;
    QTest::newRow("all may read") << 0644 << 0644 << 0755;
    QTest::newRow("group may write") << 0660 << 0660 << 0770;
}

// The new save has the old one's permissions, and no backup (nor the backup folder) is more
// readable than the save.
void TestSaveWriteHardening::permissionsKeptBySaveAndBackups() {
    QFETCH(int, saveMode);
    QFETCH(int, backupMode);
    QFETCH(int, folderMode);
#ifndef Q_OS_UNIX
    Q_UNUSED(saveMode);
    Q_UNUSED(backupMode);
    Q_UNUSED(folderMode);
    QSKIP(
        "Windows has no permission bits (a file's security descriptor, kept by the replace, "
        "stands for them)");
#else
    const mode_t umask = ::umask(0);
    ::umask(umask);
    QCOMPARE(::chmod(QFile::encodeName(savePath()).constData(), mode_t(saveMode)), 0);
    QVERIFY(writeMoney(5).ok());
    QVERIFY(writeMoney(6).ok());
    QCOMPARE(ModeOf(savePath()), quint32(saveMode));
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), 2);
    for (const QString& backup : backups) QCOMPARE(ModeOf(backup), quint32(backupMode));
    // A folder made anew is never more open than the umask lets it be.
    QCOMPARE(ModeOf(BackupFolderPath(savePath())), (quint32(folderMode) & ~quint32(umask)) | 0700);
#endif
}

// A folder made more open by an earlier version is narrowed to what the save allows.
void TestSaveWriteHardening::backupFolderNarrowedToTheSave() {
#ifdef Q_OS_UNIX
    QVERIFY(QDir().mkdir(BackupFolderPath(savePath())));
    QCOMPARE(::chmod(QFile::encodeName(BackupFolderPath(savePath())).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(savePath()).constData(), 0600), 0);
#else
    QSKIP("Windows has no permission bits to narrow");
#endif
    QVERIFY(writeMoney(5).ok());
    QCOMPARE(ModeOf(BackupFolderPath(savePath())), quint32(0700));
    QCOMPARE(ModeOf(ListBackups(savePath()).first()), quint32(0600));
}

// The save was removed: its backup makes it again, with the backup's permissions, and there is
// nothing to back up first.
void TestSaveWriteHardening::restoreMakesAGoneSaveAgain() {
#ifdef Q_OS_UNIX
    QCOMPARE(::chmod(QFile::encodeName(savePath()).constData(), 0640), 0);
#endif
    QVERIFY(writeMoney(5).ok());
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), 1);
    QVERIFY(QFile::remove(savePath()));
    QCOMPARE(ListBackups(savePath()), backups);
    const SaveResult restored = RestoreSaveBackup(savePath(), backups.first());
    QVERIFY2(restored.ok(), qPrintable(restored.message()));
    QCOMPARE(ReadFileBytes(savePath()), original_);
    QCOMPARE(ListBackups(savePath()), backups);
#ifdef Q_OS_UNIX
    QCOMPARE(ModeOf(savePath()), quint32(0640));
#endif
    QCOMPARE(entries(), QStringList({"SAVEDATA.CDS", "SAVEDATA.CDS.backup"}));
}

// A save the game makes while the restore runs is kept.
void TestSaveWriteHardening::restoreOfAGoneSaveKeepsAFileMadeMeanwhile() {
    QVERIFY(writeMoney(5).ok());
    const QString backup = ListBackups(savePath()).first();
    QVERIFY(QFile::remove(savePath()));
    const QByteArray game = GameSave(779);
    SaveResult restored;
    {
        const AtomicFileFault landing([&](AtomicFile::Step step, const QString& path) {
            if (step == AtomicFile::Step::Commit && path == savePath()) WriteFileBytes(path, game);
            return QString();
        });
        restored = RestoreSaveBackup(savePath(), backup);
    }
    QCOMPARE(restored.status, SaveStatus::ChangedOnDisk);
    QCOMPARE(ReadFileBytes(savePath()), game);
    QCOMPARE(ListBackups(savePath()), QStringList{backup});
}

// A killed writer's temporary file goes with the next write; a file of any other name stays.
void TestSaveWriteHardening::staleTemporaryFilesRemovedOnTheNextWrite() {
    const QStringList stale{"SAVEDATA.CDS.navarune-a1B2c3", "SAVEDATA.CDS.navarune-ZZZZZZ"};
    const QStringList kept{"SAVEDATA.CDS.navarune-abc", "SAVEDATA.CDS.a1B2c3",
                           "SAVEDATA.CDS.navarune-a1B2c3.old", "SAVEDATA.CDS.copy"};
    for (const QString& name : stale + kept) QVERIFY(WriteFileBytes(dir_->filePath(name), "x"));
    QVERIFY(QDir().mkdir(dir_->filePath("SAVEDATA.CDS.navarune-folder")));
    QVERIFY(writeMoney(5).ok());
    QStringList expected =
        kept + QStringList{"SAVEDATA.CDS", "SAVEDATA.CDS.backup", "SAVEDATA.CDS.navarune-folder"};
    expected.sort();
    QCOMPARE(entries(), expected);
}

// Written through a link, the backups are those of the file the link names, beside it.
void TestSaveWriteHardening::backupsOfALinkedSaveAreBesideItsTarget() {
    QTemporaryDir links;
    QVERIFY(links.isValid());
    const QString link = links.filePath(QStringLiteral("SAVE-LINK.CDS"));
    if (!MakeSymbolicLink(savePath(), link)) QSKIP("no symbolic links here");
    ReadResult read = ReadSaveData(link);
    read.data.Money = 9;
    QVERIFY(WriteSaveData(link, read.data, read.options).ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadSaveData(savePath()).data.Money, 9);
    QCOMPARE(BackupFolderPath(link), BackupFolderPath(savePath()));
    QCOMPARE(ListBackups(link).size(), 1);
    QCOMPARE(ListBackups(savePath()), ListBackups(link));
    QCOMPARE(ReadFileBytes(ListBackups(savePath()).first()), original_);
    QCOMPARE(QDir(links.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"SAVE-LINK.CDS"});
}

// A name whose last byte is the first of a two-byte character is written back whole; an edit
// of it is refused rather than dropping that byte.
void TestSaveWriteHardening::nameEndingInALoneLeadByteIsNotCutByAnEdit() {
    const QByteArray stored("Ana\x82", 4);
    QVERIFY(WriteFileBytes(savePath(), SaveImageBuilder().fleet({0, 3}).bytes(95, stored + '\0')));
    ReadResult read = ReadSaveData(savePath());
    read.data.Money = 1;
    QVERIFY(WriteSaveData(savePath(), read.data, read.options).ok());
    QCOMPARE(ReadFileBytes(savePath()).mid(95, 5), stored + '\0');
    read = ReadSaveData(savePath());
    read.data.FirstName += QStringLiteral("b");
    const SaveResult edited = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(edited.status, SaveStatus::NameNotEncodable);
    QCOMPARE(edited.detail, QStringLiteral("FirstName"));
}

QTEST_GUILESS_MAIN(TestSaveWriteHardening)
#include "tst_save_write_hardening.moc"

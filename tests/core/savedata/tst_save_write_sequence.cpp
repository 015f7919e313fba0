#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveDocument.h"
#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveImage.h"
#include "support/PosixFiles.h"
#include "support/SaveImageBuilder.h"

// The write sequence under faults injected at each step: what the file, the backups and the
// result are when the game saves in between, when another writer is under way and when a step
// of the new file fails.

class TestSaveWriteSequence : public QObject {
    Q_OBJECT

private slots:
    void init();
    void changeLandingBeforeCommitIsKept();
    void secondWriterIsRefused();
    void secondWriterDuringAWrite();
    void failedStepLeavesFileAndBackups_data();
    void failedStepLeavesFileAndBackups();
    void failedWritesKeepTheBackupHistory();
    void failedFirstWriteLeavesNoBackupFolder();
    void fullDiskReportedTruly_data();
    void fullDiskReportedTruly();
    void hardLinkedFileRefused();
    void backupIsTheOldFileItself();
    void writeCutOffBetweenLinkAndRename_data();
    void writeCutOffBetweenLinkAndRename();
    void otherNameBesideOwnLinkRefused();
    void flushesInOrder_data();
    void flushesInOrder();
    void staleTemporaryFileKeptUnlessKeptAlready_data();
    void staleTemporaryFileKeptUnlessKeptAlready();
    void unreadableStaleTemporaryFileLeftAlone_data();
    void unreadableStaleTemporaryFileLeftAlone();
    void ownerAndGroupKept();
    void fileFarLargerThanASaveIsNotRead();
    void loneSurrogateInNameRefused_data();
    void loneSurrogateInNameRefused();
    void restoreGivesTheBackupsBytes();
    void restoreRefusesWhatIsNoSave();
    void documentOverwritesChangedFileOnlyWithItsFleet();

private:
    QString savePath() const { return dir_->filePath(QStringLiteral("SAVEDATA.CDS")); }

    // The save as read, with the money set: the values a write stores.
    ReadResult withMoney(qint32 money) {
        ReadResult read = ReadSaveData(savePath());
        read.data.Money = money;
        return read;
    }

    void makeBackups(int count) {
        for (int i = 0; i < count; ++i) {
            const ReadResult read = withMoney(1000 + i);
            const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
            QVERIFY2(written.ok(), qPrintable(written.message()));
        }
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray original_;
};

namespace {

// A fault that fails one step of the new save file (not of its backup) with reason.
AtomicFileFault::Hook FailStep(AtomicFile::Step failing, const QString& savePath,
                               const QString& reason) {
    return [=](AtomicFile::Step step, const QString& path) {
        return step == failing && path == savePath ? reason : QString();
    };
}

// Whether the file system of the folder makes hard links at all, tried on a file of its own.
bool MakesHardLinks(const QString& folder) {
    const QString file = folder + QStringLiteral("/links.probe");
    const QString link = file + QStringLiteral(".link");
    const bool made = WriteFileBytes(file, "x") && MakeHardLink(file, link);
    QFile::remove(link);
    QFile::remove(file);
    return made;
}

}  // namespace

void TestSaveWriteSequence::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    original_ = SaveImageBuilder().fleet({0, 3});
    QVERIFY(WriteFileBytes(savePath(), original_));
}

// The game saves after the file was read and the new file synced, just before the rename: the
// last check sees it, the game's save stays, and no backup is left of the refused write.
void TestSaveWriteSequence::changeLandingBeforeCommitIsKept() {
    makeBackups(3);
    const QStringList backups = ListBackups(savePath());
    QByteArray game;
    int saves = 0;
    const ReadResult read = withMoney(5);
    const AtomicFileFault landing([&](AtomicFile::Step step, const QString& path) {
        if (step == AtomicFile::Step::Sync && path == savePath()) {
            game = SaveImageBuilder().fleet({0, 3}).i32(153, 777 + saves++);
            WriteFileBytes(savePath(), game);
        }
        return QString();
    });
    const SaveResult written =
        WriteSaveDataIfUnchanged(savePath(), read.data, read.options, read.image);
    QCOMPARE(written.status, SaveStatus::ChangedOnDisk);
    QCOMPARE(ReadFileBytes(savePath()), game);
    QCOMPARE(ListBackups(savePath()), backups);
    // Even a write that was not asked to compare keeps a save that lands during it.
    const SaveResult plain = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(plain.status, SaveStatus::ChangedOnDisk);
    QCOMPARE(ReadFileBytes(savePath()), game);
    QCOMPARE(ListBackups(savePath()), backups);
}

void TestSaveWriteSequence::secondWriterIsRefused() {
    QVERIFY(QDir().mkdir(BackupFolderPath(savePath())));
    FileLock other(WriteLockPath(savePath()));
    QCOMPARE(other.lock(0), FileLock::Result::Locked);
    const ReadResult read = withMoney(5);
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(written.status, SaveStatus::Locked);
    QVERIFY(written.message().contains(QStringLiteral("another write")));
    QCOMPARE(ReadFileBytes(savePath()), original_);
    QVERIFY(ListBackups(savePath()).isEmpty());

    other.unlock();
    QVERIFY(WriteSaveData(savePath(), read.data, read.options).ok());
    QCOMPARE(ReadSaveData(savePath()).data.Money, 5);
    QVERIFY(!QFile::exists(savePath() + QStringLiteral(".lock")));
}

// Two writers of this program at once: the second waits for the first, and is refused rather
// than writing over the first one's edit from the old bytes.
void TestSaveWriteSequence::secondWriterDuringAWrite() {
    const ReadResult first = withMoney(1);
    const ReadResult second = withMoney(2);
    std::optional<SaveResult> inner;
    const AtomicFileFault during([&](AtomicFile::Step step, const QString& path) {
        if (step == AtomicFile::Step::Sync && path == savePath() && !inner)
            inner = WriteSaveDataIfUnchanged(savePath(), second.data, second.options, second.image);
        return QString();
    });
    const SaveResult outer =
        WriteSaveDataIfUnchanged(savePath(), first.data, first.options, first.image);
    QVERIFY2(outer.ok(), qPrintable(outer.message()));
    QVERIFY(inner.has_value());
    QCOMPARE(inner->status, SaveStatus::Locked);
    QCOMPARE(ReadSaveData(savePath()).data.Money, 1);
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), 1);
    QCOMPARE(ReadFileBytes(backups.first()), original_);
}

void TestSaveWriteSequence::failedStepLeavesFileAndBackups_data() {
    QTest::addColumn<AtomicFile::Step>("step");
    QTest::addColumn<QString>("reason");
    QTest::newRow("temporary file cannot be made")
        << AtomicFile::Step::Open << QStringLiteral("Permission denied");
    QTest::newRow("disk full while writing")
        << AtomicFile::Step::Write << QStringLiteral("No space left on device");
    QTest::newRow("sync fails") << AtomicFile::Step::Sync << QStringLiteral("Input/output error");
    QTest::newRow("rename fails") << AtomicFile::Step::Commit
                                  << QStringLiteral("Read-only file system");
}

void TestSaveWriteSequence::failedStepLeavesFileAndBackups() {
    QFETCH(AtomicFile::Step, step);
    QFETCH(QString, reason);
    makeBackups(2);
    const QByteArray before = ReadFileBytes(savePath());
    const QStringList backups = ListBackups(savePath());
    const ReadResult read = withMoney(5);
    {
        const AtomicFileFault fault(FailStep(step, savePath(), reason));
        const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
        QCOMPARE(written.status, SaveStatus::CommitFailed);
        QCOMPARE(written.detail, reason);
        QVERIFY(written.message().contains(reason));
    }
    QCOMPARE(ReadFileBytes(savePath()), before);
    QCOMPARE(ListBackups(savePath()), backups);
    for (const QString& name : QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden))
        QCOMPARE(name, QStringLiteral("SAVEDATA.CDS"));
}

// Twenty backups, then writes that all fail at the commit: the history is what it was.
void TestSaveWriteSequence::failedWritesKeepTheBackupHistory() {
    makeBackups(BackupsKept);
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), BackupsKept);
    QList<QByteArray> contents;
    for (const QString& backup : backups) contents.append(ReadFileBytes(backup));
    const QByteArray before = ReadFileBytes(savePath());

    const AtomicFileFault fault(
        FailStep(AtomicFile::Step::Commit, savePath(), QStringLiteral("Read-only file system")));
    for (int i = 0; i < 25; ++i) {
        const ReadResult read = withMoney(i);
        QCOMPARE(WriteSaveData(savePath(), read.data, read.options).status,
                 SaveStatus::CommitFailed);
    }
    QCOMPARE(ListBackups(savePath()), backups);
    for (int i = 0; i < backups.size(); ++i) QCOMPARE(ReadFileBytes(backups[i]), contents[i]);
    QCOMPARE(ReadFileBytes(savePath()), before);
}

void TestSaveWriteSequence::failedFirstWriteLeavesNoBackupFolder() {
    const AtomicFileFault fault(
        FailStep(AtomicFile::Step::Write, savePath(), QStringLiteral("No space left on device")));
    const ReadResult read = withMoney(5);
    QCOMPARE(WriteSaveData(savePath(), read.data, read.options).status, SaveStatus::CommitFailed);
    QVERIFY(!QFileInfo::exists(BackupFolderPath(savePath())));
}

// No room for the new bytes (a quota, as a full disk would): the system's own reason, not
// "Unknown error", and nothing is left behind. A backup copied (the save has permission bits a
// backup does not get, as where links cannot be made) is the first to need room; a backup
// linked needs none, and the new file is then the first.
void TestSaveWriteSequence::fullDiskReportedTruly_data() {
    QTest::addColumn<QFileDevice::Permissions>("permissions");
    QTest::addColumn<SaveStatus>("status");
    constexpr QFileDevice::Permissions readWrite = QFileDevice::ReadOwner |
                                                   QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QTest::newRow("backup copied")
        << (readWrite | QFileDevice::ExeOwner) << SaveStatus::BackupFailed;
    QTest::newRow("backup linked") << readWrite << SaveStatus::CommitFailed;
}

void TestSaveWriteSequence::fullDiskReportedTruly() {
    QFETCH(QFileDevice::Permissions, permissions);
    QFETCH(SaveStatus, status);
    QVERIFY(QFile::setPermissions(savePath(), permissions));
    const ReadResult read = withMoney(5);
    SaveResult written;
    {
        const ScopedFileSizeLimit limit(64 * 1024);
        if (!limit.active()) QSKIP("no file size limit here");
        written = WriteSaveData(savePath(), read.data, read.options);
    }
    if (status == SaveStatus::CommitFailed && !MakesHardLinks(dir_->path()))
        QSKIP("the file system makes no hard links");
    QCOMPARE(written.status, status);
    QVERIFY2(written.message().contains(QStringLiteral("File too large")),
             qPrintable(written.message()));
    QVERIFY(!written.message().contains(QStringLiteral("Unknown error")));
    QCOMPARE(ReadFileBytes(savePath()), original_);
    QCOMPARE(OwnershipOf(savePath()).links, quint64(1));
    QVERIFY(!QFileInfo::exists(BackupFolderPath(savePath())));
    const QStringList left =
        QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList{QStringLiteral("SAVEDATA.CDS")});
}

// Replacing a file that has another name would leave that name with the old bytes.
void TestSaveWriteSequence::hardLinkedFileRefused() {
    const QString other = dir_->filePath(QStringLiteral("copy.cds"));
    if (!MakeHardLink(savePath(), other)) QSKIP("the file system makes no hard links");
    const ReadResult read = withMoney(5);
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(written.status, SaveStatus::HardLinked);
    QVERIFY(written.message().contains(QStringLiteral("hard link")));
    QCOMPARE(ReadFileBytes(savePath()), original_);
    QCOMPARE(ReadFileBytes(other), original_);
    QCOMPARE(OwnershipOf(savePath()).links, quint64(2));
    QVERIFY(ListBackups(savePath()).isEmpty());
}

namespace {

// Thrown from the seam to stop a write where it stands, as a crash would: nothing after that
// point runs, only what leaves with the process (the lock, the open temporary file) goes.
struct CutOff {};

}  // namespace

// Where the file system makes links, the backup is the old file under a second name: no bytes
// copied, and after the commit the backup is its only name.
void TestSaveWriteSequence::backupIsTheOldFileItself() {
#ifdef Q_OS_WIN
    QSKIP(
        "on Windows the write copies its backup: the file's owner and mode, which a link must "
        "keep, are not known there");
#endif
    if (!MakesHardLinks(dir_->path())) QSKIP("the file system makes no hard links");
    const FileOwnership before = OwnershipOf(savePath());
    const ReadResult read = withMoney(5);
    QVERIFY(WriteSaveData(savePath(), read.data, read.options).ok());
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), 1);
    const FileOwnership backup = OwnershipOf(backups.first());
    QVERIFY(backup.sameFileAs(before));
    QCOMPARE(backup.links, quint64(1));
    QCOMPARE(OwnershipOf(savePath()).links, quint64(1));
    QVERIFY(!OwnershipOf(savePath()).sameFileAs(before));
    QCOMPARE(ReadFileBytes(backups.first()), original_);
    QCOMPARE(ReadSaveData(savePath()).data.Money, 5);
}

void TestSaveWriteSequence::writeCutOffBetweenLinkAndRename_data() {
    QTest::addColumn<AtomicFile::Step>("step");
    QTest::newRow("before the temporary file") << AtomicFile::Step::Open;
    QTest::newRow("after the sync") << AtomicFile::Step::Sync;
    QTest::newRow("just before the rename") << AtomicFile::Step::Commit;
}

// A write stopped after its backup link and before its commit leaves the save with two names,
// one of them its own backup: the next write is not refused as for a second name, takes that
// link for its backup (which holds the bytes it replaces) and makes no second one.
void TestSaveWriteSequence::writeCutOffBetweenLinkAndRename() {
    QFETCH(AtomicFile::Step, step);
#ifdef Q_OS_WIN
    QSKIP(
        "on Windows the write copies its backup: the file's owner and mode, which a link must "
        "keep, are not known there");
#endif
    if (!MakesHardLinks(dir_->path())) QSKIP("the file system makes no hard links");
    makeBackups(2);
    const QByteArray before = ReadFileBytes(savePath());
    const QStringList backups = ListBackups(savePath());
    {
        const ReadResult read = withMoney(5);
        const AtomicFileFault crash([&](AtomicFile::Step at, const QString& path) {
            if (at == step && path == savePath()) throw CutOff();
            return QString();
        });
        bool cut = false;
        try {
            WriteSaveData(savePath(), read.data, read.options);
        } catch (const CutOff&) {
            cut = true;
        }
        QVERIFY(cut);
    }
    QCOMPARE(ReadFileBytes(savePath()), before);
    const QStringList left = ListBackups(savePath());
    QCOMPARE(OwnershipOf(savePath()).links, quint64(2));
    QCOMPARE(left.size(), backups.size() + 1);
    const QString link = left.last();
    QVERIFY(OwnershipOf(link).sameFileAs(OwnershipOf(savePath())));

    const ReadResult read = withMoney(6);
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QCOMPARE(ReadSaveData(savePath()).data.Money, 6);
    QCOMPARE(ListBackups(savePath()), left);
    QCOMPARE(ReadFileBytes(link), before);
    QCOMPARE(OwnershipOf(link).links, quint64(1));
    QCOMPARE(OwnershipOf(savePath()).links, quint64(1));
}

void TestSaveWriteSequence::flushesInOrder_data() {
    QTest::addColumn<bool>("changedLately");  // else the save changed long before the write
    QTest::addColumn<bool>("copied");         // the save has a permission bit a backup has not
    QTest::addColumn<bool>("cutOffBefore");   // a write cut off before its rename went before
    QTest::addColumn<QStringList>("flushes");
    const QStringList save{
        "file",           "Sync save", "Commit save",         "folder save folder",
        "Committed save", "pruned",    "folder backup folder"};
    QTest::newRow("linked, the save written long before") << false << false << false << save;
    QTest::newRow("linked, the save written just before")
        << true << false << false << QStringList{"data backup"} + save;
    QTest::newRow("the own link of a cut-off write, written just before")
        << true << false << true << QStringList{"data backup"} + save;
    QTest::newRow("the own link of a cut-off write, long before") << false << false << true << save;
    const QStringList copy{"file", "Sync backup", "Commit backup", "folder backup folder",
                           "Committed backup"};
    QTest::newRow("copied") << true << true << false << copy + save;
}

// Each flush of a write, in order among the new file's steps: the old file's data only when it
// may not be on the disk yet, the new file once, the save's folder after the rename, and the
// backup folder once the outcome has been told, with the pruning.
void TestSaveWriteSequence::flushesInOrder() {
    QFETCH(bool, changedLately);
    QFETCH(bool, copied);
    QFETCH(bool, cutOffBefore);
    QFETCH(QStringList, flushes);
#ifdef Q_OS_WIN
    QSKIP("on Windows the backup is copied, and NTFS journals folders without a flush");
#endif
    if (!MakesHardLinks(dir_->path())) QSKIP("the file system makes no hard links");
    if (copied)
        QVERIFY(QFile::setPermissions(
            savePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const ReadResult read = withMoney(5);
    if (cutOffBefore) {
        const AtomicFileFault crash([&](AtomicFile::Step at, const QString& path) {
            if (at == AtomicFile::Step::Commit && path == savePath()) throw CutOff();
            return QString();
        });
        QVERIFY_THROWS_EXCEPTION(CutOff, WriteSaveData(savePath(), read.data, read.options));
        QCOMPARE(OwnershipOf(savePath()).links, quint64(2));
    }
    const QString backupFolder = BackupFolderPath(savePath());
    const auto name = [&](const QString& path) {
        if (path == savePath()) return QStringLiteral("save");
        if (path == backupFolder) return QStringLiteral("backup folder");
        if (QFileInfo(path).absolutePath() == QFileInfo(backupFolder).absoluteFilePath())
            return QStringLiteral("backup");
        if (QFileInfo(path).absoluteFilePath() == QFileInfo(dir_->path()).absoluteFilePath())
            return QStringLiteral("save folder");
        return path;
    };
    QStringList seen;
    const SyncWatch watch([&](SyncKind kind, const QString& path) {
        switch (kind) {
            case SyncKind::File:
                seen.append(QStringLiteral("file"));
                break;
            case SyncKind::Data:
                seen.append(QStringLiteral("data ") + name(path));
                break;
            case SyncKind::Folder:
                seen.append(QStringLiteral("folder ") + name(path));
                break;
        }
    });
    const AtomicFileFault steps([&](AtomicFile::Step step, const QString& path) {
        const char* what = step == AtomicFile::Step::Sync        ? "Sync"
                           : step == AtomicFile::Step::Commit    ? "Commit"
                           : step == AtomicFile::Step::Committed ? "Committed"
                                                                 : nullptr;
        if (what) seen.append(QLatin1String(what) + QLatin1Char(' ') + name(path));
        return QString();
    });
    std::optional<FileAgeShift> longBefore;
    if (!changedLately) longBefore.emplace(2 * WrittenBackSeconds);
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    seen.append(QStringLiteral("pruned"));
    PruneAfterWrite(savePath(), written);
    QCOMPARE(seen, flushes);
    QCOMPARE(ReadFileBytes(written.backup), original_);
    QCOMPARE(OwnershipOf(written.backup).links, quint64(1));
}

// The own link does not hide a name of the file elsewhere: that one is still refused.
void TestSaveWriteSequence::otherNameBesideOwnLinkRefused() {
    if (!MakesHardLinks(dir_->path())) QSKIP("the file system makes no hard links");
    const ReadResult read = withMoney(5);
    {
        const AtomicFileFault crash([&](AtomicFile::Step at, const QString& path) {
            if (at == AtomicFile::Step::Commit && path == savePath()) throw CutOff();
            return QString();
        });
        QVERIFY_THROWS_EXCEPTION(CutOff, WriteSaveData(savePath(), read.data, read.options));
    }
    const QString other = dir_->filePath(QStringLiteral("copy.cds"));
    QVERIFY(MakeHardLink(savePath(), other));
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(written.status, SaveStatus::HardLinked);
    QCOMPARE(ReadFileBytes(savePath()), original_);
    QCOMPARE(ReadFileBytes(other), original_);
    QCOMPARE(ListBackups(savePath()).size(), 1);
}

void TestSaveWriteSequence::staleTemporaryFileKeptUnlessKeptAlready_data() {
    QTest::addColumn<QString>("holds");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a save of the game's that a commit was swapping back") << "game" << true;
    QTest::newRow("new bytes never put in place") << "unfinished" << true;
    QTest::newRow("the file's own bytes") << "current" << false;
    QTest::newRow("a backup's bytes") << "backup" << false;
    QTest::newRow("nothing") << "empty" << false;
}

// A writer killed in its commit leaves its temporary file beside the save, "<file>.navarune-"
// and six letters: after an exchange, before the swap back, it holds the game's save while the
// save holds that write's bytes. The next write removes such a file only where its bytes are
// kept already; anything else becomes a backup, byte for byte.
void TestSaveWriteSequence::staleTemporaryFileKeptUnlessKeptAlready() {
    QFETCH(QString, holds);
    QFETCH(bool, kept);
    makeBackups(2);
    const QByteArray before = ReadFileBytes(savePath());
    const QStringList backups = ListBackups(savePath());
    QByteArray bytes;
    if (holds == QLatin1String("game"))
        bytes = SaveImageBuilder().fleet({0, 3}).i32(153, 424242);
    else if (holds == QLatin1String("unfinished"))
        bytes = SaveImageBuilder().fleet({0, 3}).i32(153, 5).image().left(1000);
    else if (holds == QLatin1String("current"))
        bytes = before;
    else if (holds == QLatin1String("backup"))
        bytes = ReadFileBytes(backups.first());
    const QString stale = savePath() + QStringLiteral(".navarune-Ab3xY9");
    QVERIFY(WriteFileBytes(stale, bytes));

    const ReadResult read = withMoney(5);
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QVERIFY(!QFileInfo::exists(stale));
    QCOMPARE(ReadSaveData(savePath()).data.Money, 5);
    const QStringList after = ListBackups(savePath());
    QCOMPARE(after.size(), backups.size() + (kept ? 2 : 1));
    QCOMPARE(ReadFileBytes(after.last()), before);
    int holding = 0;
    for (const QString& backup : after) holding += ReadFileBytes(backup) == bytes;
    QCOMPARE(
        holding,
        kept ? 1 : int(holds == QLatin1String("backup")) + int(holds == QLatin1String("current")));
    for (const QString& name : QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden))
        QCOMPARE(name, QStringLiteral("SAVEDATA.CDS"));
}

void TestSaveWriteSequence::unreadableStaleTemporaryFileLeftAlone_data() {
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("no permission to read it") << true;
    QTest::newRow("larger than any save") << false;
}

// Bytes that are not read cannot be compared: the file stays, and the write goes through.
void TestSaveWriteSequence::unreadableStaleTemporaryFileLeftAlone() {
    QFETCH(bool, unreadable);
    if (unreadable && RunsAsAdministrator()) QSKIP("an administrator reads every file");
#ifdef Q_OS_WIN
    if (unreadable) QSKIP("Windows keeps no permission that stops a file's owner reading it");
#endif
    const QString stale = savePath() + QStringLiteral(".navarune-Qq0000");
    const QByteArray bytes = unreadable ? QByteArray(SaveImageBuilder().fleet({0, 3}).i32(153, 99))
                                        : QByteArray(MaximumSaveFileSize + 1, 'x');
    QVERIFY(WriteFileBytes(stale, bytes));
    if (unreadable) QVERIFY(QFile::setPermissions(stale, QFileDevice::Permissions()));
    const ReadResult read = withMoney(5);
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QVERIFY(QFileInfo::exists(stale));
    QVERIFY(QFile::setPermissions(stale, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(ReadFileBytes(stale), bytes);
    QCOMPARE(ListBackups(savePath()).size(), 1);
}

// Written by an administrator, a player's save stays the player's, and so does its backup.
void TestSaveWriteSequence::ownerAndGroupKept() {
    if (!RunsAsAdministrator()) QSKIP("needs the rights to give a file to another user");
    constexpr quint32 player = 4321, group = 4322;
    QVERIFY(SetOwner(savePath(), player, group));
    QVERIFY(SetOwner(dir_->path(), player, group));
    const ReadResult read = withMoney(5);
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    const FileOwnership now = OwnershipOf(savePath());
    QCOMPARE(now.owner, player);
    QCOMPARE(now.group, group);
    QCOMPARE(ReadSaveData(savePath()).data.Money, 5);
    const QStringList backups = ListBackups(savePath());
    QCOMPARE(backups.size(), 1);
    QCOMPARE(OwnershipOf(backups.first()).owner, player);
    QCOMPARE(OwnershipOf(BackupFolderPath(savePath())).owner, player);
}

// A 64 MB file (sparse: it takes no room) is no save: refused as such, without reading it.
void TestSaveWriteSequence::fileFarLargerThanASaveIsNotRead() {
    QFile file(savePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(64 * 1024 * 1024));
    file.close();
    const ReadResult read = ReadSaveData(savePath());
    QCOMPARE(read.status, SaveStatus::TooLarge);
    QVERIFY(IsInvalidSave(read.status));
    QVERIFY(read.image.isEmpty());
    QVERIFY(read.message().contains(QStringLiteral("larger than")));
    QCOMPARE(WriteSaveData(savePath(), read.data, read.options).status, SaveStatus::TooLarge);
    QCOMPARE(QFileInfo(savePath()).size(), 64 * 1024 * 1024);
}

void TestSaveWriteSequence::loneSurrogateInNameRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("unfinished pair at the end of the given name")
        << "FirstName" << QStringLiteral("AB") + QChar(0xD83D);
    QTest::newRow("a lone high surrogate as the family name")
        << "FamilyName" << QString(QChar(0xD800));
    QTest::newRow("a lone low surrogate in a ship name")
        << "Ships[1].Name" << QStringLiteral("Sa") + QChar(0xDC00) + QStringLiteral("nta");
    QTest::newRow("a whole pair (outside the code page) in a ship name")
        << "Ships[0].Name" << QStringLiteral("Ship ") + QString::fromUcs4(U"\U0001F6A2");
}

void TestSaveWriteSequence::loneSurrogateInNameRefused() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    ReadResult read = ReadSaveData(savePath());
    if (field == QLatin1String("FirstName")) read.data.FirstName = name;
    if (field == QLatin1String("FamilyName")) read.data.FamilyName = name;
    if (field == QLatin1String("Ships[0].Name")) read.data.Ships[0].Name = name;
    if (field == QLatin1String("Ships[1].Name")) read.data.Ships[1].Name = name;
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(written.status, SaveStatus::NameNotEncodable);
    QCOMPARE(written.detail, field);
    QCOMPARE(ReadFileBytes(savePath()), original_);
}

void TestSaveWriteSequence::restoreGivesTheBackupsBytes() {
    makeBackups(3);
    const QStringList backups = ListBackups(savePath());
    const QByteArray replaced = ReadFileBytes(savePath());
    const QByteArray wanted = ReadFileBytes(backups.first());
    QCOMPARE(wanted, original_);
    const SaveResult restored = RestoreSaveBackup(savePath(), backups.first());
    QVERIFY2(restored.ok(), qPrintable(restored.message()));
    QCOMPARE(ReadFileBytes(savePath()), wanted);
    const QStringList after = ListBackups(savePath());
    QCOMPARE(after.size(), backups.size() + 1);
    QCOMPARE(ReadFileBytes(after.last()), replaced);
    QCOMPARE(after.mid(0, backups.size()), backups);
}

void TestSaveWriteSequence::restoreRefusesWhatIsNoSave() {
    QVERIFY(QDir().mkdir(BackupFolderPath(savePath())));
    const QString shortOne =
        QDir(BackupFolderPath(savePath())).filePath("SAVEDATA.CDS.20260101-000000-000.bak");
    QVERIFY(WriteFileBytes(shortOne, QByteArray(100, 'x')));
    const SaveResult restored = RestoreSaveBackup(savePath(), shortOne);
    QCOMPARE(restored.status, SaveStatus::TooShort);
    QVERIFY(restored.message().contains(shortOne));
    QCOMPARE(RestoreSaveBackup(savePath(), shortOne + "x").status, SaveStatus::Missing);
    QCOMPARE(ReadFileBytes(savePath()), original_);
    QCOMPARE(ListBackups(savePath()), QStringList{shortOne});
}

// The document's policy for a file the game saved into: overwrite onto what the file holds now,
// only while its fleet is the one read.
void TestSaveWriteSequence::documentOverwritesChangedFileOnlyWithItsFleet() {
    SaveDocument document;
    QVERIFY(document.Load(savePath()).ok());
    const SaveDocument::Edit edit = [](SaveData& data, SaveOptions&) { data.Money = 42; };

    QVERIFY(WriteFileBytes(savePath(), SaveImageBuilder().fleet({0, 3}).i32(157, 99)));
    QCOMPARE(document.Write(edit).status, SaveStatus::ChangedOnDisk);
    QVERIFY2(document.OverwriteChanged(edit).ok(), "same fleet");
    const ReadResult now = ReadSaveData(savePath());
    QCOMPARE(now.data.Money, 42);
    QCOMPARE(now.data.Savings, 99);  // the game's value of a field the edit leaves alone

    const QByteArray moved = SaveImageBuilder().fleet({0, 5});
    QVERIFY(WriteFileBytes(savePath(), moved));
    QCOMPARE(document.OverwriteChanged(edit).status, SaveStatus::FleetChanged);
    QCOMPARE(ReadFileBytes(savePath()), moved);
}

QTEST_GUILESS_MAIN(TestSaveWriteSequence)
#include "tst_save_write_sequence.moc"

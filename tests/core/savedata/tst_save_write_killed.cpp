// A writing process killed at random moments (SIGKILL on Unix, through QProcess::kill) never
// leaves a mixture: after each kill the save holds the original image or one of the two images
// the child writes, whole; every backup is whole too, and the temporary files an interrupted
// write leaves behind are never taken for the save or for a backup.
//
// The child is navarune_write_loop_child (tests/core/savedata/write_loop_child.cpp). The random
// delay before each kill only spreads the kills over the child's writes; nothing here depends on
// how long anything takes.
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <thread>

#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"
#include "support/WriteLoopContents.h"

#ifndef NAVARUNE_WRITE_LOOP_CHILD
#error "NAVARUNE_WRITE_LOOP_CHILD must name the write-loop child executable"
#endif

namespace {

constexpr int Kills = 150;
constexpr quint32 Seed = 20261221;
constexpr int MaxDelayMicroseconds = 15000;

QByteArray Encoded(const QByteArray& before, int which) {
    QByteArray image = before;
    const WriteLoopContents contents = WriteLoopContentsFor(which);
    const SaveResult result = EncodeSaveImage(image, contents.data, contents.options);
    if (!result.ok()) qFatal("write-loop contents refused: %s", qPrintable(result.message()));
    return image;
}

}  // namespace

class TestSaveWriteKilled : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesAWholeFile();
};

void TestSaveWriteKilled::killedWriterLeavesAWholeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    const QByteArray original = WriteLoopOriginal();
    QVERIFY(WriteFileBytes(path, original));

    // The child alternates between exactly two images, whichever it started from.
    const QByteArray first = Encoded(original, 0);
    const QByteArray second = Encoded(first, 1);
    QCOMPARE(Encoded(second, 0), first);
    QCOMPARE(Encoded(first, 1), second);
    QCOMPARE(Encoded(original, 1), second);
    QVERIFY(first != original && second != original && first != second);
    const auto isWhole = [&](const QByteArray& bytes) {
        return bytes == original || bytes == first || bytes == second;
    };
    // The temporary file written beside the save before it takes the save's name.
    const QRegularExpression temporaryName(
        QStringLiteral("^SAVEDATA\\.CDS\\.navarune-[A-Za-z0-9]{6}$"));

    QRandomGenerator random(Seed);
    int foundOriginal = 0, foundFirst = 0, foundSecond = 0, childFinished = 0;
    int totalWrites = 0, killsBeforeFirstWrite = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(NAVARUNE_WRITE_LOOP_CHILD), {path});
        QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
        while (!child.canReadLine()) QVERIFY2(child.waitForReadyRead(30000), "no ready line");
        QCOMPARE(child.readLine(), QByteArray("ready\n"));

        std::this_thread::sleep_for(
            std::chrono::microseconds(random.bounded(MaxDelayMicroseconds + 1)));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        const int written = int(child.readAllStandardOutput().count("written\n"));
        totalWrites += written;
        killsBeforeFirstWrite += written == 0;
        if (child.exitStatus() == QProcess::NormalExit) {
            // It ran out of writes before the kill: a failed write shows here.
            QCOMPARE(child.exitCode(), 0);
            ++childFinished;
        }

        const QByteArray bytes = ReadFileBytes(path);
        QVERIFY2(isWhole(bytes), qPrintable(QStringLiteral("kill %1: the save is a mixture of "
                                                           "%2 bytes")
                                                .arg(kill)
                                                .arg(bytes.size())));
        foundOriginal += bytes == original;
        foundFirst += bytes == first;
        foundSecond += bytes == second;
        const ReadResult read = ReadSaveData(path);
        QVERIFY2(read.ok(), qPrintable(read.message()));
        QCOMPARE(read.image, bytes);

        // A kill between a backup and the commit leaves that backup (of a real save) until the
        // next finished write prunes down to BackupsKept again (checked at the end).
        const QStringList backups = ListBackups(path);
        for (const QString& backup : backups)
            QVERIFY2(isWhole(ReadFileBytes(backup)), qPrintable(backup));

        for (const QString& name :
             QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // The lock file is in the backup folder, where it stays for the next write.
            if (name == QLatin1String("SAVEDATA.CDS") ||
                name == QLatin1String("SAVEDATA.CDS.backup"))
                continue;
            QVERIFY2(temporaryName.match(name).hasMatch(), qPrintable(name));
        }
    }

    // The temporary files of interrupted writes stay, named so that nothing reads them, until
    // the next write removes them.
    QStringList leftovers;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        if (name != QLatin1String("SAVEDATA.CDS")) leftovers.append(name);
    const QStringList backups = ListBackups(path);
    for (const QFileInfo& file :
         QDir(BackupFolderPath(path)).entryInfoList(QDir::Files | QDir::Hidden))
        if (!backups.contains(file.filePath()) && file.filePath() != WriteLockPath(path))
            leftovers.append(file.fileName());
    qInfo(
        "%d kills after %d whole writes (%d kills before the first write of a child); the save "
        "held the original %d times, the first image %d, the second %d; %d temporary files of "
        "interrupted writes left; the child finished first %d times",
        Kills, totalWrites, killsBeforeFirstWrite, foundOriginal, foundFirst, foundSecond,
        int(leftovers.size()), childFinished);
    if (!leftovers.isEmpty()) qInfo("left: %s", qPrintable(leftovers.join(QLatin1Char(' '))));

    // A write after all this goes through as usual, beside the leftovers.
    ReadResult read = ReadSaveData(path);
    QVERIFY(read.ok());
    read.data.Money = 31337;
    const SaveResult last = WriteSaveData(path, read.data, read.options);
    QVERIFY(last.ok());
    PruneAfterWrite(path, last);
    QCOMPARE(ReadSaveData(path).data.Money, 31337);
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
    QStringList stale;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        if (temporaryName.match(name).hasMatch()) stale.append(name);
    for (const QString& name : QDir(BackupFolderPath(path)).entryList(QDir::Files | QDir::Hidden))
        if (name.contains(QStringLiteral(".navarune-"))) stale.append(name);
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u' ')));
    QVERIFY(ListBackups(path).size() <= BackupsKept);
}

QTEST_GUILESS_MAIN(TestSaveWriteKilled)
#include "tst_save_write_killed.moc"

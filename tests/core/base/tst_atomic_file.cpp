/*
 * Runs WriteFileAtomically, AtomicFile and FileLock against real files in a temporary folder.
 * Before each test, init() makes a fresh folder with one file of known contents; the test then
 * acts on it, reads the bytes back through a separate QFile and, in many cases, lists the folder,
 * where a leftover temporary file would show as an extra name. Tests that depend on the platform
 * or on user rights skip themselves where these are lacking.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <thread>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"
#include "support/PosixFiles.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The atomic-file helper on its own: the file is replaced whole or not at all, keeps its
// permissions, stays a link when it is one, and a step that fails leaves the old file and no
// temporary file.

namespace {

// A file that cannot be opened reads as empty, so comparing with non-empty bytes also proves that
// the file is there and readable.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure. The QFile is closed as the function returns, so its buffered
// bytes have been handed over before the caller looks at the file.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so each row of
    // failedStepLeavesTheOldFile also starts from the old bytes.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(Write(path(), "old bytes"));
    }

    void replacesTheWholeFile() {
        QString error;
        QVERIFY(WriteFileAtomically(path(), "new", &error));
        QCOMPARE(error, QString());
        QCOMPARE(Read(path()), QByteArray("new"));
        QCOMPARE(entries(), QStringList{"file"});
    }

    // Another program that has the file open for a moment (the game reading it) delays the
    // replace rather than failing it, although Windows refuses a rename over an open file.
    void replacesAFileOpenElsewhereForAMoment() {
        QFile reader(path());
        QVERIFY(reader.open(QIODevice::ReadOnly));
        // From here until join() only this thread touches the reader.
        std::thread letGo([&reader] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            reader.close();
        });
        QString error;
        const bool written = WriteFileAtomically(path(), "new", &error);
        // Joined before any check: a failing QVERIFY2 returns from the function, and destroying a
        // thread that is still joinable ends the whole program.
        letGo.join();
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(Read(path()), QByteArray("new"));
        QCOMPARE(entries(), QStringList{"file"});
    }

    // The new file keeps the old one's hidden attribute (Windows' own kind of permission).
    void keepsTheHiddenAttribute() {
#ifndef Q_OS_WIN
        QSKIP("only Windows keeps a hidden attribute");
#else
        const std::wstring name = QDir::toNativeSeparators(path()).toStdWString();
        QVERIFY(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_HIDDEN));
        // Read back because success in setting the attribute does not prove that the file system
        // kept it.
        if (!(GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_HIDDEN))
            QSKIP("this file system keeps no hidden attribute");
        QString error;
        QVERIFY2(WriteFileAtomically(path(), "new", &error), qPrintable(error));
        QCOMPARE(Read(path()), QByteArray("new"));
        QVERIFY(GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_HIDDEN);
#endif
    }

    // Windows refuses to replace a read-only file: the write says why and changes nothing.
    void readOnlyFileOnWindowsIsRefused() {
#ifndef Q_OS_WIN
        QSKIP("a read-only file is replaced where the folder allows it (its permissions kept)");
#else
        QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner));
        QString error;
        QVERIFY(!WriteFileAtomically(path(), "new", &error));
        QCOMPARE(error, QStringLiteral("the file is read-only"));
        QCOMPARE(Read(path()), QByteArray("old bytes"));
        // Writing is allowed again before the folder is cleaned up, as Windows does not delete a
        // file while it is read-only.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(entries(), QStringList{"file"});
#endif
    }

    void keepsPermissions() {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no permission bits for group and others (only a read-only attribute)");
#endif
        // These flags make 0x6040. Read back by the owner they may come as 0x6640, with the user
        // bits 0x0600 added; the mask 0xF0FF clears those, leaving 0x6040 on both sides.
        const auto permissions =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path(), permissions));
        QVERIFY(WriteFileAtomically(path(), "new"));
        // Owner, group and other bits (the user bits say what this process may do).
        QCOMPARE(QFileInfo(path()).permissions() & 0xF0FF, permissions & 0xF0FF);
    }

    void writesThroughASymbolicLink() {
        const QString link = dir_->filePath("link");
        if (!MakeSymbolicLink(path(), link)) {
#ifdef Q_OS_WIN
            QSKIP(
                "this Windows user may not make symbolic links (developer mode or an "
                "administrator)");
#endif
            QFAIL("cannot make a symbolic link");
        }
        QVERIFY(WriteFileAtomically(link, "through the link"));
        // Renaming a new file over the link's own path would turn the link into a plain file and
        // leave the old bytes in its target; these two checks catch both.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Read(path()), QByteArray("through the link"));
    }

    void keepsOwnerAndGroup() {
        const FileOwnership before = OwnershipOf(path());
        if (!before.known) QSKIP("the system keeps no owners");
        QVERIFY(WriteFileAtomically(path(), "new"));
        const FileOwnership after = OwnershipOf(path());
        QCOMPARE(after.owner, before.owner);
        QCOMPARE(after.group, before.group);
    }

    // Ownership has no call of its own in the test, so its failure has to surface from one of the
    // four calls made there.
    void failedStepLeavesTheOldFile_data() {
        QTest::addColumn<AtomicFile::Step>("step");
        QTest::newRow("open") << AtomicFile::Step::Open;
        QTest::newRow("owner") << AtomicFile::Step::Ownership;
        QTest::newRow("write") << AtomicFile::Step::Write;
        QTest::newRow("sync") << AtomicFile::Step::Sync;
        QTest::newRow("commit") << AtomicFile::Step::Commit;
    }

    void failedStepLeavesTheOldFile() {
        QFETCH(AtomicFile::Step, step);
        // An empty string lets a step go ahead; any other text makes it fail with that text as its
        // error.
        const AtomicFileFault fault([step](AtomicFile::Step now, const QString&) {
            return now == step ? QStringLiteral("injected") : QString();
        });
        AtomicFile file(path());
        // The chain stops at the first failure: with the "write" row, open() succeeds, write()
        // returns false, and sync() and commit() are never called.
        const bool ok = file.open() && file.write("new") && file.sync() && file.commit();
        QVERIFY(!ok);
        QCOMPARE(file.failedStep(), step);
        QCOMPARE(file.errorString(), QStringLiteral("injected"));
        QCOMPARE(Read(path()), QByteArray("old bytes"));
        // The AtomicFile is still alive here, so the failure itself must have removed the
        // temporary file, not the destructor.
        QCOMPARE(entries(), QStringList{"file"});
    }

    void cancelledWriteLeavesTheOldFile() {
        {
            // The inner block ends this object's life before the checks, leaving the clean-up to
            // its destructor.
            AtomicFile file(path());
            QVERIFY(file.open());
            QVERIFY(file.write("half"));
        }  // never committed
        QCOMPARE(Read(path()), QByteArray("old bytes"));
        QCOMPARE(entries(), QStringList{"file"});
    }

    // The lock file stays for the next holder, unless the holder takes it away as it lets go.
    void lockIsExclusiveAndItsFileStays() {
        const QString lockPath = dir_->filePath("file.lock");
        FileLock first(lockPath);
        QCOMPARE(first.lock(0), FileLock::Result::Locked);
        FileLock second(lockPath);
        QCOMPARE(second.lock(20), FileLock::Result::Busy);
        first.unlock();
        QVERIFY(QFile::exists(lockPath));
        QCOMPARE(second.lock(0), FileLock::Result::Locked);
        // The same object can lock again after unlocking, and is refused like any other while the
        // second one holds the lock.
        QCOMPARE(first.lock(20), FileLock::Result::Busy);
        second.unlockAndRemove();
        QVERIFY(!QFile::exists(lockPath));
        QCOMPARE(first.lock(0), FileLock::Result::Locked);
        first.unlockAndRemove();
        QVERIFY(!QFile::exists(lockPath));
        // The folder "missing" does not exist, so the lock file cannot be made; that is told apart
        // from a lock held by another.
        FileLock elsewhere(dir_->filePath("missing/file.lock"));
        QCOMPARE(elsewhere.lock(0), FileLock::Result::CannotCreate);
        QVERIFY(!elsewhere.errorString().isEmpty());
    }

private:
    QString path() const { return dir_->filePath("file"); }
    // Hidden entries are listed too, so a temporary file with a leading dot cannot go unnoticed.
    QStringList entries() const {
        return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Replacing the pointer in init() destroys the previous QTemporaryDir, which deletes its
    // folder.
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomic_file.moc"

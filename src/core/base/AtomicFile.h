#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <functional>
#include <memory>

#include "core/base/FileSystem.h"

// A whole file replaced at once: the new bytes go to a temporary file beside it (beside the
// target of a symbolic link, which stays a link), named "<file>.navarune-XXXXXX", are synced to
// disk, and take the file's name on commit, so that the file is always either the old one or the
// new one; the folder is synced after the rename, so that a commit outlasts a power cut. The new
// file keeps the old one's permissions, owner and group, read back once the temporary file has them
// (or open fails, at Step::Ownership, when the process may not give them; at Step::Open when the
// old file's cannot be read). Anything but a commit leaves the file as it was.
//
// A commit told what the file must hold (setExpected) swaps the new file with the old one in one
// step where the system can (an exchange rename), then compares what it swapped out with those
// bytes: when they differ, something saved into the file meanwhile, and the two are swapped
// back and the commit refused (changedOnDisk()). Nothing can so be replaced unseen. Where the
// system has no exchange rename, the file is read again just before a plain rename, and a
// save landing between that read and the rename (well under a millisecond) is still lost; so
// is, on any system, a write into the old file by a program that opened it before the swap and
// writes after the comparison.
class AtomicFile {
public:
    enum class Step { None, Open, Ownership, Write, Sync, Commit, Committed };

    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // A new file (none to replace) gets the owner, group and permissions given here, if any.
    void setOwnership(const FileOwnership& owner) { newOwner_ = owner; }
    // The commit replaces the file only while it holds exactly these bytes.
    void setExpected(const QByteArray& bytes) {
        expect_ = Expect::Bytes;
        expected_ = bytes;
    }
    // The commit makes the file only while there is none (no rename over a file made meanwhile).
    void setExpectNoFile() { expect_ = Expect::NoFile; }
    bool open();
    bool write(QByteArrayView bytes);
    // Flushes the temporary file to disk, so that commit has only the rename left to do.
    bool sync();
    bool commit();
    void cancel();

    // The system's reason for the last failure ("No space left on device").
    QString errorString() const { return error_; }
    // The step that failed, None while none has.
    Step failedStep() const { return failedStep_; }
    // The commit was refused because the file no longer held what setExpected gave (or, after
    // setExpectNoFile, a file had been made meanwhile).
    bool changedOnDisk() const { return changed_; }
    // The open temporary file, for calls that need its handle.
    QFileDevice& device() { return *file_; }

private:
    enum class Expect { Anything, Bytes, NoFile };

    bool fail(Step step, const QString& reason);
    bool faulted(Step step);
    bool refuseChanged();
    bool exchangeWhileUnchanged(const QString& temporary);
    QString closeTemporary();

    QString path_;
    QString target_;  // path, or the file a link at path names
    std::unique_ptr<QTemporaryFile> file_ = std::make_unique<QTemporaryFile>();
    QString error_;
    Step failedStep_ = Step::None;
    FileOwnership newOwner_;
    Expect expect_ = Expect::Anything;
    QByteArray expected_;
    bool changed_ = false;
};

// The temporary files that AtomicFiles of path left behind when their process was killed
// ("<file>.navarune-" and six letters or digits, regular files only), as paths. One cut off in
// its commit may hold the file's own former bytes, or another program's save that the commit
// found and was swapping back: never remove one unseen. Call it only while no other write to
// path can be under way (under its lock).
QStringList StaleTemporaryFiles(const QString& path);

// Writes bytes as the whole of path through an AtomicFile. On failure returns false and, when
// error is given, the reason.
bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error = nullptr,
                         const FileOwnership& newOwner = {});

// A seam for tests: while an AtomicFileFault lives, every AtomicFile calls it at each step with
// the file's path; a non-empty answer makes that step fail with the answer as its reason, as if
// the system had refused. Steps: Open, Ownership, Write, Sync (after the data is synced: the
// moment just before the caller's last check), Commit (just before the rename), and Committed
// (after it, told only: its answer is not used).
class AtomicFileFault {
public:
    using Hook = std::function<QString(AtomicFile::Step step, const QString& path)>;
    explicit AtomicFileFault(Hook hook);
    ~AtomicFileFault();
    AtomicFileFault(const AtomicFileFault&) = delete;
    AtomicFileFault& operator=(const AtomicFileFault&) = delete;

    static QString Answer(AtomicFile::Step step, const QString& path);

private:
    Hook previous_;
};

#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <functional>

#include "core/base/FileSystem.h"

// A whole file replaced at once: the new bytes go to a temporary file beside it (beside the
// target of a symbolic link, which stays a link), are synced to disk, and are renamed over the
// file on commit, so that the file is always either the old one or the new one. The new file
// keeps the old one's permissions, owner and group (or open fails, at Step::Ownership, when the
// process may not give them). Anything but a commit leaves the file as it was.
class AtomicFile {
public:
    enum class Step { None, Open, Ownership, Write, Sync, Commit, Committed };

    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // A new file (none to replace) gets the owner and group given here, if any.
    void setOwnership(const FileOwnership& owner) { newOwner_ = owner; }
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
    // The open temporary file, for calls that need its handle (KeepOwnerOf, for one).
    QFileDevice& device() { return file_; }

private:
    bool fail(Step step, const QString& reason);
    bool faulted(Step step);

    QString path_;
    QSaveFile file_;
    QString error_;
    Step failedStep_ = Step::None;
    FileOwnership newOwner_;
};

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

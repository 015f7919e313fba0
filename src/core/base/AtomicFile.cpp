#include "core/base/AtomicFile.h"

#include <cerrno>

#include "core/base/FileSystem.h"
#include "core/base/SharedRead.h"

namespace {

constexpr int CommitWaitMilliseconds = 2000;

AtomicFileFault::Hook& CurrentFault() {
    static AtomicFileFault::Hook hook;
    return hook;
}

// Qt gives "Unknown error" where the system gave no reason it kept; the system's last one is
// truer then (a full disk says so).
QString ReasonOf(const QFileDevice& file) {
    const QString reason = file.errorString();
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error")) return reason;
    const QString system = LastSystemError();
    return system.isEmpty() ? reason : system;
}

}  // namespace

AtomicFileFault::AtomicFileFault(Hook hook) : previous_(std::move(CurrentFault())) {
    CurrentFault() = std::move(hook);
}

AtomicFileFault::~AtomicFileFault() { CurrentFault() = std::move(previous_); }

QString AtomicFileFault::Answer(AtomicFile::Step step, const QString& path) {
    const Hook& hook = CurrentFault();
    return hook ? hook(step, path) : QString();
}

AtomicFile::AtomicFile(const QString& path) : path_(path), file_(path) {}

AtomicFile::~AtomicFile() { cancel(); }

bool AtomicFile::fail(Step step, const QString& reason) {
    if (failedStep_ == Step::None) {
        failedStep_ = step;
        error_ = reason;
    }
    cancel();
    return false;
}

bool AtomicFile::faulted(Step step) {
    if (failedStep_ != Step::None) return true;
    const QString answer = AtomicFileFault::Answer(step, path_);
    if (answer.isEmpty()) return false;
    fail(step, answer);
    return true;
}

bool AtomicFile::open() {
    if (faulted(Step::Open)) return false;
    FileOwnership was = OwnershipOf(path_);
    if (!was.known) was = newOwner_;
    errno = 0;
    // Unbuffered, so that a failed write reports its own reason at once.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(Step::Open, ReasonOf(file_));
    if (faulted(Step::Ownership)) return false;
    if (const QString reason = KeepOwnership(file_.handle(), was); !reason.isEmpty())
        return fail(Step::Ownership, reason);
    return true;
}

bool AtomicFile::write(QByteArrayView bytes) {
    if (faulted(Step::Write)) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file_.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) return fail(Step::Write, ReasonOf(file_));
        done += n;
    }
    return true;
}

bool AtomicFile::sync() {
    if (failedStep_ != Step::None) return false;
    errno = 0;
    if (!file_.flush()) return fail(Step::Sync, ReasonOf(file_));
    if (const QString reason = SyncToDisk(file_.handle()); !reason.isEmpty())
        return fail(Step::Sync, reason);
    return !faulted(Step::Sync);
}

bool AtomicFile::commit() {
    if (faulted(Step::Commit)) return false;
    // A reader that has the file open for a moment (another writer checking it, the game) would
    // make the rename fail on Windows.
    WaitUntilReplaceable(path_, CommitWaitMilliseconds);
    errno = 0;
    if (!file_.commit()) {
        failedStep_ = Step::Commit;
        error_ = ReasonOf(file_);
        return false;
    }
    AtomicFileFault::Answer(Step::Committed, path_);
    return true;
}

void AtomicFile::cancel() {
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();  // with the writing cancelled this only removes the temporary file
    }
}

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                         const FileOwnership& newOwner) {
    AtomicFile file(path);
    file.setOwnership(newOwner);
    const bool ok = file.open() && file.write(bytes) && file.sync() && file.commit();
    if (!ok && error) *error = file.errorString();
    return ok;
}

#include "core/base/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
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

namespace {

// A name no one gives a file of their own, so that a stale one can be removed safely.
const QString TemporarySuffix = QStringLiteral(".navarune-");

// The file a write to path replaces: the target of a link (which stays a link), else path.
QString WriteTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// At most limit bytes of the file at path; a null array when it cannot be read.
QByteArray ReadAtMost(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError) return {};
    if (bytes.isNull()) bytes = QByteArray("", 0);
    return bytes;
}

}  // namespace

AtomicFile::AtomicFile(const QString& path) : path_(path), target_(WriteTarget(path)) {
    file_->setFileTemplate(target_ + TemporarySuffix + QStringLiteral("XXXXXX"));
    file_->setAutoRemove(false);
}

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
    FileOwnership was = OwnershipOf(target_);
    // A file whose permissions cannot be read is not replaced by one with made-up ones.
    if (!was.known && !was.error.isEmpty()) return fail(Step::Open, was.error);
    if (!was.known) was = newOwner_;
    errno = 0;
    // Unbuffered, so that a failed write reports its own reason at once.
    // (QTemporaryFile's own open(mode) is not public; QFile's reaches it.)
    if (!static_cast<QFile&>(*file_).open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(Step::Open, ReasonOf(*file_));
    if (faulted(Step::Ownership)) return false;
    if (const QString reason = KeepOwnership(file_->handle(), was); !reason.isEmpty())
        return fail(Step::Ownership, reason);
    if (const QString reason = KeepPermissions(file_->handle(), was); !reason.isEmpty())
        return fail(Step::Ownership, reason);
    return true;
}

bool AtomicFile::write(QByteArrayView bytes) {
    if (faulted(Step::Write)) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file_->write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) return fail(Step::Write, ReasonOf(*file_));
        done += n;
    }
    return true;
}

bool AtomicFile::sync() {
    if (failedStep_ != Step::None) return false;
    errno = 0;
    if (!file_->flush()) return fail(Step::Sync, ReasonOf(*file_));
    if (const QString reason = SyncToDisk(file_->handle()); !reason.isEmpty())
        return fail(Step::Sync, reason);
    return !faulted(Step::Sync);
}

bool AtomicFile::refuseChanged() {
    changed_ = true;
    return fail(Step::Commit, QStringLiteral("the file has changed on disk"));
}

// The new file and the old swap names; what was swapped out must be the expected bytes, or the
// two are swapped back.
bool AtomicFile::exchangeWhileUnchanged(const QString& temporary) {
    QString reason;
    const QByteArray swappedOut = ReadAtMost(temporary, expected_.size() + 1);
    if (!swappedOut.isNull() && swappedOut == expected_) {
        QFile::remove(temporary);  // the old bytes, which the caller has kept where it needs them
        return true;
    }
    if (RenameFile(temporary, target_, RenameHow::Exchange, &reason) != RenameOutcome::Done) {
        // The other program's file is left under the temporary name rather than removed.
        changed_ = true;
        failedStep_ = Step::Commit;
        error_ = QStringLiteral("the file changed on disk, and its new bytes are kept in %1 (%2)")
                     .arg(temporary, reason);
        return false;
    }
    QFile::remove(temporary);  // this write's bytes again
    changed_ = true;
    failedStep_ = Step::Commit;
    error_ = QStringLiteral("the file has changed on disk");
    return false;
}

bool AtomicFile::commit() {
    if (faulted(Step::Commit)) return false;
    if (!file_->isOpen()) return fail(Step::Commit, QStringLiteral("the file is not open"));
    const QString temporary = closeTemporary();
    // A reader that has the file open for a moment (another writer checking it, the game) would
    // make the rename fail on Windows.
    WaitUntilReplaceable(target_, CommitWaitMilliseconds);
    QString reason;
    RenameOutcome outcome = RenameOutcome::Unsupported;
    if (expect_ == Expect::Bytes) {
        outcome = RenameFile(temporary, target_, RenameHow::Exchange, &reason);
        if (outcome == RenameOutcome::Done) {
            if (!exchangeWhileUnchanged(temporary)) return false;
        } else if (outcome == RenameOutcome::Unsupported) {
            // Read once more, as close to the rename as can be.
            const QByteArray now = ReadAtMost(target_, expected_.size() + 1);
            if (now.isNull() || now != expected_) {
                QFile::remove(temporary);
                return refuseChanged();
            }
        }
    } else if (expect_ == Expect::NoFile) {
        outcome = RenameFile(temporary, target_, RenameHow::NoReplace, &reason);
        if (outcome == RenameOutcome::Unsupported && QFileInfo::exists(target_))
            outcome = RenameOutcome::TargetExists;
        if (outcome == RenameOutcome::TargetExists) {
            QFile::remove(temporary);
            return refuseChanged();
        }
    }
    if (outcome == RenameOutcome::Unsupported)
        outcome = RenameFile(temporary, target_, RenameHow::Replace, &reason);
    if (outcome != RenameOutcome::Done) {
        QFile::remove(temporary);
        failedStep_ = Step::Commit;
        error_ = reason;
        return false;
    }
    // The rename is done and atomic; synced, the folder keeps it through a power cut too. A
    // folder that cannot be synced leaves the commit as it is, and the file the new one.
    SyncFolder(QFileInfo(target_).absolutePath());
    AtomicFileFault::Answer(Step::Committed, path_);
    return true;
}

// QTemporaryFile's close() keeps the file open (so that no other program takes its name), and
// Windows renames or removes no file while it is open: the handle goes with the object.
QString AtomicFile::closeTemporary() {
    const QString name = file_->fileName();
    file_ = std::make_unique<QTemporaryFile>();
    return name;
}

void AtomicFile::cancel() {
    if (file_->isOpen()) QFile::remove(closeTemporary());
}

QStringList StaleTemporaryFiles(const QString& path) {
    const QFileInfo target(WriteTarget(path));
    const QDir folder = target.dir();
    const QString prefix = target.fileName() + TemporarySuffix;
    constexpr qsizetype RandomLength = 6;
    const auto isRandom = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    };
    QStringList stale;
    for (const QString& name : folder.entryList(
             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Unsorted)) {
        if (name.size() != prefix.size() + RandomLength || !name.startsWith(prefix)) continue;
        const QStringView random = QStringView(name).mid(prefix.size());
        if (std::all_of(random.begin(), random.end(), isRandom))
            stale.append(folder.filePath(name));
    }
    return stale;
}

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
                         const FileOwnership& newOwner) {
    AtomicFile file(path);
    file.setOwnership(newOwner);
    const bool ok = file.open() && file.write(bytes) && file.sync() && file.commit();
    if (!ok && error) *error = file.errorString();
    return ok;
}

#include "core/base/FileSystem.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Reads errno as it stands, so it has to be called before any other call that could change it. The
// functions here set errno to 0 first, so that an old code is not reported as theirs.
QString LastSystemError() {
    const int code = errno;
    return code == 0 ? QString() : QString::fromLocal8Bit(std::strerror(code));
}

#ifdef Q_OS_UNIX

QString SyncToDisk(int handle) {
    SyncWatch::Tell(SyncKind::File, {});
    if (::fsync(handle) != 0) return LastSystemError();
    return {};
}

// stat follows a symbolic link, so the facts are those of its target.
FileOwnership OwnershipOf(const QString& path) {
    struct stat info {};
    errno = 0;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        FileOwnership none;
        // A file that is not there is an ordinary answer: known stays false and error stays empty.
        // Any other failure fills error, so a caller can tell "no file" from "could not look".
        if (errno != ENOENT && errno != ENOTDIR) none.error = LastSystemError();
        return none;
    }
    // The values are matched to the fields by position, so reordering the fields of FileOwnership
    // would silently mix up owner, group and mode.
    FileOwnership ownership{true,
                            static_cast<quint64>(info.st_nlink),
                            static_cast<quint32>(info.st_uid),
                            static_cast<quint32>(info.st_gid),
                            static_cast<quint32>(info.st_mode & 07777),
                            {}};
    ownership.device = static_cast<quint64>(info.st_dev);
    ownership.fileNumber = static_cast<quint64>(info.st_ino);
    // This is the change time, not the modification time. MayBeInMemoryOnly measures the file's
    // age from it.
    ownership.changedAt = static_cast<qint64>(info.st_ctime);
    return ownership;
}

QString SyncDataAt(const QString& path) {
    errno = 0;
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return LastSystemError();
    SyncWatch::Tell(SyncKind::Data, path);
    QString reason;
    // The reason is read before close, which may set errno itself.
    if (::fdatasync(handle) != 0) reason = LastSystemError();
    ::close(handle);
    return reason;
}

QString SyncFolder(const QString& path) {
    errno = 0;
    // O_DIRECTORY makes the open fail when path is not a folder.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return LastSystemError();
    SyncWatch::Tell(SyncKind::Folder, path);
    QString reason;
    // Some file systems have nothing to sync for a folder and say so.
    if (::fsync(handle) != 0 && errno != EINVAL && errno != ENOTSUP) reason = LastSystemError();
    ::close(handle);
    return reason;
}

LinkOutcome HardLinkFile(const QString& existing, const QString& link, QString* error) {
    errno = 0;
    // The last argument, 0, leaves out AT_SYMLINK_FOLLOW, so a symbolic link at existing is itself
    // linked and not its target.
    if (::linkat(AT_FDCWD, QFile::encodeName(existing).constData(), AT_FDCWD,
                 QFile::encodeName(link).constData(), 0) == 0)
        return LinkOutcome::Done;
    // Only the default case writes error. Unsupported tells the caller that another way of copying
    // is needed, not that something broke.
    switch (errno) {
        case EEXIST:
            return LinkOutcome::TargetExists;
        case EPERM:
        case EXDEV:
        case EMLINK:
        case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
        case EOPNOTSUPP:
#endif
        case ENOSYS:
            return LinkOutcome::Unsupported;
        default:
            if (error) *error = LastSystemError();
            return LinkOutcome::Failed;
    }
}

QString GiveOwnership(const QString& path, const FileOwnership& was) {
    if (!was.known) return {};
    const FileOwnership now = OwnershipOf(path);
    // Without this early return a needless chown would renew the file's change time, and
    // MayBeInMemoryOnly would then count an old file as freshly changed.
    if (now.known && now.owner == was.owner && now.group == was.group) return {};
    if (::chown(QFile::encodeName(path).constData(), was.owner, was.group) != 0)
        return LastSystemError();
    return {};
}

// Works on the open file, so a rename of its path meanwhile cannot send the change to another
// file. Changing the owner can clear the set-user-ID and set-group-ID bits, so KeepPermissions
// belongs after this call.
QString KeepOwnership(int handle, const FileOwnership& was) {
    if (!was.known) return {};
    struct stat now {};
    if (::fstat(handle, &now) != 0) return LastSystemError();
    if (now.st_uid == was.owner && now.st_gid == was.group) return {};
    if (::fchown(handle, was.owner, was.group) != 0) return LastSystemError();
    return {};
}

QString KeepPermissions(int handle, const FileOwnership& was) {
    mode_t mode = static_cast<mode_t>(was.mode & 07777);
    if (!was.known) {
        // The umask can only be read by setting it, so it is set and put back at once. With a
        // umask of 022 the mode becomes 0666 & ~022 = 0644.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(handle, mode) != 0) return LastSystemError();
    struct stat now {};
    if (::fstat(handle, &now) != 0) return LastSystemError();
    // A file system may accept fchmod and still keep other bits, so success is judged by what
    // fstat reads back. The message shows both modes as four octal digits, such as 0644.
    if ((now.st_mode & 07777) != mode)
        return QStringLiteral("the permissions came out as %1, not %2")
            .arg(now.st_mode & 07777, 4, 8, QLatin1Char('0'))
            .arg(mode, 4, 8, QLatin1Char('0'));
    return {};
}

QString NarrowPermissions(const QString& path, quint32 allowed) {
    const QByteArray name = QFile::encodeName(path);
    struct stat now {};
    if (::stat(name.constData(), &now) != 0) return LastSystemError();
    // A bit stays only when the file has it and allowed has it too: 0755 with allowed 0600 gives
    // 0600, and 0444 with allowed 0600 gives 0400, with no write bit added.
    const mode_t narrowed = now.st_mode & 07777 & allowed;
    if (narrowed == (now.st_mode & 07777)) return {};
    if (::chmod(name.constData(), narrowed) != 0) return LastSystemError();
    return {};
}

RenameOutcome RenameFile(const QString& from, const QString& to, RenameHow how, QString* error) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    errno = 0;
    int done = -1;
    if (how == RenameHow::Replace) {
        done = ::rename(source.constData(), target.constData());
    } else {
#if defined(RENAME_EXCHANGE) && defined(RENAME_NOREPLACE)
        // Replace has been handled above, so whatever is not Exchange here is NoReplace. The
        // kernel checks the target and renames in one step, which a separate look beforehand could
        // not do.
        const unsigned flags = how == RenameHow::Exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE;
        done = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), flags);
        // Older kernels and some file systems (network ones among them) have no such rename.
        if (done != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP))
            return RenameOutcome::Unsupported;
#else
        return RenameOutcome::Unsupported;
#endif
    }
    if (done == 0) return RenameOutcome::Done;
    // Only NoReplace reports an existing target this way. For the other two kinds EEXIST is a
    // plain failure with its reason.
    if (how == RenameHow::NoReplace && errno == EEXIST) return RenameOutcome::TargetExists;
    if (error) *error = LastSystemError();
    return RenameOutcome::Failed;
}

namespace {

// A lock file of this program is an empty regular file; anything else at its name is not one.
QString NotALock(const struct stat& named) {
    // The link test can only succeed on facts from lstat, since stat and fstat never describe a
    // link itself.
    if (S_ISLNK(named.st_mode)) return QStringLiteral("a symbolic link");
    if (S_ISDIR(named.st_mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(named.st_mode)) return QStringLiteral("a named pipe");
    if (!S_ISREG(named.st_mode)) return QStringLiteral("a special file");
    if (named.st_size != 0) return QStringLiteral("a file with content");
    return {};
}

// File numbers are unique only within one device, so both have to match.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FileLock::FileLock(QString path, const FileOwnership& owner)
    : path_(std::move(path)), owner_(owner) {}

FileLock::~FileLock() { unlock(); }

// Opens the lock file for reading, making it when it is not there, and replacing an empty one
// this process may not read by a new one (a lock left by a writer of another user with its
// permissions taken away): the name is looked at before it is opened, so that no link is
// followed and no pipe or device opened.
FileLock::Result FileLock::openLockFile(int& handle) {
    const QByteArray name = QFile::encodeName(path_);
    handle = -1;
    // Other writers may make, remove or replace the file between two calls here. Each such change
    // starts a new turn with a fresh look at the name, and the limit of 100 keeps a name that
    // never settles from looping forever.
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat named {};
        if (::lstat(name.constData(), &named) == 0) {
            if (const QString what = NotALock(named); !what.isEmpty()) {
                error_ = what;
                return Result::NotALockFile;
            }
            // The name may have changed since lstat. O_NOFOLLOW then refuses a link, and
            // O_NONBLOCK keeps the open from waiting on a pipe, which the fstat check below turns
            // away.
            handle =
                ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (handle < 0 && errno == EACCES) {
                // Replaced by an empty lock file of this process, renamed over it at once.
                QByteArray temporary = name + ".XXXXXX";
                // mkstemp writes the name it chose into the buffer. The file lies in the same
                // folder, so the rename stays within one file system. It starts out readable by
                // its owner alone, hence the fchmod, which comes before the owner is given away
                // because afterwards this process may no longer be allowed to change the mode.
                const int made = ::mkstemp(temporary.data());
                if (made < 0) {
                    error_ = LastSystemError();
                    return Result::CannotCreate;
                }
                ::fchmod(made, 0644);
                KeepOwnership(made, owner_);
                ::close(made);
                if (::rename(temporary.constData(), name.constData()) != 0) {
                    error_ = LastSystemError();
                    ::unlink(temporary.constData());
                    return Result::CannotCreate;
                }
                // Back to the start, so that the file is opened by its name like any other:
                // another writer may have replaced it again.
                continue;
            }
            if (handle < 0 && errno == ENOENT) continue;  // let go of meanwhile
        } else if (errno == ENOENT) {
            // O_EXCL makes this succeed only for the one writer that really creates the file; the
            // others get EEXIST and open it on their next turn.
            handle = ::open(name.constData(),
                            O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
            if (handle < 0 && errno == EEXIST) continue;  // made by another writer meanwhile
            if (handle >= 0) {
                // Kept readable to all whatever the umask, so that any writer can take it.
                ::fchmod(handle, 0644);
                // A lock made by an administrator belongs to the save's owner, who can then
                // remove it; where it cannot be given, any writer can still read it.
                KeepOwnership(handle, owner_);
            }
        }
        // Also reached when lstat failed for a reason other than ENOENT: handle is still -1 and
        // errno is the one lstat left.
        if (handle < 0) {
            error_ = LastSystemError();
            return Result::CannotCreate;
        }
        struct stat held {};
        if (::fstat(handle, &held) != 0) {
            error_ = LastSystemError();
            ::close(handle);
            handle = -1;
            return Result::CannotCreate;
        }
        // Checks the file actually opened, which may not be the one lstat saw.
        if (const QString what = NotALock(held); !what.isEmpty()) {
            error_ = what;
            ::close(handle);
            handle = -1;
            return Result::NotALockFile;
        }
        // Locked means only that handle is open on a proper lock file. The lock itself is taken by
        // lock().
        return Result::Locked;
    }
    error_ = QStringLiteral("the lock file keeps changing");
    return Result::CannotCreate;
}

FileLock::Result FileLock::lock(int timeoutMilliseconds) {
    // Locking again while held does nothing more, so a single unlock lets go however often lock
    // was called.
    if (handle_ >= 0) return Result::Locked;
    const QByteArray name = QFile::encodeName(path_);
    const QDeadlineTimer deadline(timeoutMilliseconds);
    for (;;) {
        int handle = -1;
        // Only a lock held by someone else is waited for; a file that cannot be opened or is no
        // lock file is reported at once.
        if (const Result opened = openLockFile(handle); opened != Result::Locked) return opened;
        // The lock belongs to this opening of the file, so two FileLock objects in one process
        // exclude each other as well. LOCK_NB returns at once, which leaves the waiting to the
        // deadline below.
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removes the file as it lets go: the lock counts only when it is
            // on the file that still has the name.
            struct stat held {
            }, named{};
            if (::fstat(handle, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
                SameFile(held, named)) {
                handle_ = handle;
                return Result::Locked;
            }
            ::close(handle);
            continue;
        }
        // Kept aside because close may change errno, and put back below for LastSystemError.
        const int code = errno;
        ::close(handle);
        if (code != EWOULDBLOCK && code != EINTR) {
            errno = code;
            error_ = LastSystemError();
            return Result::CannotCreate;
        }
        // Checked after a try, so a timeout of 0 still tries once. With 12 milliseconds the tries
        // come at about 0, 5, 10 and 15, and the last one answers Busy.
        if (deadline.hasExpired()) return Result::Busy;
        QThread::msleep(5);
    }
}

// Closing the only handle on this opening lets go of the lock. Calling it with nothing held does
// nothing, which the destructor relies on.
void FileLock::unlock() {
    if (handle_ < 0) return;
    ::close(handle_);
    handle_ = -1;
}

void FileLock::unlockAndRemove() {
    if (handle_ < 0) return;
    // A writer waiting meanwhile finds its lock on a file without the name, and makes it anew.
    const QByteArray name = QFile::encodeName(path_);
    struct stat held {
    }, named{};
    // The name is removed while the lock is still held. If the handle were closed first, another
    // writer could lock the file in between and then lose its name.
    if (::fstat(handle_, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
        SameFile(held, named))
        ::unlink(name.constData());
    ::close(handle_);
    handle_ = -1;
}

#else

FileLock::FileLock(QString path, const FileOwnership& owner)
    : path_(std::move(path)), owner_(owner) {}

FileLock::~FileLock() { unlock(); }

FileLock::Result FileLock::openLockFile(int&) { return Result::CannotCreate; }

FileLock::Result FileLock::lock(int timeoutMilliseconds) {
    // Kept in fallback_ after a failed try as well, so the next call uses the same object. handle_
    // stays -1 in this version.
    if (!fallback_) fallback_ = new QLockFile(path_);
    auto* lock = static_cast<QLockFile*>(fallback_);
    if (lock->tryLock(timeoutMilliseconds)) return Result::Locked;
    // LockFailedError means another holder has it, the one case worth trying again later.
    if (lock->error() == QLockFile::LockFailedError) return Result::Busy;
    error_ = QStringLiteral("cannot create the lock file");
    return Result::CannotCreate;
}

// QLockFile removes its file as it lets go.
void FileLock::unlock() {
    // Deleting a null pointer does nothing, so this may be called with no lock held.
    delete static_cast<QLockFile*>(fallback_);
    fallback_ = nullptr;
}

void FileLock::unlockAndRemove() { unlock(); }

// An empty answer counts as success, so callers carry on although nothing was flushed, and
// SyncWatch is told nothing.
QString SyncToDisk(int) { return {}; }
QString SyncDataAt(const QString&) { return {}; }
QString SyncFolder(const QString&) { return {}; }
LinkOutcome HardLinkFile(const QString&, const QString&, QString*) {
    return LinkOutcome::Unsupported;
}
// The defaults stand for an unknown file with one link: GiveOwnership and its kin have nothing to
// apply, and MayBeInMemoryOnly answers true for it.
FileOwnership OwnershipOf(const QString&) { return {}; }
QString GiveOwnership(const QString&, const FileOwnership&) { return {}; }
QString KeepOwnership(int, const FileOwnership&) { return {}; }
QString KeepPermissions(int, const FileOwnership&) { return {}; }
QString NarrowPermissions(const QString&, quint32) { return {}; }
// Not one step here: a system's own implementation replaces this.
RenameOutcome RenameFile(const QString& from, const QString& to, RenameHow how, QString* error) {
    if (how != RenameHow::Replace) return RenameOutcome::Unsupported;
    // QFile::rename refuses a name that is taken, so the old file has to go first.
    QFile::remove(to);
    if (QFile::rename(from, to)) return RenameOutcome::Done;
    if (error) *error = QStringLiteral("cannot rename the file");
    return RenameOutcome::Failed;
}

#endif

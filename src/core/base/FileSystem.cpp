#include "core/base/FileSystem.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString LastSystemError() {
    const int code = errno;
    return code == 0 ? QString() : QString::fromLocal8Bit(std::strerror(code));
}

#ifdef Q_OS_UNIX

QString SyncToDisk(int handle) {
    if (::fsync(handle) != 0) return LastSystemError();
    return {};
}

FileOwnership OwnershipOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {true, static_cast<quint64>(info.st_nlink), static_cast<quint32>(info.st_uid),
            static_cast<quint32>(info.st_gid)};
}

QString GiveOwnership(const QString& path, const FileOwnership& was) {
    if (!was.known) return {};
    const FileOwnership now = OwnershipOf(path);
    if (now.known && now.owner == was.owner && now.group == was.group) return {};
    if (::chown(QFile::encodeName(path).constData(), was.owner, was.group) != 0)
        return LastSystemError();
    return {};
}

QString KeepOwnership(int handle, const FileOwnership& was) {
    if (!was.known) return {};
    struct stat now {};
    if (::fstat(handle, &now) != 0) return LastSystemError();
    if (now.st_uid == was.owner && now.st_gid == was.group) return {};
    if (::fchown(handle, was.owner, was.group) != 0) return LastSystemError();
    return {};
}

FileLock::FileLock(QString path) : path_(std::move(path)) {}

FileLock::~FileLock() { unlock(); }

FileLock::Result FileLock::lock(int timeoutMilliseconds) {
    if (handle_ >= 0) return Result::Locked;
    const QByteArray name = QFile::encodeName(path_);
    const QDeadlineTimer deadline(timeoutMilliseconds);
    for (;;) {
        const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (handle < 0) {
            error_ = LastSystemError();
            return Result::CannotCreate;
        }
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removes the file as it lets go: the lock counts only when it is
            // on the file that still has the name.
            struct stat held {
            }, named{};
            if (::fstat(handle, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                handle_ = handle;
                return Result::Locked;
            }
            ::close(handle);
            continue;
        }
        const int code = errno;
        ::close(handle);
        if (code != EWOULDBLOCK && code != EINTR) {
            errno = code;
            error_ = LastSystemError();
            return Result::CannotCreate;
        }
        if (deadline.hasExpired()) return Result::Busy;
        QThread::msleep(5);
    }
}

void FileLock::unlock() {
    if (handle_ < 0) return;
    ::unlink(QFile::encodeName(path_).constData());
    ::close(handle_);
    handle_ = -1;
}

#else

FileLock::FileLock(QString path) : path_(std::move(path)) {}

FileLock::~FileLock() { unlock(); }

FileLock::Result FileLock::lock(int timeoutMilliseconds) {
    if (!fallback_) fallback_ = new QLockFile(path_);
    auto* lock = static_cast<QLockFile*>(fallback_);
    if (lock->tryLock(timeoutMilliseconds)) return Result::Locked;
    if (lock->error() == QLockFile::LockFailedError) return Result::Busy;
    error_ = QStringLiteral("cannot create the lock file");
    return Result::CannotCreate;
}

void FileLock::unlock() {
    delete static_cast<QLockFile*>(fallback_);
    fallback_ = nullptr;
}

QString SyncToDisk(int) { return {}; }
FileOwnership OwnershipOf(const QString&) { return {}; }
QString GiveOwnership(const QString&, const FileOwnership&) { return {}; }
QString KeepOwnership(int, const FileOwnership&) { return {}; }

#endif

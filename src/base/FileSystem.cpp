/*
 * Flushes files to disk and reads or restores their owner through POSIX calls, and does nothing on
 * other systems. An empty string means success, other text is the system's reason.
 */
#include "base/FileSystem.h"

#include <QFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

QString LastSystemError() {
    // Call this straight after the failed call, before another one changes errno.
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
    // stat follows symbolic links, so a link reports its target's owner and link count.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {true, static_cast<quint64>(info.st_nlink), static_cast<quint32>(info.st_uid),
            static_cast<quint32>(info.st_gid)};
}

QString KeepOwnership(int handle, const FileOwnership& was) {
    if (!was.known) return {};
    struct stat now {};
    if (::fstat(handle, &now) != 0) return LastSystemError();
    // An unchanged owner needs no fchown, which an unprivileged process may be refused.
    if (now.st_uid == was.owner && now.st_gid == was.group) return {};
    if (::fchown(handle, was.owner, was.group) != 0) return LastSystemError();
    return {};
}

#else

QString SyncToDisk(int) { return {}; }
FileOwnership OwnershipOf(const QString&) { return {}; }
QString KeepOwnership(int, const FileOwnership&) { return {}; }

#endif

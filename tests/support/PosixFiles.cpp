/*
 * Puts the POSIX and Windows forms of a few system calls behind one set of functions, with the
 * branch chosen at compile time. Where a platform has no form here, the function returns false or
 * the limit stays inactive. Only the size limit keeps state: its constructor saves the old limits
 * for its destructor to restore.
 */
#include "support/PosixFiles.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif
#ifdef Q_OS_WIN
#include <windows.h>

#include <QDir>
#endif

bool MakeHardLink(const QString& existing, const QString& link) {
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) ==
           0;
#elif defined(Q_OS_WIN)
    // Windows takes the new name first and the existing file second, the reverse of POSIX link.
    return CreateHardLinkW(QDir::toNativeSeparators(link).toStdWString().c_str(),
                           QDir::toNativeSeparators(existing).toStdWString().c_str(), nullptr);
#else
    Q_UNUSED(existing);
    Q_UNUSED(link);
    return false;
#endif
}

bool MakeSymbolicLink(const QString& target, const QString& link) {
#ifdef Q_OS_WIN
    if (!CreateSymbolicLinkW(QDir::toNativeSeparators(link).toStdWString().c_str(),
                             QDir::toNativeSeparators(target).toStdWString().c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return false;
    // A system that makes something else (Wine: a link that reads as no link) cannot.
    if (QFileInfo(link).isSymLink() && QFileInfo(link).isFile()) return true;
    // Whatever was made is removed, so a false result leaves no entry at link. A target that is
    // missing or a directory ends here too, since isFile follows the link.
    QFile::remove(link);
    return false;
#else
    return QFile::link(target, link);
#endif
}

bool SetOwner(const QString& path, quint32 owner, quint32 group) {
#ifdef Q_OS_UNIX
    return ::chown(QFile::encodeName(path).constData(), owner, group) == 0;
#else
    Q_UNUSED(path);
    Q_UNUSED(owner);
    Q_UNUSED(group);
    return false;
#endif
}

bool RunsAsAdministrator() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

ScopedFileSizeLimit::ScopedFileSizeLimit(qint64 bytes) {
#ifdef Q_OS_UNIX
    rlimit old{};
    if (::getrlimit(RLIMIT_FSIZE, &old) != 0) return;
    previous_[0] = old.rlim_cur;
    previous_[1] = old.rlim_max;
    // A write past the limit would otherwise end the process (SIGXFSZ).
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. With the hard limit kept, the destructor can raise the soft
    // one again without special rights.
    rlimit limit{rlim_t(bytes), old.rlim_max};
    active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
    Q_UNUSED(bytes);
#endif
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
#ifdef Q_OS_UNIX
    if (!active_) return;
    rlimit old{rlim_t(previous_[0]), rlim_t(previous_[1])};
    ::setrlimit(RLIMIT_FSIZE, &old);
#endif
}

#include "support/PosixFiles.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool MakeHardLink(const QString& existing, const QString& link) {
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) == 0;
#else
    Q_UNUSED(existing);
    Q_UNUSED(link);
    return false;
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

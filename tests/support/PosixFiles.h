#pragma once

#include <QString>
#include <QtGlobal>

// File-system calls the tests need and Qt does not offer.

// Gives the file at existing a second name (a hard link) at link. False where the file system
// cannot.
bool MakeHardLink(const QString& existing, const QString& link);

// Makes link a symbolic link to target. On Windows (where QFile::link makes a shortcut, no link
// of the file system) false unless the user may make symbolic links (developer mode or an
// administrator) or where the file system makes no link that reads as one.
bool MakeSymbolicLink(const QString& target, const QString& link);

// Gives the file another owner and group; false when the process may not.
bool SetOwner(const QString& path, quint32 owner, quint32 group);

// Whether the process runs with the rights to give files to other users.
bool RunsAsAdministrator();

// While it lives, the process may write no file beyond bytes (as with a quota): a write past
// it fails with the system's "File too large". Where there is no such limit, active() is false.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(qint64 bytes);
    ~ScopedFileSizeLimit();
    bool active() const { return active_; }

private:
    bool active_ = false;
    quint64 previous_[2] = {};
};

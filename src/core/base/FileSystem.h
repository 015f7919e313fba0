#pragma once

#include <QString>
#include <QtGlobal>

// The few file-system facts and calls Qt does not offer. This is the one place that calls the
// operating system directly; elsewhere it is Qt only. On a system without these calls each
// answers as for a plain file of one link that the process owns.

// The reason the last system call failed, in the system's words; empty when none is known.
QString LastSystemError();

// Flushes an open file's data to disk. Empty, or the system's reason it could not.
QString SyncToDisk(int handle);

struct FileOwnership {
    bool known = false;    // false where the system keeps no owners
    quint64 links = 1;     // names (hard links) the file has
    quint32 owner = 0;     // user id
    quint32 group = 0;     // group id
};

// The owner, group and link count of the file at path (of a link's target).
FileOwnership OwnershipOf(const QString& path);

// Gives the file or folder at path the owner and group of was. Empty, or the system's reason.
QString GiveOwnership(const QString& path, const FileOwnership& was);

// Gives the open file (handle) the owner and group of was. Empty, or the system's reason
// it could not.
QString KeepOwnership(int handle, const FileOwnership& was);

// An advisory lock that only this program's writers honour, held on a small file at path, which
// exists while the lock is held. The system lets go of it when the holder dies, so no lock
// outlives its writer; a file left behind by one is taken over.
class FileLock {
public:
    enum class Result { Locked, Busy, CannotCreate };

    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to timeoutMilliseconds for another holder to let go.
    Result lock(int timeoutMilliseconds);
    void unlock();
    const QString& path() const { return path_; }
    // Why the lock file could not be made (CannotCreate).
    const QString& errorString() const { return error_; }

private:
    QString path_;
    QString error_;
    int handle_ = -1;
    void* fallback_ = nullptr;  // where the system has no such locks
};

#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The few file-system facts and calls Qt does not offer, for every platform (FileSystem.cpp for
// POSIX, FileSystemWindows.cpp for Windows); the save's other system calls sit in SharedRead and
// the code page's in core/savedata/CodePage932System*. On a system without these calls each
// answers as for a plain file of one link that the process owns.

// The reason the last system call failed, in the system's words; empty when none is known.
QString LastSystemError();

// Flushes an open file's data to disk. Empty, or the system's reason it could not.
QString SyncToDisk(int handle);

struct FileOwnership {
    bool known = false;  // false where the system keeps no owners, or the file is not there
    quint64 links = 1;   // names (hard links) the file has
    quint32 owner = 0;   // user id
    quint32 group = 0;   // group id
    quint32 mode = 0;    // the permission bits (07777)
    // Why the facts could not be read, when the file may well be there (an input/output error);
    // empty when they were read or the file does not exist.
    QString error;
    // Which file it is: two names of one file have the same device and file number.
    quint64 device = 0;
    quint64 fileNumber = 0;
    // When the file last changed (its data, names or permissions: the system's change time,
    // which no program can set back), in seconds since the epoch; 0 when unknown.
    qint64 changedAt = 0;

    bool sameFileAs(const FileOwnership& other) const {
        return known && other.known && device == other.device && fileNumber == other.fileNumber;
    }
};

// The owner, group, permissions and link count of the file at path (of a link's target).
FileOwnership OwnershipOf(const QString& path);

// Gives the file or folder at path the owner and group of was. Empty, or the system's reason.
QString GiveOwnership(const QString& path, const FileOwnership& was);

// Gives the open file (handle) the owner and group of was. Empty, or the system's reason
// it could not.
QString KeepOwnership(int handle, const FileOwnership& was);

// Gives the open file (handle) the permission bits of was (when was is not known, those any
// program gives a new file: 0666 less the umask), then reads them back: empty only when the
// file has exactly those bits, otherwise the system's reason or a description of the bits.
QString KeepPermissions(int handle, const FileOwnership& was);

// Takes permission bits away from the file or folder at path so that it has none beyond
// allowed; adds none. Empty, or the system's reason it could not.
QString NarrowPermissions(const QString& path, quint32 allowed);

// How RenameFile treats a file already at the new name.
enum class RenameHow {
    Replace,    // the old file at to is replaced (removed)
    Exchange,   // the two files swap names at once; both names must exist
    NoReplace,  // refused (TargetExists) when to exists
};
enum class RenameOutcome { Done, Unsupported, TargetExists, Failed };

// Renames from to to as one step of the file system. Unsupported where the system or the file
// system has no such rename (an exchange or a no-replace rename on an older system); error
// receives the system's reason on Failed.
RenameOutcome RenameFile(const QString& from, const QString& to, RenameHow how,
                         QString* error = nullptr);

// Flushes the data of the file at path to disk, opening it for reading only; its metadata (link
// count, times) only as far as the data needs them. Empty, or the system's reason.
QString SyncDataAt(const QString& path);

// Flushes a folder's entries to disk (names made, renamed or removed in it), so that a rename
// into it outlasts a power cut as well as a crash. Empty, or the system's reason; a system or
// file system that cannot sync a folder answers empty.
QString SyncFolder(const QString& path);

// How long after its last change a file's data are on the disk whoever wrote them: the system
// writes dirty data back by itself, Linux after 30 seconds (dirty_expire_centisecs), set-ups that
// spare a laptop's disk after 10 minutes at most. An hour leaves room beyond those, and for a
// clock moved forward meanwhile.
inline constexpr qint64 WrittenBackSeconds = 3600;

// Whether the file's data may still be in the system's memory only, so that a power cut could
// lose them: it changed less than WrittenBackSeconds before now (seconds since the epoch), or at
// a time that is unknown or ahead of now.
bool MayBeInMemoryOnly(const FileOwnership& file, qint64 now);

// A seam for tests and benchmarks: while a FileAgeShift lives, MayBeInMemoryOnly takes every
// file to have changed that many seconds earlier than it did, as no program can make a file.
class FileAgeShift {
public:
    explicit FileAgeShift(qint64 seconds);
    ~FileAgeShift();
    FileAgeShift(const FileAgeShift&) = delete;
    FileAgeShift& operator=(const FileAgeShift&) = delete;

    static qint64 Seconds();

private:
    qint64 previous_;
};

// What a flush to disk flushes: an open file whole (SyncToDisk), a file's data (SyncDataAt), a
// folder's entries (SyncFolder).
enum class SyncKind { File, Data, Folder };

// A seam for tests and benchmarks: while a SyncWatch lives, every flush that reaches the system
// is told to it first, with the path (empty for SyncToDisk, which has only a handle). A system
// or file system with nothing to flush (a folder on Windows) tells nothing.
class SyncWatch {
public:
    using Hook = std::function<void(SyncKind kind, const QString& path)>;
    explicit SyncWatch(Hook hook);
    ~SyncWatch();
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;

    static void Tell(SyncKind kind, const QString& path);

private:
    Hook previous_;
};

enum class LinkOutcome { Done, Unsupported, TargetExists, Failed };

// Gives the file at existing a second name, link (a hard link), never following a link at
// existing. Unsupported where the file system has none or refuses this file one (another
// device, too many links, a file this user may not link); error receives the reason on Failed.
LinkOutcome HardLinkFile(const QString& existing, const QString& link, QString* error = nullptr);

// An advisory lock that only this program's writers honour, held on an empty file at path. The
// file stays when the lock is let go (unlock), for the next holder to take, unless
// unlockAndRemove takes it away too. The system lets go of a lock when its holder dies, so no
// lock outlives its writer; an empty file that is there is taken over (opened for reading only,
// which is all a lock needs, so that a lock file of another user serves too), and one this
// process may not open at all is replaced. A link is never followed, and nothing that is not an
// empty regular file is opened, replaced or removed: a name taken by anything else is
// NotALockFile. A lock file made anew gets the owner and group given (those of the file it
// guards), as the backups do.
class FileLock {
public:
    enum class Result { Locked, Busy, CannotCreate, NotALockFile };

    explicit FileLock(QString path, const FileOwnership& owner = {});
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to timeoutMilliseconds for another holder to let go.
    Result lock(int timeoutMilliseconds);
    void unlock();
    // Lets go and removes the lock file, only the one held (never what took its name since).
    void unlockAndRemove();
    const QString& path() const { return path_; }
    // Why the lock file could not be made (CannotCreate), or what takes its name (NotALockFile).
    const QString& errorString() const { return error_; }

private:
    Result openLockFile(int& handle);

    QString path_;
    FileOwnership owner_;
    QString error_;
    int handle_ = -1;
    void* fallback_ = nullptr;  // where the system has no such locks
};

#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "core/base/FileSystem.h"

// The Windows versions of FileSystem.cpp's calls. Windows keeps no user and group ids: a file's
// owner is part of its security descriptor, so the ownership is reported unknown and only the
// link count is real.

namespace {

QString SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed()
                                 : QStringLiteral("system error %1").arg(code);
    LocalFree(text);
    return message;
}

// The path as Windows' wide-character calls take it: never narrowed to the 8-bit code page.
std::wstring NativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

}  // namespace

QString LastSystemError() {
    const int code = errno;
    return code == 0 ? QString() : QString::fromLocal8Bit(std::strerror(code));
}

QString SyncToDisk(int handle) {
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    if (file == INVALID_HANDLE_VALUE) return QStringLiteral("no file to flush");
    SyncWatch::Tell(SyncKind::File, {});
    if (!FlushFileBuffers(file)) return SystemMessage(GetLastError());
    return {};
}

FileOwnership OwnershipOf(const QString& path) {
    // Opened for no access at all, sharing everything: only its facts are read.
    const HANDLE file = CreateFileW(NativePath(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    FileOwnership ownership;
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND &&
            code != ERROR_SHARING_VIOLATION)
            ownership.error = SystemMessage(code);
        return ownership;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(file, &info)) {
        ownership.links = info.nNumberOfLinks;
        ownership.device = info.dwVolumeSerialNumber;
        ownership.fileNumber = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    } else {
        ownership.error = SystemMessage(GetLastError());
    }
    CloseHandle(file);
    return ownership;
}

QString SyncDataAt(const QString& path) {
    // Flushing needs write access on Windows; sharing everything, the game is not locked out.
    const HANDLE file = CreateFileW(NativePath(path).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return SystemMessage(GetLastError());
    SyncWatch::Tell(SyncKind::Data, path);
    QString reason;
    if (!FlushFileBuffers(file)) reason = SystemMessage(GetLastError());
    CloseHandle(file);
    return reason;
}

// NTFS journals its folders' entries itself; a folder cannot be flushed as a file is.
QString SyncFolder(const QString&) { return {}; }

LinkOutcome HardLinkFile(const QString& existing, const QString& link, QString* error) {
    if (CreateHardLinkW(NativePath(link).c_str(), NativePath(existing).c_str(), nullptr))
        return LinkOutcome::Done;
    const DWORD code = GetLastError();
    switch (code) {
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return LinkOutcome::TargetExists;
        case ERROR_INVALID_FUNCTION:
        case ERROR_NOT_SUPPORTED:
        case ERROR_NOT_SAME_DEVICE:
        case ERROR_TOO_MANY_LINKS:
        case ERROR_ACCESS_DENIED:
            return LinkOutcome::Unsupported;
        default:
            if (error) *error = SystemMessage(code);
            return LinkOutcome::Failed;
    }
}

// The owner is part of the security descriptor, which the replace keeps (RenameFile); a new file
// gets the one its folder gives, as any program's does.
QString GiveOwnership(const QString&, const FileOwnership&) { return {}; }
QString KeepOwnership(int, const FileOwnership&) { return {}; }
QString KeepPermissions(int, const FileOwnership&) { return {}; }
QString NarrowPermissions(const QString&, quint32) { return {}; }

namespace {

// How long a rename is tried again while another program (the game, a virus scanner, another
// writer checking the file) has the file open for a moment, which Windows refuses it for.
constexpr int RenameRetryMilliseconds = 2000;

bool Momentary(DWORD code) {
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION ||
           code == ERROR_ACCESS_DENIED;
}

// Whether the file's permissions are its own (a protected list, or entries of its own) rather
// than only those its folder passes on, which a new file in the folder gets as well.
bool HasPermissionsOfItsOwn(PSECURITY_DESCRIPTOR descriptor, PACL list) {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!GetSecurityDescriptorControl(descriptor, &control, &revision)) return true;
    if (control & SE_DACL_PROTECTED) return true;
    if (!list) return false;
    for (DWORD i = 0; i < list->AceCount; ++i) {
        void* entry = nullptr;
        if (GetAce(list, i, &entry) && !(static_cast<ACE_HEADER*>(entry)->AceFlags & INHERITED_ACE))
            return true;
    }
    return false;
}

// Gives from the attributes and permissions of the file at to, which it replaces: a single
// rename keeps the new file's own. Empty, or why they could not be given.
QString CarryOver(const std::wstring& from, const std::wstring& to) {
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};  // nothing to replace
    constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (!SetFileAttributesW(from.c_str(),
                            (attributes & Kept) ? (attributes & Kept) : FILE_ATTRIBUTE_NORMAL))
        return SystemMessage(GetLastError());
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = GetNamedSecurityInfoW(to.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                             nullptr, nullptr, &list, nullptr, &descriptor);
    if (read != ERROR_SUCCESS) return {};  // a file system that keeps no permissions
    QString reason;
    if (HasPermissionsOfItsOwn(descriptor, list)) {
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        GetSecurityDescriptorControl(descriptor, &control, &revision);
        const SECURITY_INFORMATION which =
            DACL_SECURITY_INFORMATION |
            ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                           : UNPROTECTED_DACL_SECURITY_INFORMATION);
        const DWORD written =
            SetNamedSecurityInfoW(const_cast<wchar_t*>(from.c_str()), SE_FILE_OBJECT, which,
                                  nullptr, nullptr, list, nullptr);
        if (written != ERROR_SUCCESS)
            reason = QStringLiteral("the file's permissions cannot be kept (%1)")
                         .arg(SystemMessage(written));
    }
    LocalFree(descriptor);
    return reason;
}

}  // namespace

RenameOutcome RenameFile(const QString& from, const QString& to, RenameHow how, QString* error) {
    // Windows has no rename that swaps two files.
    if (how == RenameHow::Exchange) return RenameOutcome::Unsupported;
    const std::wstring source = NativePath(from);
    const std::wstring target = NativePath(to);
    // A read-only file is not replaced (Windows refuses it, and would go on refusing).
    if (how == RenameHow::Replace) {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
            if (error) *error = QStringLiteral("the file is read-only");
            return RenameOutcome::Failed;
        }
    }
    if (how == RenameHow::Replace) {
        if (const QString reason = CarryOver(source, target); !reason.isEmpty()) {
            if (error) *error = reason;
            return RenameOutcome::Failed;
        }
    }
    const QDeadlineTimer deadline(RenameRetryMilliseconds);
    for (;;) {
        DWORD code = ERROR_SUCCESS;
        if (how == RenameHow::Replace) {
            // One rename, so that the file is the old one or the new one whenever the program
            // is stopped (ReplaceFileW may move the old one aside first).
            if (!MoveFileExW(source.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                code = GetLastError();
        } else if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            code = GetLastError();
            if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
                return RenameOutcome::TargetExists;
        }
        if (code == ERROR_SUCCESS) return RenameOutcome::Done;
        if (!Momentary(code) || deadline.hasExpired()) {
            if (error) *error = SystemMessage(code);
            return RenameOutcome::Failed;
        }
        QThread::msleep(10);
    }
}

// The lock is the lock file opened without sharing: a second opener is refused until the holder
// closes it, and the system closes it when the holder dies. The file stays for the next holder,
// who simply opens it again. It is opened without following a link, and only an empty regular
// file is taken.
FileLock::FileLock(QString path, const FileOwnership& owner)
    : path_(std::move(path)), owner_(owner) {}

FileLock::~FileLock() { unlock(); }

FileLock::Result FileLock::openLockFile(int&) { return Result::CannotCreate; }

namespace {

QString NotALock(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return QStringLiteral("a symbolic link");
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return QStringLiteral("a folder");
    return {};
}

}  // namespace

FileLock::Result FileLock::lock(int timeoutMilliseconds) {
    if (fallback_) return Result::Locked;
    const std::wstring name = NativePath(path_);
    const QDeadlineTimer deadline(timeoutMilliseconds);
    for (;;) {
        const DWORD named = GetFileAttributesW(name.c_str());
        if (named != INVALID_FILE_ATTRIBUTES) {
            if (const QString what = NotALock(named); !what.isEmpty()) {
                error_ = what;
                return Result::NotALockFile;
            }
        }
        const HANDLE handle =
            CreateFileW(name.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES | DELETE, 0, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            BY_HANDLE_FILE_INFORMATION info{};
            LARGE_INTEGER size{};
            QString what;
            if (GetFileType(handle) != FILE_TYPE_DISK)
                what = QStringLiteral("a special file");
            else if (!GetFileInformationByHandle(handle, &info) || !GetFileSizeEx(handle, &size))
                error_ = SystemMessage(GetLastError());
            else if (what = NotALock(info.dwFileAttributes); what.isEmpty() && size.QuadPart != 0)
                what = QStringLiteral("a file with content");
            if (!what.isEmpty() || !error_.isEmpty()) {
                CloseHandle(handle);
                if (what.isEmpty()) return Result::CannotCreate;
                error_ = what;
                return Result::NotALockFile;
            }
            fallback_ = handle;
            return Result::Locked;
        }
        const DWORD code = GetLastError();
        // A holder that is letting go has the file open for deletion: access is denied then.
        if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED &&
            code != ERROR_LOCK_VIOLATION) {
            error_ = SystemMessage(code);
            return Result::CannotCreate;
        }
        if (deadline.hasExpired()) {
            if (code == ERROR_ACCESS_DENIED) {
                // Denied all along, not only while a holder let go: the folder refuses the file.
                error_ = SystemMessage(code);
                return Result::CannotCreate;
            }
            return Result::Busy;
        }
        QThread::msleep(5);
    }
}

void FileLock::unlock() {
    if (!fallback_) return;
    CloseHandle(static_cast<HANDLE>(fallback_));
    fallback_ = nullptr;
}

void FileLock::unlockAndRemove() {
    if (!fallback_) return;
    const auto handle = static_cast<HANDLE>(fallback_);
    // Removed through the handle held, so that nothing that took the name meanwhile is; a lock
    // file left read-only (by another user's writer) is made removable first.
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(handle, &info) &&
        (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
    }
    FILE_DISPOSITION_INFO remove{TRUE};
    SetFileInformationByHandle(handle, FileDispositionInfo, &remove, sizeof remove);
    CloseHandle(handle);
    fallback_ = nullptr;
}

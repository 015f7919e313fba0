#include <io.h>
#include <windows.h>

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
    if (!FlushFileBuffers(file)) return SystemMessage(GetLastError());
    return {};
}

FileOwnership OwnershipOf(const QString& path) {
    // Opened for no access at all, sharing everything: only its facts are read.
    const HANDLE file = CreateFileW(NativePath(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!ok) return {};
    FileOwnership ownership;
    ownership.links = info.nNumberOfLinks;
    ownership.device = info.dwVolumeSerialNumber;
    ownership.fileNumber = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return ownership;
}

QString SyncDataAt(const QString& path) {
    // Flushing needs write access on Windows; sharing everything, the game is not locked out.
    const HANDLE file = CreateFileW(NativePath(path).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return SystemMessage(GetLastError());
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

QString GiveOwnership(const QString&, const FileOwnership&) { return {}; }
QString KeepOwnership(int, const FileOwnership&) { return {}; }

// The lock is the lock file opened without sharing: a second opener is refused until the holder
// closes it, and the system closes it when the holder dies. It is deleted on that close, and a
// file left behind (by a system crash) is simply opened again.
FileLock::FileLock(QString path) : path_(std::move(path)) {}

FileLock::~FileLock() { unlock(); }

FileLock::Result FileLock::lock(int timeoutMilliseconds) {
    if (fallback_) return Result::Locked;
    const std::wstring name = NativePath(path_);
    const QDeadlineTimer deadline(timeoutMilliseconds);
    for (;;) {
        const HANDLE handle =
            CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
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

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include "core/base/SharedRead.h"

bool OpenForSharedReading(QFile& file) {
    // QFile shares reading and writing but not deletion, which also refuses a rename over the
    // file while it is open.
    const HANDLE handle =
        CreateFileW(QDir::toNativeSeparators(file.fileName()).toStdWString().c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return file.open(QIODevice::ReadOnly);  // Qt's reason
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return file.open(QIODevice::ReadOnly);
    }
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    _close(descriptor);
    return false;
}

void WaitUntilReplaceable(const QString& path, int timeoutMilliseconds) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const QDeadlineTimer deadline(timeoutMilliseconds);
    for (;;) {
        // The rename over a file is refused while anything has it open, even sharing its
        // deletion; an open without sharing succeeds only when nothing has.
        const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
            return;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION || deadline.hasExpired()) return;
        QThread::msleep(5);
    }
}

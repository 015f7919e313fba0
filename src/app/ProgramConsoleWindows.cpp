#include <io.h>
#include <windows.h>

#include <cstdio>

#include "app/ProgramConsole.h"
// shellapi.h after windows.h, which it needs.
#include <shellapi.h>

namespace {

// Whether the standard handle already leads to a file, a pipe or a console.
bool Leads(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseStartingConsole() {
    const bool output = Leads(STD_OUTPUT_HANDLE);
    const bool error = Leads(STD_ERROR_HANDLE);
    if (output && error) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!error) std::freopen("CONOUT$", "w", stderr);
    // The texts are UTF-8, as on every other system.
    SetConsoleOutputCP(CP_UTF8);
}

QStringList ProgramArguments(int, const char* const*) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList list;
    for (int i = 0; i < count; ++i) list.append(QString::fromWCharArray(arguments[i]));
    LocalFree(arguments);
    return list;
}

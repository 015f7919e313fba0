#include <fcntl.h>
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

// The same bytes as on every other system: UTF-8 with LF line ends, not CR LF.
void Untranslated(FILE* stream) {
    if (const int handle = _fileno(stream); handle >= 0) _setmode(handle, _O_BINARY);
}

}  // namespace

void UseStartingConsole() {
    const bool output = Leads(STD_OUTPUT_HANDLE);
    const bool error = Leads(STD_ERROR_HANDLE);
    if ((!output || !error) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!output) std::freopen("CONOUT$", "w", stdout);
        if (!error) std::freopen("CONOUT$", "w", stderr);
        SetConsoleOutputCP(CP_UTF8);
    }
    Untranslated(stdout);
    Untranslated(stderr);
}

QStringList ProgramArguments(int, const char* const*) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList list;
    for (int i = 0; i < count; ++i) list.append(QString::fromWCharArray(arguments[i]));
    LocalFree(arguments);
    return list;
}

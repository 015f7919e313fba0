// The child process of tst_save_write_killed: stores the two write-loop contents alternately into
// the save named by its argument, until it is killed. It says "ready" once it is about to start
// and "written" after each write,
// and stops by itself after a bounded number of writes, so that a parent that dies cannot leave it
// writing forever.
#include <QString>
#include <cstdio>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

#include "core/savedata/SaveFile.h"
#include "support/WriteLoopContents.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVEFILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY);  // the parent reads "ready\n", not CR LF
#endif
    const WriteLoopContents contents[] = {WriteLoopContentsFor(0), WriteLoopContentsFor(1)};
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    constexpr int MaxWrites = 5000;
    for (int n = 0; n < MaxWrites; ++n) {
        const WriteLoopContents& next = contents[n % 2];
        const SaveResult written = WriteSaveData(path, next.data, next.options);
        if (!written.ok()) {
            std::fprintf(stderr, "write %d: %s\n", n, qPrintable(written.message()));
            return 1;
        }
        // As the editor does after its message, so that a kill can land in the pruning too.
        PruneAfterWrite(path, written);
        std::fputs("written\n", stdout);  // lets the parent tell where its kills landed
        std::fflush(stdout);
    }
    return 0;
}

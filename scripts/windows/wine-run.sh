#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in the Wine prefix that wine-tests.sh
# prepares (NAVARUNE_WINE_PREFIX), finding the Windows Qt's and mingw's DLLs.
# The build's CMAKE_CROSSCOMPILING_EMULATOR, so CTest runs every test program through it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${NAVARUNE_WINE_PREFIX:-$here/../../build-win64/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
qt=${NAVARUNE_QT_WIN_DIR:?NAVARUNE_QT_WIN_DIR names the Windows Qt}
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(winepath -w "$qt/bin" 2>/dev/null);$(winepath -w "$gcc_runtime" 2>/dev/null);$(winepath -w "$pthread_runtime" 2>/dev/null)"
# Qt's settings reach a Windows program through HKCU\Environment (wine-tests.sh); the offscreen
# platform also takes the font folder from there.
exec wine "$@"

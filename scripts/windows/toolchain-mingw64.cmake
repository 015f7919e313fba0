# Cross build for Windows x86_64 with Debian's mingw-w64 (posix threads: std::thread and
# std::mutex need them). Programs come from the build machine; libraries, headers and CMake
# packages only from the Windows side, so glibc's headers never shadow mingw's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NAVARUNE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NAVARUNE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NAVARUNE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${NAVARUNE_MINGW_TRIPLE}-windres)

# The Windows Qt (NAVARUNE_QT_WIN_DIR) is searched like the mingw sysroot.
set(CMAKE_FIND_ROOT_PATH /usr/${NAVARUNE_MINGW_TRIPLE})
if(DEFINED ENV{NAVARUNE_QT_WIN_DIR})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{NAVARUNE_QT_WIN_DIR})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and other built programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

#!/usr/bin/env bash
# Navarune for Windows x86_64, built on Debian: one command that installs what it needs, builds
# the minimal Windows Qt from Debian's qt6-base source when its cache is missing
# (scripts/windows/build-qt.sh), cross-builds Navarune with mingw-w64, runs the whole suite
# under Wine and packs dist/navarune-<version>-win64.zip.
#   scripts/windows.sh [--no-tests] [--no-zip]
#   NAVARUNE_QT_WIN_DIR         the Windows Qt's cache (default /var/cache/navarune/qt6-win64-<version>)
#   CMAKE_BUILD_PARALLEL_LEVEL  jobs of every build step (default: all cores, the Qt build 8)
#   NAVARUNE_WINE_TEST_JOBS     test programs run under Wine at once (default 8)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
run_tests=1
make_zip=1
for arg in "$@"; do
  case "$arg" in
    --no-tests) run_tests=0 ;;
    --no-zip) make_zip=0 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

started=$(date +%s)
qt=$(scripts/windows/build-qt.sh | tail -n 1)
export NAVARUNE_QT_WIN_DIR=$qt
echo "windows: Qt for Windows in $qt ($(( $(date +%s) - started )) s)"

build=build-win64
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DNAVARUNE_BENCH=OFF -DNAVARUNE_TESTS=$([ $run_tests = 1 ] && echo ON || echo OFF) >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "windows: built ($(( $(date +%s) - started )) s)"

if [ $run_tests = 1 ]; then
  scripts/windows/wine-tests.sh "$build" "$qt"
  echo "windows: tests under Wine done ($(( $(date +%s) - started )) s)"
fi
if [ $make_zip = 1 ]; then
  scripts/windows/pack.sh "$build" "$qt"
  if [ $run_tests = 1 ]; then
    version=$(sed -n 's/^project(Navarune VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    scripts/windows/check-zip.sh "dist/navarune-$version-win64.zip" "$build" build
  fi
fi
echo "windows: done in $(( $(date +%s) - started )) s"

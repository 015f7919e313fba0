#!/usr/bin/env bash
# Builds the minimal Windows x86_64 Qt (Core, Gui, Widgets, the windows platform plugin) from
# Debian's own qt6-base source with Debian's patches, into a cache outside the clone.
# Skips the build when the cache is complete. Needs root (or sudo) for the packages.
#   NAVARUNE_QT_WIN_DIR  where the Windows Qt goes (default /var/cache/navarune/qt6-win64-<version>)
#   NAVARUNE_QT_JOBS     parallel jobs of the Qt build (default: CMAKE_BUILD_PARALLEL_LEVEL, else 8)
# Prints the install folder as its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/windows/common.sh
. "$here/common.sh"

windows_install_packages

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%-*}
upstream=${upstream#*:}
prefix=${NAVARUNE_QT_WIN_DIR:-/var/cache/navarune/qt6-win64-$version}
stamp="$prefix/.navarune-complete"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
  echo "Windows Qt $version is cached in $prefix"
  echo "$prefix"
  exit 0
fi

windows_add_source_entry

work=${NAVARUNE_QT_WIN_WORK:-/var/cache/navarune/qt6-win64-build-$version}
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# apt-get source unpacks with dpkg-source, which applies every patch of debian/patches.
apt-get source --only-source "qt6-base=$version" >source.log 2>&1 || { cat source.log >&2; exit 1; }
src=$(find . -maxdepth 1 -type d -name "qt6-base-*" | head -n1)
[ -n "$src" ] || { echo "apt-get source gave no qt6-base folder" >&2; exit 1; }
if [ -f "$src/debian/patches/series" ]; then
  expected=$(grep -cv '^\s*\(#\|$\)' "$src/debian/patches/series" || true)
  applied=$(grep -cv '^\s*$' "$src/.pc/applied-patches" 2>/dev/null || echo 0)
  if [ "$applied" != "$expected" ]; then
    echo "Debian's patches are not all applied ($applied of $expected)" >&2
    exit 1
  fi
  echo "Debian's $applied patches applied to qt6-base $upstream"
fi

jobs=${NAVARUNE_QT_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-8}}
rm -rf "$prefix"
cmake -S "$src" -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
  >configure.log 2>&1 || { tail -n 60 configure.log >&2; exit 1; }
cmake --build build --parallel "$jobs" >build.log 2>&1 || { tail -n 60 build.log >&2; exit 1; }
cmake --install build >install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll plugins/platforms/qwindows.dll \
         plugins/platforms/qoffscreen.dll lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake; do
  [ -f "$prefix/$f" ] || { echo "The Windows Qt lacks $f" >&2; exit 1; }
done
echo "$version" >"$stamp"
cd /
rm -rf "$work"
echo "Windows Qt $version built into $prefix"
echo "$prefix"

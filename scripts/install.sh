#!/usr/bin/env bash
# Installs the editor and navarune-cli from build/, building first whatever installing needs
# (after scripts/run.sh or scripts/test.sh that is nothing, or little):
#   scripts/install.sh                 into /usr/local
#   scripts/install.sh --prefix DIR    into DIR
#   scripts/install.sh --deb           as the Debian package build/navarune_VERSION_ARCH.deb,
#                                      with apt-get (which also installs its dependencies)
#   scripts/install.sh --deb-only      builds that package and does not install it
# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs (default: every core).
# The build runs as the calling user; only the install step needs root, and a normal user's run
# asks sudo for that step alone (and not at all for a --prefix the user may write).
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=/usr/local
deb=no
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) [ $# -ge 2 ] || { echo "--prefix needs a folder" >&2; exit 2; }; prefix=$2; shift ;;
    --prefix=*) prefix=${1#--prefix=} ;;
    --deb) deb=yes ;;
    --deb-only) deb=only ;;
    -h|--help) sed -n '2,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "unknown option: $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

# Runs its arguments as root: directly when this is root, otherwise with sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; return; fi
  command -v sudo > /dev/null || { echo "Need root or sudo for: $*" >&2; exit 1; }
  sudo "$@"
}

scripts/install-deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target navarune_installable

if [ "$deb" != no ]; then
  (cd build && cpack)
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
  package="./build/navarune_${version}_$(dpkg --print-architecture).deb"
  if [ "$deb" = only ]; then
    echo "Built $package (not installed)"
    exit 0
  fi
  as_root apt-get install -y "$package"
  exit 0
fi

# A folder the user may write in (or the nearest one above it that exists) needs no root.
writable=$prefix
while [ ! -e "$writable" ]; do writable=$(dirname "$writable"); done
if [ -w "$writable" ]; then
  cmake --install build --prefix "$prefix"
else
  as_root cmake --install build --prefix "$prefix"
fi

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Needs root, or sudo for a normal user.
set -euo pipefail

# dpkg-dev and file build the Debian package (dpkg-shlibdeps finds its dependencies);
# lintian and appstream check it; clang-format checks the format. libxcb-damage0-dev: bench_coldstart watches the X server.
# lld links the tests.
packages=(cmake ninja-build g++ clang libclang-rt-14-dev lld qt6-base-dev libgl-dev libsimpleini-dev
          libbenchmark-dev fonts-ipafont dpkg-dev file lintian appstream
          qt6-translations-l10n nlohmann-json3-dev clang-format libxcb-damage0-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

# Shared by the Windows scripts (sourced, not run).

windows_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The cross compiler, Wine, the host Qt tools (moc, rcc, uic of the same version), what
# apt-get source needs, and a virtual display with a screenshot tool for the look check.
windows_install_packages() {
  local packages=(cmake ninja-build dpkg-dev zip unzip file qt6-base-dev qt6-base-dev-tools
                  qt6-translations-l10n libsimpleini-dev nlohmann-json3-dev
                  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  mingw-w64-x86-64-dev wine wine64 fonts-ipafont
                  xvfb x11-apps imagemagick)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  windows_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive windows_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs a deb-src entry; adds one for Debian's own archive only when none exists.
windows_add_source_entry() {
  if grep -rqsE '^\s*(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  . /etc/os-release
  local suite=${VERSION_CODENAME:-bookworm}
  echo "Adding a deb-src entry for Debian's $suite archive"
  windows_sudo tee /etc/apt/sources.list.d/navarune-debian-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  windows_sudo apt-get update -qq
}

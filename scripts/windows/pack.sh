#!/usr/bin/env bash
# Packs the cross build into dist/navarune-<version>-win64.zip: a portable program folder that
# runs where it is unpacked.
#   scripts/windows/pack.sh BUILD QT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
qt=$2
version=$(sed -n 's/^project(Navarune VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=navarune-$version-win64
stage=$build/pack/$name
rm -rf "$build/pack"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations" "$stage/licenses"

cp "$build/src/app/navarune.exe" "$build/src/cli/navarune-cli.exe" "$stage/"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
[ -f "$qt/plugins/styles/qwindowsvistastyle.dll" ] && cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
rmdir --ignore-fail-on-non-empty "$stage/plugins/styles"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$stage/"
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll

# Qt finds its plugins and translations beside the program.
printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' >"$stage/qt.conf"
cp /usr/share/qt6/translations/qtbase_ja.qm "$stage/translations/"

# Qt is LGPL-3 (the GPL-3 it builds on comes along); the GCC runtime is GPL-3 with the runtime
# library exception; winpthreads is under mingw-w64's licences.
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
cp /usr/share/doc/libqt6widgets6/copyright "$stage/licenses/Qt-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/GCC-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-copyright.txt"
cp "$here/README-windows.txt" "$stage/README.txt"
# Windows' own tools read these texts; they get Windows line ends.
for text in "$stage/README.txt" "$stage/qt.conf" "$stage"/licenses/*.txt; do
  sed -i 's/\r$//; s/$/\r/' "$text"
done

mkdir -p "$root/dist"
rm -f "$root/dist/$name.zip"
(cd "$build/pack" && zip -qr -9 -X "$root/dist/$name.zip" "$name")
echo "windows: $root/dist/$name.zip ($(du -k "$root/dist/$name.zip" | cut -f1) KiB, unpacked $(du -sk "$stage" | cut -f1) KiB)"

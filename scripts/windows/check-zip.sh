#!/usr/bin/env bash
# Checks the packed zip under Wine as a player gets it: unpacked into a fresh folder, run with no
# DLL path but its own. navarune-cli.exe answers --version, dumps a synthetic save and writes
# Japanese names into it, each exactly as the Linux build (when BUILD-LINUX holds one) would;
# with Xvfb, the editor opens the save on a virtual display and a screenshot of it is kept for
# the look check.
#   scripts/windows/check-zip.sh ZIP BUILD-WIN64 [BUILD-LINUX]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$(realpath "$1")
build=$(cd "$2" && pwd)
linux=""
if [ -n "${3:-}" ] && [ -d "$3" ]; then linux=$(cd "$3" && pwd); fi
work=$build/zip-check
rm -rf "$work"
mkdir -p "$work"
cd "$work"
unzip -q "$zip"
program=$(find . -maxdepth 1 -type d -name 'navarune-*-win64' | head -n1)
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
fail() { echo "windows: zip check FAILED: $*" >&2; exit 1; }

version=$(wine "$program/navarune-cli.exe" --version)
[ "$version" = "navarune-cli $(sed -n 's/^project(Navarune VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")" ] ||
  fail "navarune-cli.exe --version says '$version'"
"$here/wine-run.sh" "$build/tests/write_test_save.exe" save.cds >/dev/null ||
  fail "no test save"
printf '%s' '{"SaveData": {"FirstName": "ペドロ", "FamilyName": "ダ・シルバ", "Money": 1234}}' >edit.json
cp save.cds written.cds
wine "$program/navarune-cli.exe" dump save.cds >dump.json || fail "dump"
wine "$program/navarune-cli.exe" write written.cds edit.json || fail "write"
wine "$program/navarune-cli.exe" dump written.cds >written.json || fail "dump after the write"
grep -q '"FirstName": "ペドロ"' written.json || fail "the written name does not read back"
if grep -q $'\r' dump.json; then fail "the dump has CR line ends"; fi
if [ -n "$linux" ] && [ -x "$linux/src/cli/navarune-cli" ]; then
  cp save.cds linux-written.cds
  "$linux/src/cli/navarune-cli" dump save.cds >linux-dump.json
  "$linux/src/cli/navarune-cli" write linux-written.cds edit.json
  cmp -s dump.json linux-dump.json || fail "the dump differs from the Linux build's"
  cmp -s written.cds linux-written.cds || fail "the written save differs from the Linux build's"
  echo "windows: zip check: dump and write byte-identical to the Linux build's"
fi

if command -v Xvfb >/dev/null && command -v xwd >/dev/null && command -v convert >/dev/null; then
  display=:$((90 + RANDOM % 400))
  Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 2
  # -platform overrides the offscreen platform the test prefix sets for the suite.
  DISPLAY=$display wine "$program/navarune.exe" -platform windows written.cds >editor.log 2>&1 &
  editor=$!
  sleep 20
  xwd -root -display "$display" -silent | convert xwd:- "$build/editor-under-wine.png"
  kill "$editor" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  colours=$(convert "$build/editor-under-wine.png" -format '%k' info:)
  [ "$colours" -gt 16 ] || fail "the editor drew no window under Wine (see $work/editor.log)"
  echo "windows: look check: the editor under Wine with the written save: $build/editor-under-wine.png"
else
  echo "windows: look check skipped (needs Xvfb, xwd and ImageMagick: apt-get install xvfb x11-apps imagemagick)"
fi
echo "windows: zip check passed"

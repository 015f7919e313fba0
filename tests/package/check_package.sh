#!/usr/bin/env bash
# The Debian package as a user gets it: built with cpack from the build folder into a folder of
# its own, unpacked with dpkg-deb, its programs run from there, its files and control fields
# checked, and lintian and appstreamcli run over it when they are installed (any error or
# warning fails).
#   check_package.sh BUILD_DIR WRITE_TEST_SAVE VERSION
set -euo pipefail
build=$1 write_test_save=$2 version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
deb=$work/out/navarune_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"
root=$work/root
dpkg-deb -x "$deb" "$root"

# The unpacked programs, on a terminal without a display.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
answer=$("${no_display[@]}" "$root/usr/bin/navarune-cli" --version)
[ "$answer" = "navarune-cli $version" ] || fail "navarune-cli --version printed \"$answer\""
answer=$("${no_display[@]}" "$root/usr/bin/navarune" --version)
[ "$answer" = "navarune $version" ] || fail "navarune --version printed \"$answer\""
"$write_test_save" "$work/SAVEDATA.CDS"
"$root/usr/bin/navarune-cli" dump "$work/SAVEDATA.CDS" > "$work/unpacked.json" ||
  fail "the unpacked navarune-cli could not dump a save"
grep -q '"NowYear": 1530' "$work/unpacked.json" || fail "the dump lacks the save's year"
grep -q '"Money": 123456' "$work/unpacked.json" || fail "the dump lacks the save's money"
"$build/src/cli/navarune-cli" dump "$work/SAVEDATA.CDS" > "$work/built.json"
cmp -s "$work/unpacked.json" "$work/built.json" || fail "the unpacked navarune-cli dumps otherwise than the built one"

# The files a package of a program needs, and their versions.
for file in usr/share/man/man1/navarune.1.gz usr/share/man/man1/navarune-cli.1.gz \
            usr/share/doc/navarune/copyright usr/share/doc/navarune/changelog.gz \
            usr/share/applications/navarune.desktop \
            usr/share/metainfo/org.example.navarune.metainfo.xml; do
  [ -f "$root/$file" ] || fail "$file is missing"
done
zcat "$root/usr/share/doc/navarune/changelog.gz" | head -n 1 | grep -q "^navarune ($version) " ||
  fail "the changelog's newest entry is not for $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.example.navarune.metainfo.xml" ||
  fail "the AppStream metadata lists no release $version"
for program in navarune navarune-cli; do
  if readelf -S "$root/usr/bin/$program" | grep -q '\.debug_'; then fail "usr/bin/$program is not stripped"; fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'libc6 ' 'libqt6widgets6 ' 'qt6-qpa-plugins' 'fonts-ipafont'; do
  case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done

# lintian and appstreamcli, when installed (scripts/install-deps.sh installs both). The
# metadata's web addresses are not fetched: the suite runs without a network.
if command -v lintian > /dev/null; then
  status=0
  report=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
  grep -v '^running with root privileges' <<< "$report" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
  echo "package: lintian passed"
else
  echo "package: lintian not installed, skipped (scripts/install-deps.sh installs it)"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.navarune.metainfo.xml" ||
    fail "appstreamcli rejects the AppStream metadata"
else
  echo "package: appstreamcli not installed, skipped (scripts/install-deps.sh installs it)"
fi
echo "package: $(basename "$deb") checked"

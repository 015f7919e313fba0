#!/usr/bin/env bash
# Runs the cross build's whole suite under Wine, in a Wine prefix of its own beside the build.
#   scripts/windows/wine-tests.sh BUILD QT
set -euo pipefail
build=$(cd "$1" && pwd)
export NAVARUNE_QT_WIN_DIR=$2
export NAVARUNE_WINE_PREFIX=$build/wine
export WINEPREFIX=$NAVARUNE_WINE_PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fonts=/usr/share/fonts/opentype/ipafont-gothic
if [ ! -f "$WINEPREFIX/.navarune-ready" ]; then
  # Making a prefix fails now and then while another Wine is starting: once more, and then
  # with the reason shown.
  for try in 1 2; do
    rm -rf "$WINEPREFIX"
    if wineboot --init >"$build/wineboot.log" 2>&1 && wineserver -w; then break; fi
    if [ "$try" = 2 ]; then
      cat "$build/wineboot.log" >&2
      echo "wine-tests.sh: cannot make the Wine prefix $WINEPREFIX" >&2
      exit 1
    fi
    wineserver -k 2>/dev/null || true
  done
  # QtTest writes to the debugger unless told otherwise; the GUI tests run offscreen, which
  # finds fonts only in QT_QPA_FONTDIR.
  for setting in QT_FORCE_STDERR_LOGGING=1 QT_QPA_PLATFORM=offscreen \
                 "QT_QPA_FONTDIR=$(winepath -w "$fonts")"; do
    wine reg add 'HKCU\Environment' /v "${setting%%=*}" /t REG_SZ /d "${setting#*=}" /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/.navarune-ready"
fi
jobs=${NAVARUNE_WINE_TEST_JOBS:-8}
status=0
# A test program that dies under Wine before it prints anything, now and then on a loaded
# machine and never on Linux, is Wine's: a failed test runs once more, and fails the
# suite only when it fails again (both runs are in the log).
QT_FORCE_STDERR_LOGGING=1 QT_QPA_FONTDIR="$fonts" \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --repeat until-pass:2 || status=$?
wineserver -k 2>/dev/null || true
exit $status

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
  rm -rf "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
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
QT_FORCE_STDERR_LOGGING=1 QT_QPA_FONTDIR="$fonts" \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=$?
wineserver -k 2>/dev/null || true
exit $status

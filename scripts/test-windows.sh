#!/usr/bin/env bash
# The 32-bit Windows build and its tests under Wine: the cross-built suites through ctest (the
# core's, and the Windows services' against the real system), then the script clients against
# the registered Kelvarin.dll in a fresh prefix, with a virtual display for the real boxes and
# file dialogs, then the native editor's tests. The clients compare package imports with the Linux build's kelvarin, so the dev
# preset is built first.
#
#   scripts/test-windows.sh        (after scripts/setup.sh and the dev build)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset win32
cmake --build --preset win32
# A prefix of the build's own, made before the suites start several Wine processes at once.
export WINEPREFIX=$PWD/build/win32/wine-prefix WINEDEBUG=-all
[[ -d $WINEPREFIX ]] || wineboot -i >/dev/null 2>&1
ctest --preset win32 -LE display
# Where the core's conversions and the platform's own differ (a report: docs/windows.md).
wine build/win32/tests/windows/kelvarin_conversions_differential.exe 2500 3
wineserver -k 2>/dev/null || true
unset WINEPREFIX
xvfb-run -a bash tests/windows/run-clients.sh build/win32 build/dev/frontends/cli/kelvarin
# The native editor on a virtual display and a prefix of its own (the display label): the
# renderer's tests, and the UI client's scenarios against Kelvarin.dll from a VBScript host at
# 96, 120 and 144 dpi in one prefix, one test at a time (about two and a half minutes with the
# prefix made, on a machine shared with other builds).
ctest --preset win32 -L display

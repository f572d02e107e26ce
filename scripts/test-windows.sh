#!/usr/bin/env bash
# The Windows builds and their tests under Wine, the 32-bit one (win32) in a 32-bit prefix, then
# the 64-bit one (win64-release) in a 64-bit prefix: the cross-built suites through ctest (the
# core's, and the Windows services' against the real system), the script clients against the
# registered Kelvarin.dll in a fresh prefix with a virtual display for the real boxes and file
# dialogs, the native editor's tests, and the installed SDK with a host built from it. The
# clients compare package imports with the Linux build's kelvarin, so the dev preset is built
# first.
#
#   scripts/test-windows.sh [x86|x64]     (after scripts/setup.sh and the dev build; both halves
#                                         when none is named)
set -eEuo pipefail
# A command that stops the run says so, with the disk's room (a full run's trees and Wine prefixes
# take about 8 GB): some commands print nothing of their own when they fail.
trap 'echo "test-windows: \"$BASH_COMMAND\" failed with exit $? (line $LINENO)" >&2; df -h . >&2' ERR
cd "$(dirname "$0")/.."

# windows_build PRESET WINEARCH: builds PRESET and runs its suites, clients and display tests.
windows_build() (
  local preset=$1
  export WINEARCH=$2 WINEDEBUG=-all
  source tests/windows/wine.sh
  echo "== $preset ($WINEARCH)"
  local started=$SECONDS
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  # A prefix of the build's own, made before the suites start several Wine processes at once.
  export WINEPREFIX=$PWD/build/$preset/wine-prefix
  [[ -d $WINEPREFIX ]] || kelvarin_wineboot
  ctest --preset "$preset" -LE display
  if [[ $preset == win32 ]]; then
    # Where the core's conversions and the platform's own differ (a report: docs/windows.md).
    wine "build/$preset/tests/windows/kelvarin_conversions_differential.exe" 2500 3
  fi
  wineserver -k 2>/dev/null || true
  unset WINEPREFIX
  xvfb-run -a bash tests/windows/run-clients.sh "build/$preset" build/dev/frontends/cli/kelvarin
  # The native editor on a virtual display and a prefix of its own (the display label): the
  # renderer's tests, and the UI client's scenarios against Kelvarin.dll from a VBScript host at
  # 96, 120 and 144 dpi in one prefix, one test at a time (about two and a half minutes with the
  # prefix made, on a machine shared with other builds).
  ctest --preset "$preset" -L display
  # The SDK it installs, the C test host and the C++ example host built from that alone and run
  # registration-free (the example's import shows its summary box), and the per-user
  # registration.
  xvfb-run -a bash tests/windows/run-sdk.sh "build/$preset"
  echo "== $preset: built and tested in $((SECONDS - started)) s"
)

halves=${1:-x86 x64}
[[ $halves == *x86* ]] && windows_build win32 win32
# The 64-bit DLL as it ships: the release build, whose optimiser the Debug build above does not
# meet.
[[ $halves == *x64* ]] && windows_build win64-release win64
true

#!/usr/bin/env bash
# on-display.sh PREFIX COMMAND [ARGS...]: runs COMMAND on a virtual display (Xvfb) with a Wine
# prefix of its own, so that its windows meet no other test's wineserver. The prefix is made on
# first use. DPI (default 96) sets the prefix's dots per inch (LogPixels) for this run; the tests
# that share a prefix run one at a time.
set -euo pipefail
source "$(dirname "$0")/../windows/wine.sh"
prefix=$1
shift
# No .NET or HTML engine: the prefix is made faster without them, and nothing here needs them.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $prefix/system.reg ]]; then
  mkdir -p "$prefix"
  kelvarin_wineboot
  # Windows that no window manager manages: without one, Wine waits two seconds for each
  # window to be withdrawn.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
fi
dpi=${DPI:-96}
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
# The Wine processes started off the display must be gone before the command's start on it.
wineserver -w
status=0
# A screen as large at that density as 1024 by 768 is at 96 dpi.
xvfb-run -a -s "-screen 0 $((1024 * dpi / 96))x$((768 * dpi / 96))x24 -dpi $dpi" "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status

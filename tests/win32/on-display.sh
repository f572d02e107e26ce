#!/usr/bin/env bash
# on-display.sh PREFIX COMMAND [ARGS...]: runs COMMAND on a virtual display (Xvfb) with a Wine
# prefix of its own, so that its windows meet no other test's wineserver. The prefix is made on
# first use.
set -euo pipefail
source "$(dirname "$0")/../windows/wine.sh"
prefix=$1
shift
# No .NET or HTML engine: the prefix is made faster without them, and nothing here needs them.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $prefix/system.reg ]]; then
  mkdir -p "$prefix"
  wineboot -i >/dev/null 2>&1
  # Windows that no window manager manages: without one, Wine waits two seconds for each
  # window to be withdrawn.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
fi
status=0
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status

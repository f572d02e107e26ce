#!/usr/bin/env bash
# iconify-check.sh SHOW-FORM-EXE: on a display (see on-display.sh), under openbox, which offers
# minimize for a dialog without a minimize box, shows the native test form with the window
# manager managing it, minimizes it as the window manager's command does and checks that it is
# viewable again at once, and still shown on the Windows side.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
# This program's windows are managed, whatever the prefix says for the rest.
wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$(basename "$exe")\\X11 Driver" /v Managed \
  /t REG_SZ /d Y /f >/dev/null 2>&1
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
wine "$exe" 4000 >"${TMPDIR:-/tmp}/iconify-check.$$" 2>&1 &
shown=$!
python3 "$here/iconify.py" "Test Form"
restored=$?
wait "$shown"
form=$?
cat "${TMPDIR:-/tmp}/iconify-check.$$"
rm -f "${TMPDIR:-/tmp}/iconify-check.$$"
kill "$manager" 2>/dev/null
exit $((restored != 0 || form != 0))

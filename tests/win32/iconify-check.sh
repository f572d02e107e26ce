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
stop=$(mktemp -u)
wine "$exe" "$(winepath -w "$stop")" &
shown=$!
python3 "$here/iconify.py" "Test Form"
restored=$?
touch "$stop"
wait "$shown"
form=$?
rm -f "$stop"
kill "$manager" 2>/dev/null
((form == 0)) || echo "the dialog is hidden or minimized on the Windows side"
exit $((restored != 0 || form != 0))

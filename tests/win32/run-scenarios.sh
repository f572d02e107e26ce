#!/usr/bin/env bash
# run-scenarios.sh BUILD [SCREENSHOT-FOLDER]: on a display (see on-display.sh), registers
# Kelvarin.dll and runs each scenario of scenarios/scenarios.list: the UI client drives the
# editor that a VBScript host opens with DisplayDialog on a real Scripting.Dictionary, and the
# dictionary the host prints afterwards must equal the scenario's .dict file, which is what the
# kelvarin program writes on Linux for the same actions.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
shots=${2:-}
source "$root/tests/windows/wine.sh"
scenarios=$here/scenarios
dll=$build/frontends/com/Kelvarin.dll
client=$build/tests/win32/kelvarin_ui_client.exe
work=$build/tests/win32/scenarios
mkdir -p "$work"
if [[ -n $shots ]]; then
  mkdir -p "$shots"
  shots=$(winepath -w "$(cd "$shots" && pwd)")
fi

wine regsvr32 /s "$(winepath -w "$dll")" || { echo "cannot register $dll"; exit 1; }
failures=0
while read -r name dictionary; do
  [[ -z $name || $name == \#* ]] && continue
  log=$work/$name
  wine "$client" "$(winepath -w "$scenarios/$name.txt")" $shots >"$log.client" 2>&1 &
  driver=$!
  timeout 120 wine cscript //nologo "$(winepath -w "$scenarios/display.vbs")" \
    "$(winepath -w "$root/examples/dictionaries/$dictionary")" 2>"$log.stderr" |
    tr -d '\r' >"$log.dict"
  wait "$driver"
  client_status=$?
  if [[ $client_status -ne 0 ]]; then
    echo "FAIL $name: the UI client stopped"; sed 's/^/    /' "$log.client"
    failures=$((failures + 1))
  elif ! diff -u "$scenarios/$name.dict" "$log.dict" >"$log.diff"; then
    echo "FAIL $name: the dictionary differs from the kelvarin program's"
    cat "$log.diff" "$log.stderr"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done <"$scenarios/scenarios.list"
wine regsvr32 /s /u "$(winepath -w "$dll")"
exit $((failures > 0))

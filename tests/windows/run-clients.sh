#!/usr/bin/env bash
# Runs the script clients against a Windows build (32- or 64-bit) in a fresh Wine prefix of its
# width: registers Kelvarin.dll, runs each VBScript and JScript client (and the JScript example
# host) with the box driver answering its boxes and dialogs, compares the package imports with
# what the Linux build's kelvarin gives, and unregisters.
# Needs a display for the boxes: run it under xvfb-run.
#
#   tests/windows/run-clients.sh [WINDOWS_BUILD] [LINUX_KELVARIN]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/win32}
kelvarin=${2:-build/dev/frontends/cli/kelvarin}
dll=$build/frontends/com/Kelvarin.dll
driver=$build/tests/windows/kelvarin_box_driver.exe
clients=tests/windows/clients
for needed in "$dll" "$driver" "$kelvarin"; do
  [[ -f $needed ]] || { echo "run-clients: $needed is missing; build first" >&2; exit 2; }
done
[[ -n ${DISPLAY:-} ]] || { echo "run-clients: no display; run under xvfb-run" >&2; exit 2; }

# The prefix has the DLL's width (the PE machine field: 8664 for x64), so a 64-bit DLL meets the
# 64-bit regsvr32 and cscript.
pe_header=$(od -An -tu4 -j60 -N4 "$dll")
case $(od -An -tx2 -j $((pe_header + 4)) -N2 "$dll") in
  *8664*) export WINEARCH=win64 ;;
  *) export WINEARCH=win32 ;;
esac
source tests/windows/wine.sh

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "run-clients: FAILED: $*" >&2; failures=$((failures + 1)); }

kelvarin_wineboot
wine regsvr32 /s "$(winepath -w "$dll")" || fail "regsvr32"
progids=(clsWizDlgs clsFunction clsParameter clsProperty)
# The class and library identifiers of frontends/com/Kelvarin.idl.
identities=('CLSID\{59C1BD92-E10C-4281-999F-5288099C993D}\InprocServer32'
  'CLSID\{052FC9A0-2BC1-4730-B61C-5B2007E7D215}\InprocServer32'
  'CLSID\{E71A4E7E-0B39-45EE-9C6F-4AD397E10CCB}\InprocServer32'
  'CLSID\{28593467-0F96-45B0-9FE8-1C0E374C2BEE}\InprocServer32'
  'TypeLib\{B5B59154-6BE7-49F0-A111-67C7085B9A5E}')
for class in "${progids[@]}"; do
  wine reg query "HKCR\\Kelvarin.$class\\CLSID" >/dev/null 2>&1 || fail "Kelvarin.$class not registered"
done
for key in "${identities[@]}"; do
  wine reg query "HKCR\\$key" >/dev/null 2>&1 || fail "HKCR\\$key not registered"
done
wine reg query 'HKCR\CLSID\{59C1BD92-E10C-4281-999F-5288099C993D}\InprocServer32' /v ThreadingModel |
  grep -q Apartment || fail "clsWizDlgs is not registered with ThreadingModel=Apartment"

# run_client CLIENT BOXES [ARGS...]: the client with the box driver answering BOXES.
run_client() {
  local client=$1 boxes=$2
  shift 2
  local log=$work/$(basename "$client").boxes.log driver_status=0 status=0
  wine "$driver" "$(winepath -w "$boxes")" "$(winepath -w "$log")" 20 &
  local driver_pid=$!
  echo "== $client"
  # cscript wants Windows paths: given a Unix path it ends with status 1 and says nothing.
  # Its last line is its count of failures: a script that stopped at an uncaught error (which
  # Wine's cscript hides, ending with status 0) never prints it.
  wine cscript //nologo "$(winepath -w "$client")" "$@" >"$work/client.out" || status=$?
  grep -v '^ok ' "$work/client.out" || true
  if ((status == 0)) && [[ $(tail -n 1 "$work/client.out" | tr -d '\r') != "0 failed" ]]; then
    status=1
    fail "$client stopped before its end"
  fi
  wait "$driver_pid" || driver_status=$?
  sed 's/^/   box: /' "$log"
  ((status == 0)) || fail "$client: $status failed checks"
  ((driver_status == 0)) || fail "$client: the boxes differ ($driver_status)"
}

run_client $clients/public-classes.vbs $clients/public-classes.boxes
run_client $clients/public-classes.js $clients/public-classes-js.boxes

help_folder=$work/vintrel
mkdir -p "$help_folder" "$work/elsewhere"
: >"$help_folder/FunctionPluginHelp.chm"
run_client $clients/help.vbs $clients/help.boxes "$(winepath -w "$help_folder")\\" \
  "$(winepath -w "$work/elsewhere")\\"

# The Linux import of the same package, every prompt answered OK: its transcript becomes the
# box driver's script (the same answers, and each box must say the same; the client imports with
# LoadPDSFile, so there is no file dialog to answer), its dictionary the expected output.
linux_import() {
  local package=$1 json=$work/linux.json boxes=$2 expected=$3
  QT_QPA_PLATFORM=offscreen "$kelvarin" import "$package" --answers "" --json </dev/null >"$json" || true
  # The pretty-printed JSON has one field per line: kind, title, text, answer of each entry.
  awk '
    /"transcript"/ { t = 1 } /"dictionary"/ { t = 0; d = 1 }
    function field(line) { sub(/^ *"[a-z]+": "?/, "", line); sub(/"?,?$/, "", line); return line }
    t && /"kind"/ { kind = field($0) }
    t && /"title"/ { title = field($0) }
    t && /"text"/ { text = field($0) }
    t && /"answer"/ && kind == "message" {
      gsub(/\\r\\n|\\r|\\n/, "\\n", text); gsub(/\\"/, "\"", text)
      gsub(/\\\\/, "\\", text)
      print title "	" field($0) "	" text > BOXES }
    d && /"key"/ { key = $0; sub(/^ *"key": /, "", key); sub(/,$/, "", key) }
    d && /"type"/ { type = field($0) }
    d && /"value"/ { value = $0; sub(/^ *"value": /, "", value); sub(/,$/, "", value)
      print key "	" type "	" value > EXPECTED }
  ' BOXES="$boxes" EXPECTED="$expected" "$json"
}

shopt -s nullglob
for package in examples/packages/*.pds; do
  name=$(basename "$package" .pds)
  linux_import "$package" "$work/$name.boxes" "$work/$name.expected"
  run_client $clients/loadpds.vbs "$work/$name.boxes" "$(winepath -w "$package")" \
    "$(winepath -w "$work/$name.got")"
  iconv -f UTF-16 -t UTF-8 "$work/$name.got" | tr -d "\r" >"$work/$name.got.txt"
  if diff -u "$work/$name.expected" "$work/$name.got.txt"; then
    echo "   $name: the same $(wc -l <"$work/$name.expected") keys, values and subtypes as on Linux"
  else
    fail "$name: the dictionary differs from the Linux import"
  fi
done

# The JScript example host (examples/host-win32/host.js), which imports with LoadPDSFile: only
# the summary box to answer.
echo "== examples/host-win32/host.js"
printf 'Load PDS results\tok\tNumber of functions loaded: 5\\nNumber of functions skipped: 0\n' \
  >"$work/host-js.boxes"
wine "$driver" "$(winepath -w "$work/host-js.boxes")" "$(winepath -w "$work/host-js.log")" 20 &
driver_pid=$!
status=0
wine cscript //nologo "$(winepath -w examples/host-win32/host.js)" \
  "$(winepath -w examples/packages/all-features.pds)" >"$work/host-js.out" || status=$?
wait "$driver_pid" || fail "examples/host-win32/host.js: its boxes"
cat "$work/host-js.out"
((status == 0)) || fail "examples/host-win32/host.js: exit status $status"
grep -q '^ExportPDS: [0-9]* characters' "$work/host-js.out" ||
  fail "examples/host-win32/host.js did not export the functions"

# The host script of the documentation, answered as a user would.
echo "== docs/host-script.vbs"
package=$(winepath -w examples/packages/all-features.pds)
printf 'Select PDS file\topen %s\nLoad PDS results\tok\n' "$package" >"$work/host-script.boxes"
wine "$driver" "$(winepath -w "$work/host-script.boxes")" "$(winepath -w "$work/host-script.log")" 20 &
driver_pid=$!
status=0
wine cscript //nologo "$(winepath -w docs/host-script.vbs)" >"$work/host-script.out" || status=$?
wait "$driver_pid" || fail "docs/host-script.vbs: its boxes"
cat "$work/host-script.out"
((status == 0)) || fail "docs/host-script.vbs: exit status $status"
grep -q '^MovingSum: 3 parameters, 1 properties' "$work/host-script.out" ||
  fail "docs/host-script.vbs did not list the imported functions"

wine regsvr32 /s /u "$(winepath -w "$dll")" || fail "regsvr32 /u"
for class in "${progids[@]}"; do
  if wine reg query "HKCR\\Kelvarin.$class" >/dev/null 2>&1; then fail "Kelvarin.$class left registered"; fi
done
for key in "${identities[@]}"; do
  if wine reg query "HKCR\\$key" >/dev/null 2>&1; then fail "HKCR\\$key left registered"; fi
done
echo "run-clients: $failures failed"
exit $((failures > 0))

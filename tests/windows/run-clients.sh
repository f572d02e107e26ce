#!/usr/bin/env bash
# Runs the script clients against a win32 build in a fresh Wine prefix: registers Kelvarin.dll,
# runs each VBScript and JScript client with the box driver answering its boxes and dialogs,
# compares the package imports with what the Linux build's kelvarin gives, and unregisters.
# Needs a display for the boxes: run it under xvfb-run.
#
#   tests/windows/run-clients.sh [WIN32_BUILD] [LINUX_KELVARIN]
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

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "run-clients: FAILED: $*" >&2; failures=$((failures + 1)); }

wineboot -i >/dev/null 2>&1
wine regsvr32 /s "$(winepath -w "$dll")" || fail "regsvr32"
progids=(clsWizDlgs clsFunction clsParameter clsProperty)
for class in "${progids[@]}"; do
  wine reg query "HKCR\\Kelvarin.$class\\CLSID" >/dev/null 2>&1 || fail "Kelvarin.$class not registered"
done

# run_client CLIENT BOXES [ARGS...]: the client with the box driver answering BOXES.
run_client() {
  local client=$1 boxes=$2
  shift 2
  local log=$work/$(basename "$client").boxes.log driver_status=0 status=0
  wine "$driver" "$(winepath -w "$boxes")" "$(winepath -w "$log")" 20 &
  local driver_pid=$!
  echo "== $client"
  # cscript wants Windows paths: given a Unix path it ends with status 1 and says nothing.
  wine cscript //nologo "$(winepath -w "$client")" "$@" || status=$?
  wait "$driver_pid" || driver_status=$?
  sed 's/^/   box: /' "$log"
  ((status == 0)) || fail "$client: $status failed checks"
  ((driver_status == 0)) || fail "$client: the boxes differ ($driver_status)"
}

run_client $clients/public-classes.vbs $clients/public-classes.boxes
run_client $clients/public-classes.js $clients/public-classes-js.boxes

wine regsvr32 /s /u "$(winepath -w "$dll")" || fail "regsvr32 /u"
for class in "${progids[@]}"; do
  if wine reg query "HKCR\\Kelvarin.$class" >/dev/null 2>&1; then fail "Kelvarin.$class left registered"; fi
done
if wine reg query 'HKCR\TypeLib\{B5B59154-6BE7-49F0-A111-67C7085B9A5E}' >/dev/null 2>&1; then
  fail "the type library left registered"
fi
echo "run-clients: $failures failed"
exit $((failures > 0))

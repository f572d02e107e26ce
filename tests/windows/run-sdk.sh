#!/usr/bin/env bash
# The SDK as a host developer meets it: installs a Windows build (cmake --install) into a scratch
# prefix, checks what it holds, builds a small C host from the installed files alone and runs it
# under Wine in a fresh prefix where nothing is registered, so every class comes through the
# assembly manifest (registration-free); then registers the DLL for the current user alone
# (regsvr32 /n /i:user) and checks which keys that wrote and that /u /n /i:user removes them.
#
# The C++ example examples/host-win32/host.cpp runs the same way, on a display (xvfb-run) for the
# import's summary box.
#
#   tests/windows/run-sdk.sh [WINDOWS_BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/win32-release}
sources=tests/windows/sdk
work=$(mktemp -d)
cleanup() { WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "run-sdk: FAILED: $*" >&2; failures=$((failures + 1)); }

sdk=$work/sdk
cmake --install "$build" --prefix "$sdk" >/dev/null
for file in bin/Kelvarin.dll bin/Kelvarin.manifest lib/Kelvarin.tlb include/Kelvarin.h \
  include/Kelvarin_i.c share/doc/kelvarin/docs/windows.md share/doc/kelvarin/docs/host.md \
  share/doc/kelvarin/examples/host-win32/host.cpp; do
  [[ -f $sdk/$file ]] || fail "the SDK has no $file"
done
python3 scripts/check-doc-links.py "$sdk/share/doc/kelvarin" ||
  fail "the SDK's documents have broken links"
if grep -q 'Impl\b' "$sdk/include/Kelvarin.h" "$sdk/include/Kelvarin_i.c"; then
  fail "the public header or GUIDs name a private interface"
fi

# The architecture and version the assembly manifest declares decide the compiler and prefix.
manifest=$sdk/bin/Kelvarin.manifest
architecture=$(sed -n 's/.*name="Kelvarin" version="[^"]*" processorArchitecture="\([^"]*\)".*/\1/p' "$manifest")
version=$(sed -n 's/.*name="Kelvarin" version="\([^"]*\)".*/\1/p' "$manifest")
case $architecture in
  amd64) target=x86_64-w64-mingw32 WINEARCH=win64 ;;
  x86) target=i686-w64-mingw32 WINEARCH=win32 ;;
  *) echo "run-sdk: unknown processorArchitecture '$architecture'" >&2; exit 2 ;;
esac
export WINEARCH
source tests/windows/wine.sh

host=$work/host
mkdir -p "$host"
# Both hosts embed the example's manifest, which depends on the assembly Kelvarin.
example=examples/host-win32
sed -e "s/@ARCH@/$architecture/g" -e "s/@VERSION@/$version/" "$example/host.exe.manifest.in" \
  >"$host/host.exe.manifest"
"$target-windres" --include-dir="$host" -O coff -o "$host/sdk-host.res" "$sources/sdk-host.rc"
"$target-gcc-posix" -std=c11 -Wall -Wextra -Werror -municode -I"$sdk/include" \
  "$sources/sdk-host.c" "$sdk/include/Kelvarin_i.c" "$host/sdk-host.res" -o "$host/sdk-host.exe" \
  -static -lole32 -loleaut32 -luuid -lversion
"$target-windres" --include-dir="$host" -O coff -o "$host/host.res" "$example/host.rc"
"$target-g++-posix" -std=c++20 -Wall -Wextra -Werror -municode -I"$sdk/include" \
  "$example/host.cpp" "$sdk/include/Kelvarin_i.c" "$host/host.res" -o "$host/host.exe" \
  -static -lole32 -loleaut32 -luuid
cp "$sdk/bin/Kelvarin.dll" "$manifest" "$host/"

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
kelvarin_wineboot
if wine reg query 'HKCR\Kelvarin.clsWizDlgs' >/dev/null 2>&1; then fail "the prefix has Kelvarin registered"; fi
echo "== sdk-host.exe ($architecture, Kelvarin $version, nothing registered)"
status=0
# No display for it: the box its clsFunction raises with no dictionary stored (Class_Initialize's
# error 91, as designed) is not shown, so nothing waits for an answer.
DISPLAY= wine "$host/sdk-host.exe" "$version" | tr -d '\r' >"$work/host.out" || status=$?
cat "$work/host.out"
[[ $(tail -n 1 "$work/host.out") == "0 failed" ]] || fail "sdk-host.exe: exit status $status"
# The C++ example, registration-free too, on a display for the import's summary box, which the
# box driver answers.
driver=$build/tests/windows/kelvarin_box_driver.exe
if [[ -n ${DISPLAY:-} && -f $driver ]]; then
  echo "== examples/host-win32/host.exe"
  printf 'Load PDS results\tok\tNumber of functions loaded: 5\\nNumber of functions skipped: 0\n' \
    >"$work/host.boxes"
  wine "$driver" "$(winepath -w "$work/host.boxes")" "$(winepath -w "$work/host.log")" 20 &
  driver_pid=$!
  status=0
  wine "$host/host.exe" "$(winepath -w examples/packages/all-features.pds)" \
    "$(winepath -w "$work/exported.pds")" | tr -d '\r' >"$work/example.out" || status=$?
  wait "$driver_pid" || fail "examples/host-win32/host.exe: its boxes"
  cat "$work/example.out"
  ((status == 0)) || fail "examples/host-win32/host.exe: exit status $status"
  grep -q '^MovingSum: 3 parameters, 1 properties' "$work/example.out" ||
    fail "examples/host-win32/host.exe did not list the imported functions"
  head -c 5 "$work/exported.pds" | grep -q '<?xml' || fail "host.exe wrote no package"
else
  fail "no display or no $driver for examples/host-win32/host.exe: run under xvfb-run"
fi

# Without the assembly's manifest beside it the same host finds no class: the classes above came
# through the manifest, not from a registration.
mkdir -p "$work/bare"
cp "$host/sdk-host.exe" "$host/Kelvarin.dll" "$work/bare/"
if DISPLAY= wine "$work/bare/sdk-host.exe" "$version" >"$work/bare.out" 2>&1; then
  fail "sdk-host.exe created the classes without Kelvarin.manifest"
fi

# Per-user registration: the user's classes only, and /u takes exactly that away. (Wine 8 does
# not merge the user's classes into HKCR for creation, so creation is tested above, reg-free.)
dll=$(winepath -w "$host/Kelvarin.dll")
user='HKCU\Software\Classes'
machine='HKLM\Software\Classes'
wizard_clsid='{59C1BD92-E10C-4281-999F-5288099C993D}'
wine regsvr32 /s /n /i:user "$dll" || fail "regsvr32 /n /i:user"
for key in "Kelvarin.clsWizDlgs\\CLSID" "CLSID\\$wizard_clsid\\InprocServer32"; do
  wine reg query "$user\\$key" >/dev/null 2>&1 || fail "per-user registration did not write $user\\$key"
  if wine reg query "$machine\\$key" >/dev/null 2>&1; then
    fail "per-user registration wrote $machine\\$key"
  fi
done
wine reg query "$user\\CLSID\\$wizard_clsid\\InprocServer32" /v ThreadingModel 2>/dev/null |
  grep -q Apartment || fail "the per-user clsWizDlgs is not ThreadingModel=Apartment"
wine regsvr32 /s /u /n /i:user "$dll" || fail "regsvr32 /u /n /i:user"
for key in Kelvarin.clsWizDlgs "CLSID\\$wizard_clsid"; do
  if wine reg query "$user\\$key" >/dev/null 2>&1; then fail "$user\\$key left registered"; fi
done
# Wine 8's RegisterTypeLibForUser registers the library machine-wide (Windows writes it under the
# user's classes), so the library is checked to be gone from both.
libid='{B5B59154-6BE7-49F0-A111-67C7085B9A5E}'
for classes in "$user" "$machine"; do
  if wine reg query "$classes\\TypeLib\\$libid" >/dev/null 2>&1; then
    fail "$classes\\TypeLib\\$libid left registered"
  fi
done
if wine regsvr32 /s /n /i:nobody "$dll" 2>/dev/null; then fail "regsvr32 /i:nobody succeeded"; fi

echo "run-sdk: $failures failed"
exit $((failures > 0))

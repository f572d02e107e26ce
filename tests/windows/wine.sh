# Sourced by the Windows test scripts: `wine` with the loader of the prefix's width. Debian's wine
# starts Wine's own programs (cscript, regsvr32, reg) with its 32-bit loader even in a 64-bit
# prefix, where they see the 32-bit registry and load no 64-bit DLL. With WINEARCH=win64 a `wine`
# that runs the 64-bit loader goes first on PATH, so that commands started through timeout or
# xvfb-run get it too.
if [[ ${WINEARCH:-} == win64 ]]; then
  kelvarin_wine64=${KELVARIN_WINE64:-/usr/lib/wine/wine64}
  kelvarin_shim=${TMPDIR:-/tmp}/kelvarin-wine64-$(id -u)
  if [[ ! -x $kelvarin_shim/wine ]] || ! grep -qF "$kelvarin_wine64" "$kelvarin_shim/wine"; then
    mkdir -p "$kelvarin_shim"
    printf '#!/bin/sh\nexec %s "$@"\n' "$kelvarin_wine64" >"$kelvarin_shim/wine.$$"
    chmod +x "$kelvarin_shim/wine.$$"
    mv -f "$kelvarin_shim/wine.$$" "$kelvarin_shim/wine"
  fi
  [[ :$PATH: == *:$kelvarin_shim:* ]] || export PATH=$kelvarin_shim:$PATH
fi

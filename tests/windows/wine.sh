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

# kelvarin_wineboot: makes the prefix $WINEPREFIX (wineboot -i), quietly when it works. Wine says
# why it could not start only on its own output, so a failure prints that output with what the
# machine says of the prefix and the disk (a prefix takes about 600 MB), and tries once more
# with Wine's error channel open after the prefix's server has ended.
kelvarin_wineboot() {
  local log attempt status debug=${WINEDEBUG:-}
  log=$(mktemp)
  mkdir -p "$(dirname "$WINEPREFIX")"
  for attempt in 1 2; do
    status=0
    WINEDEBUG=$debug timeout 600 wineboot -i >"$log" 2>&1 || status=$?
    if ((status == 0)); then
      rm -f "$log"
      return 0
    fi
    {
      echo "wine: 'wineboot -i' failed with exit $status (attempt $attempt) for $WINEPREFIX" \
        "(WINEARCH=${WINEARCH:-unset}, $(command -v wine), $(id -un) uid $(id -u))"
      sed 's/^/  | /' "$log"
      ls -ld "$WINEPREFIX" "$(dirname "$WINEPREFIX")" "${TMPDIR:-/tmp}" /usr/lib/wine/wine \
        /usr/lib/wine/wine64 2>&1 | sed 's/^/  /'
      echo "  ulimit: -u $(ulimit -u) -n $(ulimit -n) -v $(ulimit -v)"
      df -h "$(dirname "$WINEPREFIX")" "${TMPDIR:-/tmp}" | sed 's/^/  /'
    } >&2
    wineserver -k 2>/dev/null || true
    sleep 2
    debug=err+all,fixme-all
  done
  rm -f "$log"
  return 1
}

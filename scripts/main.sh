#!/usr/bin/env bash
# Sets everything up, builds the release preset and runs the main job: every example package is
# imported with its transcript shown, then the editor opens on the first imported function when
# there is a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release

kelvarin=build/release/frontends/cli/kelvarin
"$kelvarin" --version

# The same rule as the program's (docs/host.md): a display, and not Qt's offscreen platform.
has_display() {
  [[ ${QT_QPA_PLATFORM:-} != offscreen && ( -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ) ]]
}

shopt -s nullglob
packages=(examples/packages/*.pds)
if ((${#packages[@]} == 0)); then
  echo "main: examples/packages/ holds no .pds file yet; nothing to import."
  exit 0
fi

# Prompts are answered at the terminal (or OK when there is none; on screen with a display).
first_imported=""
for package in "${packages[@]}"; do
  echo
  echo "#### kelvarin import $package"
  status=0
  "$kelvarin" import "$package" || status=$?
  echo "#### exit status $status"
  if ((status == 0)) && [[ -z $first_imported ]]; then first_imported=$package; fi
done

if [[ -n $first_imported ]] && has_display; then
  echo
  echo "#### kelvarin edit: the first function of $first_imported"
  imported=$(mktemp --suffix=.json)
  trap 'rm -f "$imported"' EXIT
  # The same import again, without boxes (every prompt OK), for its output dictionary.
  "$kelvarin" import "$first_imported" --answers "" --json </dev/null >"$imported"
  status=0
  "$kelvarin" edit --dict "$imported" --function 1 || status=$?
  echo "#### exit status $status"
fi

#!/usr/bin/env bash
# Sets everything up, checks the layering, the formatting and clang-tidy, builds the dev and asan
# presets, runs every test on both and the Windows builds' under Wine, then checks the installed
# package of the dev build.
set -eEuo pipefail
# A command that stops the run says so, with the disk's room (a full run's trees and Wine prefixes
# take about 8 GB): some commands print nothing of their own when they fail.
trap 'echo "test: \"$BASH_COMMAND\" failed with exit $? (line $LINENO)" >&2; df -h . >&2' ERR
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
# The conventions first, as they take seconds: the layering of includes, COM references held
# only by their holder, the formatting, and the documents' links.
bash scripts/check-layers.sh
bash scripts/check-com-references.sh
bash scripts/check-format.sh
python3 scripts/check-doc-links.py
for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  # clang-tidy over the dev build's compile commands (a few minutes on two cores).
  if [[ $preset == dev ]]; then bash scripts/check-tidy.sh build/dev; fi
  ctest --preset "$preset"
  # The core suites once more under valgrind memcheck (about a minute).
  if [[ $preset == dev ]]; then bash scripts/memcheck.sh build/dev; fi
done
# The 32- and 64-bit Windows builds under Wine: their suites, the script clients, the editor's
# scenarios and the SDK's hosts (see docs/windows.md for the time on two cores).
bash scripts/test-windows.sh
# A minute of fuzzing per target (clang build, four at a time: about three minutes in all).
bash fuzz/run-smoke.sh
# The installed package as a host uses it, from the dev build.
bash scripts/check-install.sh build/dev

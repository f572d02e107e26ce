#!/usr/bin/env bash
# Sets everything up, builds the dev and asan presets, runs every test on both, then checks the
# installed package of the dev build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
  # The core suites once more under valgrind memcheck (about a minute).
  if [[ $preset == dev ]]; then bash scripts/memcheck.sh build/dev; fi
done
# A minute of fuzzing per target (clang build, four at a time: about three minutes in all).
bash fuzz/run-smoke.sh
# The installed package as a host uses it, from the dev build.
bash scripts/check-install.sh build/dev

#!/usr/bin/env bash
# Sets everything up, builds the release preset and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release
echo "The kelvarin host program is not built yet; the libraries and tests are in build/release."

#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over every source file of the core, the adapters
# and the front ends in a configured build's compile_commands.json, several files at once; fails
# on any finding and prints it. Tests, benchmarks and fuzz targets are not checked.
#
#   scripts/check-tidy.sh [BUILD_DIR]     (default build/dev; TIDY_JOBS files at once, default
#                                          the number of cores, at most 8)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
clang_tidy=${CLANG_TIDY:-clang-tidy}
jobs=${TIDY_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "check-tidy: $build/compile_commands.json is missing; configure $build first" >&2
  exit 2
fi

# The translation units of the build that are tracked sources of the checked folders.
root=$(pwd)
mapfile -t files < <(
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    sed "s|^$root/||" | grep -E '^(src|adapters|frontends)/' | sort -u)
if ((${#files[@]} == 0)); then
  echo "check-tidy: $build/compile_commands.json names no file of src/, adapters/ or frontends/" >&2
  exit 2
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# One file per call, its output kept apart so that findings of files checked at once do not mix.
tidy_one() {
  local log=$2/${1//\//_}.log
  if ! "$3" -p "$4" --quiet "$1" >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
}
export -f tidy_one
if ! printf '%s\n' "${files[@]}" |
    xargs -P "$jobs" -I{} bash -c 'tidy_one "$@"' _ {} "$logs" "$clang_tidy" "$build"; then
  echo "check-tidy: clang-tidy has findings (above)" >&2
  exit 1
fi
echo "check-tidy: ${#files[@]} files, no findings"

#!/usr/bin/env bash
# Fails when a tracked C or C++ file differs from the committed .clang-format; prints where.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
#
#   scripts/check-format.sh        (clang-format 14, as Debian 12 has it: scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

mapfile -t files < <(git ls-files -- '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp')
if ! printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -n 32 "$clang_format" --dry-run --Werror --style=file; then
  echo "check-format: the files above differ from .clang-format" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format has them"

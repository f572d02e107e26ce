#!/usr/bin/env bash
# Runs the core test binaries of a build (default build/dev) under valgrind memcheck, several at
# once; fails on any memory error or definite leak. The Qt suite, the host program's suites and
# the hardening suite (large generated inputs) are left out: they test front ends or limits, not
# the core's memory handling, and would take most of the time under valgrind.
#
#   scripts/memcheck.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
jobs=${MEMCHECK_JOBS:-$(nproc)}

core=(
  automation/kelvarin_automation_tests
  automation/kelvarin_icu_locale_tests
  platform/kelvarin_platform_tests
  ui/kelvarin_ui_tests
  model/kelvarin_model_tests
  component/kelvarin_component_tests
  pdsformat/kelvarin_pdsformat_tests
  pds/kelvarin_pds_tests
  pdswrite/kelvarin_pdswrite_tests
  editor/kelvarin_editor_tests
  entry/kelvarin_entry_tests
  adapters/libxml2/kelvarin_libxml2_tests
)

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for test in "${core[@]}"; do
  if [[ ! -x $build/tests/$test ]]; then
    echo "memcheck: $build/tests/$test is missing; build $build first" >&2
    exit 1
  fi
done

run_one() {
  local test=$1 log=$2/$(basename "$1").log
  if valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
      --suppressions=scripts/memcheck.supp \
      --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=30 --quiet \
      "$3/tests/$test" --gtest_brief=1 >"$log" 2>&1; then
    echo "memcheck: clean  $test"
  else
    echo "memcheck: FAILED $test" >&2
    cat "$log" >&2
    return 1
  fi
}
export -f run_one

printf '%s\n' "${core[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$logs" "$build"

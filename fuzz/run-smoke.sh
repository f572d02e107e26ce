#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 (ASan + UBSan, the whole core instrumented) and runs
# each for FUZZ_SECONDS (60) seconds, FUZZ_JOBS (4) at a time, from the stored corpus and the
# examples. The stored corpus is only read; new inputs and crashes go to a work folder. Exits 1
# when any target found a crash, a leak or a timeout; its input is then in the work folder.
#
#   fuzz/run-smoke.sh                      # the CI smoke run: 60 s per target
#   FUZZ_SECONDS=600 fuzz/run-smoke.sh     # ten minutes per target
#   FUZZ_TARGETS="pds conversions" fuzz/run-smoke.sh
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-4}
build=${FUZZ_BUILD_DIR:-build/fuzz}
work=${FUZZ_WORK_DIR:-$build/work}
targets=(${FUZZ_TARGETS:-pds conversions dictionary_json action_script})

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
  -DKELVARIN_BUILD_FUZZ=ON -DKELVARIN_BUILD_TESTS=OFF -DKELVARIN_WITH_QT=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/kelvarin_fuzz_}"

# Seeds beyond the stored corpus: the example packages and dictionaries.
extra_seeds() {
  case $1 in
    pds) echo examples/packages examples/host-cpp ;;
    dictionary_json) echo examples/dictionaries ;;
  esac
}
options() {
  case $1 in
    pds) echo -dict=fuzz/pds.dict -max_len=65536 ;;
    # Twice the readers' fuzzing read limits (fuzz/entries/FuzzEntries.h): both sides are tried.
    dictionary_json) echo -max_len=32768 ;;
    action_script) echo -max_len=131072 ;;
    *) echo -max_len=4096 ;;
  esac
}

run_one() {
  local name=$1 out=$work/$1
  mkdir -p "$out/new" "$out/artifacts"
  # shellcheck disable=SC2046
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/kelvarin_fuzz_$name" $(options "$name") \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/" \
    "$out/new" "fuzz/corpus/$name" $(extra_seeds "$name") >"$out/log" 2>&1
}

rm -rf "$work"
mkdir -p "$work"
failed=()
running=0
declare -A pids
for name in "${targets[@]}"; do
  run_one "$name" &
  pids[$name]=$!
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
for name in "${targets[@]}"; do
  wait "${pids[$name]}" || true
  log=$work/$name/log
  runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')
  found=$(find "$work/$name/artifacts" -type f | wc -l)
  printf '%-16s %10s runs  %s finding(s)\n' "$name" "$runs" "$found"
  if ((found > 0)) || ! grep -q '^Done ' "$log"; then
    failed+=("$name")
    tail -n 40 "$log" >&2
  fi
done
if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]}; inputs under $work/<target>/artifacts/" >&2
  exit 1
fi

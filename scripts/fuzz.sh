#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in the sanitizer build, build-asan/
# (clang, AddressSanitizer, UndefinedBehaviorSanitizer, bounds-checked
# containers; scripts/common.sh), and runs each for SECONDS from its seeds
# and reproducers (fuzz/corpus/<target>/) and the corpus earlier runs grew
# (build-asan/corpus/<target>/), with the dictionary of its input
# (fuzz/exchange.dict, fuzz/settings.dict). Any crash, sanitizer report, leak
# or timeout fails the run; the input that caused it is kept in
# build-asan/artifacts/, and its path and base64 text are printed. Two
# targets run at a time.
#
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]      (default: 60, every target)
#   The test run uses 60 s; a long campaign is, for example,
#   scripts/fuzz.sh 1800           (30 minutes per target)
# A fault found: copy the artifact into fuzz/corpus/<target>/ under a name
# that says what it reproduces, and fix the fault; the next runs replay it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS_PER_TARGET="${1:-60}"
shift || true
dir="$ROOT/build-asan"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in "$ROOT"/fuzz/*_fuzzer.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

say "Building the fuzz targets (sanitizer build)"
configure_sanitizer
cmake --build "$dir" -j "$JOBS" --target "${targets[@]}"

mkdir -p "$dir/artifacts" "$dir/logs"
run_target() {  # name
  local name=$1 seeds="$ROOT/fuzz/corpus/$1" grown="$dir/corpus/$1"
  mkdir -p "$grown"
  local dict=(-dict="$ROOT/fuzz/exchange.dict")
  [[ $name == settings_file_fuzzer ]] && dict=(-dict="$ROOT/fuzz/settings.dict")
  # New inputs go to the first folder; the seeds stay as they are.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/bin/$name" "$grown" "$seeds" "${dict[@]}" \
    -max_total_time="$SECONDS_PER_TARGET" -timeout=20 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$name-" >"$dir/logs/$name.log" 2>&1
}

# Prints a target's summary: executions, speed, coverage, corpus.
summary() {  # name status
  local log="$dir/logs/$1.log"
  printf '%-28s %s  %s\n' "$1" "$2" "$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" |
    sed 's/stat:://' | tr '\n' ' ')"
  grep -E '^#[0-9]+.*DONE' "$log" | tail -n1 | sed 's/^/    /' || true
}

failed=0
report() {  # name status
  if (($2 == 0)); then
    summary "$1" passed
  else
    summary "$1" FAILED
    failed=1
    sed -n '/==ERROR\|runtime error\|^SUMMARY\|Test unit written\|abort\|^[a-z].* after S_/p' \
      "$dir/logs/$1.log" | head -n 30
    local artifact
    for artifact in "$dir/artifacts/$1-"*; do
      [[ -f $artifact ]] || continue
      echo "    kept: $artifact"
      # In the log too, so that a run on a machine since gone can be replayed.
      base64 -w 76 "$artifact" | head -n 200 | sed 's/^/    /'
    done
  fi
}

say "Running ${#targets[@]} targets, $SECONDS_PER_TARGET s each, two at a time"
declare -A pids=()
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for name in "${targets[@]:i:2}"; do
    run_target "$name" &
    pids[$name]=$!
  done
  for name in "${!pids[@]}"; do
    status=0
    wait "${pids[$name]}" || status=$?
    report "$name" "$status"
  done
done
exit "$failed"

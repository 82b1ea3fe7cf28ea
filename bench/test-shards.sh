#!/usr/bin/env bash
# How the sanitizer build's tests are best started: every test case of its
# test executables run as 4 GoogleTest shards per executable (as ctest runs
# them there) against one process per test case (as gtest_discover_tests
# would register them), both two at a time, in alternating runs. Prints each
# run's wall times and the load average, then the medians. Needs the
# sanitizer build of the test run (`bash scripts/test-all.sh asan`).
#
# Usage: bench/test-shards.sh [RUNS]   (default: 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

runs="${1:-5}"
build="$ROOT/build-asan"
[[ -f $build/CMakeCache.txt ]] || {
  echo "no sanitizer build in $build: run bash scripts/test-all.sh asan" >&2
  exit 2
}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 M517_EXPECT_ACP=932
executables=(util_tests platform_tests exchange_tests tool_form_tests tool_geometry_tests
             faults_tests figures_tests)

cases=$(mktemp "${TMPDIR:-/tmp}/m517-cases.XXXXXX")
trap 'rm -f "$cases"' EXIT
for e in "${executables[@]}"; do
  "$build/bin/$e" --gtest_list_tests |
    awk -v e="$e" '/^[^ ]/ { suite = $1 } /^  / { print e, suite $1 }'
done >"$cases"

seconds() { local start=$EPOCHREALTIME; "$@" >/dev/null 2>&1 || true; echo "$EPOCHREALTIME - $start" | bc; }
sharded() { (cd "$build/tests" && ctest -j "$JOBS" -E figures_match_doc --timeout 300); }
per_case() {
  (cd "$build/tests" &&
    xargs -P "$JOBS" -L1 sh -c '"$0/bin/$1" --gtest_filter="$2"' "$build" <"$cases")
}

echo "$(wc -l <"$cases") test cases, $runs alternating runs, $JOBS at a time"
declare -a a=() b=()
for ((r = 1; r <= runs; r++)); do
  a+=("$(seconds sharded)")
  b+=("$(seconds per_case)")
  printf 'run %d  shards %6.1f s  one process per case %6.1f s  load %s\n' \
    "$r" "${a[-1]}" "${b[-1]}" "$(cut -d' ' -f1 /proc/loadavg)"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf 'median  shards %.1f s  one process per case %.1f s\n' "$(median "${a[@]}")" "$(median "${b[@]}")"

#!/usr/bin/env bash
# Installs what is missing, builds the configurations and runs every test:
# the Linux build, the sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer), the Windows build under Wine, the library as
# a kit for other tools (installed, the example built on it), the Windows
# release package, the comparison of what both builds write, the settings
# dialog of the Linux and Windows builds under Xvfb, and the fuzz targets for
# a minute each. All stages run even when one fails; the exit status is
# non-zero if any failed.
#
# Usage: scripts/test-all.sh [STAGE...]   (default: all, in this order)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ALL_STAGES=(linux asan windows kit package crossbuild dialogs fuzz)
STAGES=("$@")
((${#STAGES[@]})) || STAGES=("${ALL_STAGES[@]}")
for s in "${STAGES[@]}"; do
  [[ " ${ALL_STAGES[*]} " == *" $s "* ]] || {
    echo "usage: $0 [${ALL_STAGES[*]}]" >&2
    exit 2
  }
done
wants() { [[ " ${STAGES[*]} " == *" $1 "* ]]; }

# Seconds one test executable may take before ctest stops it.
TEST_TIMEOUT=300

install_packages

# The ANSI tables of the encoding tests fail instead of skipping when the
# code page is not 932.
export M517_EXPECT_ACP=932

XVFB_PID=""
cleanup() {
  if [[ -d $ROOT/build-win/wineprefix ]]; then
    WINEPREFIX="$ROOT/build-win/wineprefix" wineserver -k 2>/dev/null || true
  fi
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  if [[ -n ${BESIDE_PID:-} ]]; then kill -- "$BESIDE_PID" 2>/dev/null || true; fi
  rm -f "${TIMES_FILE:-}" "${BESIDE_LOG:-}" "${BESIDE_TIMES:-}"
}
trap cleanup EXIT

# One virtual display for the whole run, so that nothing a test opens can
# reach a real screen or block on a missing one.
start_display() {
  local n
  for n in $(seq 90 140); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 50); do
      if [[ -e /tmp/.X11-unix/X$n ]]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  echo "Cannot start Xvfb" >&2
  return 1
}

run_ctest() {
  ctest --test-dir "$ROOT/$1" --output-on-failure --no-tests=error \
    -j "$JOBS" --timeout "$TEST_TIMEOUT"
}

stage_linux() {
  build_linux || return 1
  run_ctest build
}

stage_sanitizers() {
  build_asan || return 1
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_ctest build-asan
}

# Every DLL that an executable imports must come with Windows: the runtime
# libraries are linked in statically.
check_windows_imports() {
  local system32="$WINEPREFIX/drive_c/windows/system32" exe dll bad=0
  for exe in "$ROOT"/build-win/bin/*.exe; do
    while read -r dll; do
      if ! find "$system32" -maxdepth 1 -iname "$dll" | grep -q .; then
        echo "$(basename "$exe") needs $dll, which Windows does not have" >&2
        bad=1
      fi
    done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  done
  return "$bad"
}

stage_windows() {
  # Wine makes its prefix while the build runs.
  (use_wine) &
  local prefix=$!
  build_windows || { wait "$prefix"; return 1; }
  wait "$prefix" || true
  use_wine || return 1
  check_windows_imports || return 1
  run_ctest build-win
}

# The library as another tool's author gets it: build/ and build-win/
# installed into scratch prefixes, the example tool built on each and run.
stage_kit() {
  bash "$ROOT/tests/kit/kit_test.sh"
}

# The release zip, unpacked and run as a user would.
stage_package() {
  bash "$ROOT/tests/package/package_test.sh"
}

# Both builds write the same bytes: thousands of generated cases run by each.
stage_crossbuild() {
  bash "$ROOT/scripts/cross-build-compare.sh"
}

# Each fuzz target for a minute from its corpus and reproducers.
stage_fuzz() {
  bash "$ROOT/scripts/fuzz.sh" 60
}

# The settings dialog of both builds, driven on a private Xvfb server.
stage_dialogs() {
  M517_GUI_BUILD="$ROOT/build" M517_GUI_WIN_BUILD="$ROOT/build-win" \
    timeout 1800 bash "$ROOT/scripts/dialog-tests.sh"
}

declare -a SUMMARY=()
FAILED=0
PASSED_STAGES=0
FAILED_STAGES=0
TIMES_FILE=$(mktemp "${TMPDIR:-/tmp}/m517-times.XXXXXX")
# run_counted FN TIMES [NICENESS]: runs the stage function in a subshell,
# at the niceness given, which writes the CPU seconds (user and system) of
# its processes into the file TIMES. Inside && and ||, errexit is off, so
# each stage function checks its own steps.
run_counted() {
  (
    if [[ -n ${3:-} ]]; then renice -n "$3" -p "$BASHPID" >/dev/null || true; fi
    ("$1") && status=0 || status=$?
    times >"$2"
    exit "$status"
  )
}
cpu_seconds() {  # TIMES: the children's seconds that `times` wrote
  awk 'function s(t) { sub(/s$/, "", t); split(t, p, "m"); return p[1] * 60 + p[2] }
       NR == 2 { printf "%.0f", s($1) + s($2) }' "$1"
}
stage_header() {  # title
  printf '\n%s\n==== %s\n%s\n' "$(printf '=%.0s' {1..72})" "$1" "$(printf '=%.0s' {1..72})"
}
# record_stage TITLE EXIT_STATUS SECONDS CPU_SECONDS
record_stage() {
  local status=passed
  if (($2 == 0)); then
    PASSED_STAGES=$((PASSED_STAGES + 1))
  else
    status=FAILED
    FAILED=1
    FAILED_STAGES=$((FAILED_STAGES + 1))
  fi
  SUMMARY+=("$(printf '%-72s %-7s %5ds %6d CPU-s  load %s' "$1" "$status" "$3" "$4" \
    "$(cut -d' ' -f1 /proc/loadavg)")")
}
stage() {
  local title="$1" fn="$2" start=$SECONDS status=0
  stage_header "$title"
  # Beside a waiting stage it yields the processor to it.
  local niceness=""
  [[ -z $BESIDE_PID ]] || niceness=10
  run_counted "$fn" "$TIMES_FILE" "$niceness" || status=1
  record_stage "$title" "$status" $((SECONDS - start)) "$(cpu_seconds "$TIMES_FILE")"
}

# A stage that mostly waits (the dialog tests wait for windows to draw and
# for keys and clicks to land) runs in the background beside the next stage,
# the fuzz minute, which gets only the processor time it leaves; its log
# follows that stage's.
BESIDE_PID="" BESIDE_TITLE="" BESIDE_LOG="" BESIDE_TIMES="" BESIDE_START=0
start_beside() {  # title fn
  BESIDE_TITLE=$1 BESIDE_START=$SECONDS
  BESIDE_LOG=$(mktemp "${TMPDIR:-/tmp}/m517-stage.XXXXXX")
  BESIDE_TIMES=$(mktemp "${TMPDIR:-/tmp}/m517-times.XXXXXX")
  run_counted "$2" "$BESIDE_TIMES" >"$BESIDE_LOG" 2>&1 &
  BESIDE_PID=$!
  printf '\n==== %s: runs beside the next stage, its log after it\n' "$1"
}
join_beside() {
  [[ -n $BESIDE_PID ]] || return 0
  local status=0
  wait "$BESIDE_PID" || status=1
  BESIDE_PID=""
  stage_header "$BESIDE_TITLE"
  cat "$BESIDE_LOG"
  record_stage "$BESIDE_TITLE" "$status" $((SECONDS - BESIDE_START)) "$(cpu_seconds "$BESIDE_TIMES")"
  rm -f "$BESIDE_LOG" "$BESIDE_TIMES"
}

declare -A TITLES=(
  [linux]="Linux build and tests"
  [asan]="Sanitizer build (ASan+UBSan) and tests"
  [windows]="Windows build and tests under Wine"
  [kit]="The library as a kit: installed, the example built and run"
  [package]="Windows release package: unpacked, run, rebuilt the same"
  [crossbuild]="Both builds write the same bytes"
  [dialogs]="Settings dialog of both builds under Xvfb"
  [fuzz]="Fuzz targets, a minute each"
)
declare -A FUNCTIONS=(
  [linux]=stage_linux [asan]=stage_sanitizers [windows]=stage_windows
  [kit]=stage_kit [package]=stage_package
  [crossbuild]=stage_crossbuild [dialogs]=stage_dialogs [fuzz]=stage_fuzz
)

start_display
n=0
for s in "${ALL_STAGES[@]}"; do
  wants "$s" || continue
  n=$((n + 1))
  title="Stage $n/${#STAGES[@]}: ${TITLES[$s]}"
  if [[ $s == dialogs ]] && wants fuzz; then
    start_beside "$title, beside fuzzing" "${FUNCTIONS[$s]}"
    continue
  fi
  stage "$title" "${FUNCTIONS[$s]}"
  join_beside
done

say "Summary"
printf '%s\n' "${SUMMARY[@]}"
times >"$TIMES_FILE"
printf '%-72s %-7s %5ds %6d CPU-s  load %s\n' "Whole run, installation included" \
  "$( ((FAILED)) && echo FAILED || echo passed)" "$SECONDS" "$(cpu_seconds "$TIMES_FILE")" "$(cut -d' ' -f1-3 /proc/loadavg)"
echo "Stages: $PASSED_STAGES passed, $FAILED_STAGES failed"
exit "$FAILED"

#!/usr/bin/env bash
# Times m517 against floors measured in the same run, alternating runs:
#   large    modes 5 and 7 on a generated exchange file of about 49 MB and
#            1 080 000 lines, in CP932 and in UTF-8, against two floors of
#            large_file_floor each: reading (read; read and rewrite) and
#            parsing (parse; parse and rewrite), with peak memory;
#   wine-large  the same for m517.exe under Wine against a static Windows
#            build of large_file_floor;
#   startup  a typical run (examples/two-circles.txt, mode 4) against
#            typical_run_floor, and the shared objects m517 loads;
#   wine     the same typical run of m517.exe under Wine against a static
#            Windows build of typical_run_floor; the DLLs m517.exe imports and
#            the modules Wine loads for it.
# Prints Markdown tables. Builds only what it needs; works in a scratch
# folder under build-bench/ that it removes at the end.
#
# Usage: bench/large-files.sh [-n RUNS] [--startup-runs N] [--wine-runs N]
#                             [--seed SEED] [large] [wine-large] [startup]
#                             [wine]
# M517=/path/to/m517 and M517_EXE=/path/to/m517.exe time other builds of the
# program (say, one of an older commit) instead of building this tree's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

RUNS=5
STARTUP_RUNS=200
WINE_RUNS=60
SEED=517
SECTIONS=()
TYPICAL_FILE="$ROOT/examples/two-circles.txt"
TYPICAL_MODE=4

usage() {
  sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//'
  exit "${1:-0}"
}

parse_options() {
  while (($#)); do
    case $1 in
      -n | --runs) RUNS=$2; shift ;;
      --startup-runs) STARTUP_RUNS=$2; shift ;;
      --wine-runs) WINE_RUNS=$2; shift ;;
      --seed) SEED=$2; shift ;;
      large | wine-large | startup | wine) SECTIONS+=("$1") ;;
      -h | --help) usage 0 ;;
      *) echo "unknown option or part: $1" >&2; usage 2 >&2 ;;
    esac
    shift
  done
  ((${#SECTIONS[@]})) || SECTIONS=(large wine-large startup wine)
}

wants() { [[ " ${SECTIONS[*]} " == *" $1 "* ]]; }

# ---- Building ---------------------------------------------------------------

BIN="$ROOT/build/bin"

build_linux_side() {
  install_packages --lean "${PACKAGES_LINUX[@]}" libbenchmark-dev time
  local targets=(large_file_generator large_file_floor typical_run_floor) options=()
  [[ -n ${M517:-} ]] || targets+=(m517)
  # A folder made here leaves the tests out, as scripts/run-example.sh does.
  [[ -f $ROOT/build/CMakeCache.txt ]] || options=(-DM517_TESTS=OFF)
  say "Building ${targets[*]} in build/"
  configure build "${options[@]}"
  cmake --build "$ROOT/build" -j "$JOBS" --target "${targets[@]}"
  M517="$(realpath "${M517:-$BIN/m517}")"
}

build_windows_side() {
  install_packages "${PACKAGES_MINGW[@]}" "${PACKAGES_WINE[@]}"
  if [[ -z ${M517_EXE:-} ]]; then
    say "Building build-win/bin/m517.exe"
    build_program build-win "${WINDOWS_TOOLCHAIN[@]}"
  fi
  M517_EXE="$(realpath "${M517_EXE:-$ROOT/build-win/bin/m517.exe}")"
  say "Building the Windows floors (static, mingw-w64)"
  # A GUI program like m517.exe, so that Wine starts both alike.
  x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -static -mwindows -municode \
    -o "$SCRATCH/typical_run_floor.exe" "$ROOT/bench/typical_run_floor.cpp"
  x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -static \
    -o "$SCRATCH/large_file_floor.exe" "$ROOT/bench/large_file_floor.cpp"
}

# ---- Measuring --------------------------------------------------------------

# Wall-clock microseconds, without starting a process.
now_us() { printf -v "$1" '%s' "${EPOCHREALTIME//[!0-9]/}"; }

# timed COMMAND...: runs it in the current folder; WALL_US is its wall time.
timed() {
  local start end
  now_us start
  "$@" </dev/null >"$SCRATCH/stdout" 2>&1
  now_us end
  WALL_US=$((end - start))
}

# timed_with_peak COMMAND...: timed, and PEAK_KB its maximum resident size.
timed_with_peak() {
  timed /usr/bin/time -v -o "$SCRATCH/time.txt" "$@"
  PEAK_KB=$(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$SCRATCH/time.txt")
}

# restore SOURCE FOLDER: a fresh JWC_TEMP.TXT, on disk, as the host leaves it.
restore() {
  cp "$1" "$2/JWC_TEMP.TXT"
  sync "$2/JWC_TEMP.TXT"
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
maximum() { printf '%s\n' "$@" | sort -n | tail -n 1; }
ms() { awk -v us="$1" -v d="$2" 'BEGIN {printf "%.*f ms", d, us / 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# ---- Large files ------------------------------------------------------------

generate_large_files() {
  [[ ! -f $SCRATCH/large-utf8.txt ]] || return 0
  say "Generating the large exchange files (seed $SEED)"
  "$BIN/large_file_generator" "$SCRATCH/large-cp932.txt" "$SCRATCH/large-utf8.txt" "$SEED" |
    tee "$SCRATCH/sizes.md"
  LARGE_LINES=$(wc -l <"$SCRATCH/large-cp932.txt")
  local a b
  a=$("$BIN/large_file_floor" digest "$SCRATCH/large-cp932.txt")
  b=$("$BIN/large_file_floor" digest "$SCRATCH/large-utf8.txt")
  [[ $a == "$b" ]] || fail "the two encodings hold different texts: $a / $b"
  echo "Both files read as the same text: $a."
}

# The floor must have seen every line and, rewriting, given back the same bytes.
check_floor() {
  local source=$1 action=$2 file=$3
  grep -q "^$LARGE_LINES lines," "$SCRATCH/stdout" || fail "floor: $(cat "$SCRATCH/stdout")"
  [[ $action != *rewrite ]] || cmp -s "$source" "$file" || fail "floor $action changed the bytes"
}

# An accepted run: "hd" first; mode 5 adds two layer lines, mode 7 writes
# back about every picked entity, the same text in either encoding.
check_large_answer() {
  local mode=$1 file=$2 lines first digest
  lines=$(wc -l <"$file")
  first=$(head -n 1 "$file" | tr -d '\r' | sed 's/^\xEF\xBB\xBF//')
  [[ $first == hd ]] || fail "m517 $mode did not accept the large file"
  if [[ $mode == 5 ]]; then
    ((lines == 3)) || fail "m517 5 wrote $lines lines"
    return
  fi
  ((lines > LARGE_LINES * 9 / 10)) || fail "m517 7 wrote only $lines lines"
  digest=$("$BIN/large_file_floor" digest "$file")
  ANSWER_DIGEST=${ANSWER_DIGEST:-$digest}
  [[ $digest == "$ANSWER_DIGEST" ]] || fail "m517 7 answered $digest, before $ANSWER_DIGEST"
}

# large_case LABEL MODE SOURCE READ_FLOOR PARSE_FLOOR: one table row. Runs
# alternate: reading floor, parsing floor, program. PROGRAM (an array) is
# how the program runs in the folder, FLOOR how the floor runs.
large_case() {
  local label=$1 mode=$2 source=$3 read=$4 parse=$5 dir="$SCRATCH/large" i
  local m_us=() m_kb=() r_us=() p_us=() p_kb=()
  # Everything runs in the folder, on the name JWC_TEMP.TXT, as Wine wants.
  cd "$dir"
  for ((i = 0; i < RUNS; i++)); do
    restore "$source" .
    timed "${FLOOR[@]}" "$read" JWC_TEMP.TXT
    r_us+=("$WALL_US")
    check_floor "$source" "$read" JWC_TEMP.TXT
    restore "$source" .
    timed_with_peak "${FLOOR[@]}" "$parse" JWC_TEMP.TXT
    p_us+=("$WALL_US") p_kb+=("$PEAK_KB")
    check_floor "$source" "$parse" JWC_TEMP.TXT
    restore "$source" .
    timed_with_peak "${PROGRAM[@]}" "$mode"
    m_us+=("$WALL_US") m_kb+=("$PEAK_KB")
    check_large_answer "$mode" JWC_TEMP.TXT
  done
  cd "$ROOT"
  local m r p
  m=$(median "${m_us[@]}") r=$(median "${r_us[@]}") p=$(median "${p_us[@]}")
  printf '| %s | %s | %s | %s | %s | %s | %s / %s |\n' "$label" "$(ms "$m" 0)" "$(ms "$r" 0)" \
    "$(ms "$p" 0)" "$(ratio "$m" "$r")" "$(ratio "$m" "$p")" \
    "$(mb "$(maximum "${m_kb[@]}")")" "$(mb "$(maximum "${p_kb[@]}")")" |
    tee -a "$SCRATCH/large.md"
}

# large_table TITLE: the four rows, with PROGRAM and FLOOR set.
large_table() {
  say "$1: median of $RUNS alternating runs (reading floor, parsing floor, program)"
  printf '| run | %s | read floor | parse floor | ratio to read | ratio to parse | peak MB program / parse floor |\n' \
    "$(basename "${PROGRAM[-1]}")"
  printf '|---|---|---|---|---|---|---|\n'
  large_case "mode 5, CP932" 5 "$SCRATCH/large-cp932.txt" read parse
  large_case "mode 5, UTF-8" 5 "$SCRATCH/large-utf8.txt" read parse
  large_case "mode 7, CP932" 7 "$SCRATCH/large-cp932.txt" rewrite parse-rewrite
  large_case "mode 7, UTF-8" 7 "$SCRATCH/large-utf8.txt" rewrite parse-rewrite
}

run_large() {
  generate_large_files
  mkdir -p "$SCRATCH/large"
  cp "$M517" "$SCRATCH/large/m517"
  PROGRAM=(./m517) FLOOR=("$BIN/large_file_floor")
  large_table "Large files on Linux: m517 against large_file_floor"
}

run_wine_large() {
  generate_large_files
  mkdir -p "$SCRATCH/large"
  cp "$M517_EXE" "$SCRATCH/large/m517.exe"
  start_wine
  PROGRAM=(wine ./m517.exe) FLOOR=(wine "$SCRATCH/large_file_floor.exe")
  large_table "Large files under Wine: m517.exe against large_file_floor.exe"
}

# ---- Start-up ---------------------------------------------------------------

# check_typical PROGRAM: the floor gives back the same bytes; m517 accepts.
check_typical() {
  if [[ $1 == *floor* ]]; then
    cmp -s "$TYPICAL_FILE" JWC_TEMP.TXT || fail "$1 changed the bytes"
  else
    ! cmp -s "$TYPICAL_FILE" JWC_TEMP.TXT || fail "$1 did not accept $TYPICAL_FILE"
  fi
}

# alternate RUNS FLOOR_COMMAND -- M517_COMMAND: medians in F_MEDIAN and
# M_MEDIAN (microseconds), after one run of each that is not counted.
alternate() {
  local runs=$1 floor=() program=() f_us=() m_us=() i
  shift
  while [[ $1 != -- ]]; do floor+=("$1"); shift; done
  shift
  program=("$@")
  for ((i = -1; i < runs; i++)); do
    restore "$TYPICAL_FILE" .
    timed "${floor[@]}"
    check_typical "${floor[*]}"
    ((i < 0)) || f_us+=("$WALL_US")
    restore "$TYPICAL_FILE" .
    timed "${program[@]}"
    check_typical "${program[*]}"
    ((i < 0)) || m_us+=("$WALL_US")
  done
  F_MEDIAN=$(median "${f_us[@]}") M_MEDIAN=$(median "${m_us[@]}")
}

# Shared objects a mode run initialises (LD_DEBUG=libs, the dynamic loader
# itself not counted); those after "transferring control" were opened while
# running.
count_shared_objects() {
  restore "$TYPICAL_FILE" .
  LD_DEBUG=libs "$@" </dev/null 2>&1 >/dev/null |
    awk '/transferring control:/ {running = 1}
         /calling init:/ && !/ld-linux/ {n++; d += running; sub(/.*\//, ""); names = names " " $0}
         END {printf "%d (%d of them opened while running):%s\n", n, d, names}'
}

run_startup() {
  local dir="$SCRATCH/typical" peak_m peak_f
  mkdir -p "$dir"
  cp "$M517" "$dir/m517"
  cp "$BIN/typical_run_floor" "$dir/"
  cd "$dir"
  say "Typical run ($(basename "$TYPICAL_FILE"), mode $TYPICAL_MODE): median of $STARTUP_RUNS alternating runs"
  alternate "$STARTUP_RUNS" ./typical_run_floor JWC_TEMP.TXT -- ./m517 "$TYPICAL_MODE"
  restore "$TYPICAL_FILE" . && timed_with_peak ./typical_run_floor JWC_TEMP.TXT && peak_f=$PEAK_KB
  restore "$TYPICAL_FILE" . && timed_with_peak ./m517 "$TYPICAL_MODE" && peak_m=$PEAK_KB
  printf '| typical run | m517 | floor | ratio | peak MB m517 / floor |\n|---|---|---|---|---|\n'
  printf '| Linux | %s | %s | %s | %s / %s |\n' "$(ms "$M_MEDIAN" 2)" "$(ms "$F_MEDIAN" 2)" \
    "$(ratio "$M_MEDIAN" "$F_MEDIAN")" "$(mb "$peak_m")" "$(mb "$peak_f")"
  echo
  echo "Shared objects initialised by m517 $TYPICAL_MODE (LD_DEBUG=libs): $(count_shared_objects ./m517 "$TYPICAL_MODE")"
  echo "Shared objects initialised by the floor: $(count_shared_objects ./typical_run_floor JWC_TEMP.TXT)"
  cd "$ROOT"
}

imported_dlls() {
  x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ {printf " %s", $3}'
}

# The modules Wine loads for a run (WINEDEBUG=+loaddll), the program included.
loaded_dlls() {
  restore "$TYPICAL_FILE" .
  WINEDEBUG=+loaddll wine "$@" </dev/null 2>&1 >/dev/null |
    grep -o 'Loaded L"[^"]*"' | sed 's/.*\\//; s/"$//' | sort -fu |
    awk '{n++; names = names " " $0} END {printf "%d:%s\n", n, names}'
}

# A persistent wineserver for all the Wine runs, without a display.
start_wine() {
  ((${WINE_STARTED:-0})) && return 0
  say "Starting a persistent wineserver"
  unset DISPLAY
  WINE_STARTED=1
  use_wine
}

run_wine() {
  local dir="$SCRATCH/wine"
  mkdir -p "$dir"
  cp "$M517_EXE" "$dir/m517.exe"
  cp "$SCRATCH/typical_run_floor.exe" "$dir/"
  start_wine
  cd "$dir"
  say "Typical run under Wine: median of $WINE_RUNS alternating runs"
  alternate "$WINE_RUNS" wine ./typical_run_floor.exe JWC_TEMP.TXT -- wine ./m517.exe "$TYPICAL_MODE"
  printf '| typical run | m517.exe | floor | ratio |\n|---|---|---|---|\n'
  printf '| Wine | %s | %s | %s |\n' "$(ms "$M_MEDIAN" 1)" "$(ms "$F_MEDIAN" 1)" \
    "$(ratio "$M_MEDIAN" "$F_MEDIAN")"
  echo
  echo "DLLs imported by m517.exe:$(imported_dlls m517.exe)"
  echo "DLLs imported by the floor:$(imported_dlls typical_run_floor.exe)"
  echo "Modules Wine loads for m517.exe $TYPICAL_MODE: $(loaded_dlls ./m517.exe "$TYPICAL_MODE")"
  echo "Modules Wine loads for the floor: $(loaded_dlls ./typical_run_floor.exe JWC_TEMP.TXT)"
  cd "$ROOT"
}

# ---- The run ----------------------------------------------------------------

cleanup() {
  cd "$ROOT"
  [[ -z ${SCRATCH:-} ]] || rm -rf "$SCRATCH"
  if ((${WINE_STARTED:-0})); then wineserver -k 2>/dev/null || true; fi
}

main() {
  parse_options "$@"
  mkdir -p "$ROOT/build-bench"
  SCRATCH="$(mktemp -d "$ROOT/build-bench/run.XXXXXX")"
  trap cleanup EXIT
  build_linux_side
  if wants wine || wants wine-large; then build_windows_side; fi
  say "Measuring on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "m517: $M517 ($(stat -c %s "$M517") bytes)"
  if wants wine || wants wine-large; then
    echo "m517.exe: $M517_EXE ($(stat -c %s "$M517_EXE") bytes)"
  fi
  if wants large; then run_large; fi
  if wants wine-large; then run_wine_large; fi
  rm -f "$SCRATCH"/large-*.txt "$SCRATCH"/large/JWC_TEMP.TXT*
  if wants startup; then run_startup; fi
  if wants wine; then run_wine; fi
  say "Done in ${SECONDS} s; load average $(cut -d' ' -f1-3 /proc/loadavg)"
}

main "$@"

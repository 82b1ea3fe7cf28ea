#!/usr/bin/env bash
# Proves that the Linux and the Windows build write the same bytes for the
# same input. A seeded generator writes COUNT cases of the dialog and modes 1
# to 8, COUNT / 9 of each later mode of the mode table, and for every mode
# cases at real scales and sizes (COUNT / 18 for a tangent mode, COUNT / 36
# for the others): every mode and the rejected runs, every entity kind, both
# encodings, awkward numbers, drawings from 2/1 to 1/500 and in paper
# lengths; each
# build's m517_batch runs all of them through the form in one process (the
# Windows one under Wine), and every JWC_TEMP.TXT and m517.dat they leave
# must be byte-identical. A sample of the cases is then run by the real
# programs, m517 and m517.exe, whose files must equal the in-process ones.
# A difference fails the run and prints the case, its parameters and the
# first differing line of each build.
#
# Usage: scripts/cross-build-compare.sh [COUNT [SEED]]   (default 2400 517)
# Builds what it needs in build/ and build-win/ (up to date after
# scripts/test-all.sh's earlier stages). Work folder: build-cross/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

COUNT="${1:-2400}"
SEED="${2:-517}"
# One case in this many is also run by the real programs: about a hundred
# runs, a few of every mode, for the path through the command line and the
# files that the in-process comparison leaves out.
PROCESS_SAMPLE_EVERY=48

work="$ROOT/build-cross"
linux_bin="$ROOT/build/bin"
win_bin="$ROOT/build-win/bin"

# The programs this needs, without the rest of a build that is not there yet.
# A folder that scripts/run-example.sh made has the test programs off.
build_targets() {  # folder targets...
  local dir=$1
  shift
  if [[ -f $ROOT/$dir/build.ninja ]] &&
    grep -q '^M517_TESTS:BOOL=ON$' "$ROOT/$dir/CMakeCache.txt"; then
    cmake --build "$ROOT/$dir" -j "$JOBS" --target "$@"
  elif [[ $dir == build ]]; then
    build_linux
  else
    build_windows
  fi
}
build_targets build m517 m517_batch m517_cases
build_targets build-win m517 m517_batch
use_wine

rm -rf "$work"
mkdir -p "$work"
cd "$work"

say "Generating $COUNT cases of the dialog and modes 1 to 8, $((COUNT / 9)) of each later mode and cases at real scales of every mode (seed $SEED)"
"$linux_bin/m517_cases" cases "$COUNT" "$SEED"

say "Linux build, in process"
start=$SECONDS
"$linux_bin/m517_batch" cases out-linux
echo "$((SECONDS - start)) s"

say "Windows build under Wine, in process"
start=$SECONDS
wine "$win_bin/m517_batch.exe" cases out-win
echo "$((SECONDS - start)) s"

differences=0

parameters_of() {  # id: its parameters, shown as 'a' 'b'
  local out="" p fields
  IFS=$'\t' read -r -a fields < <(grep -m1 "^$1"$'\t' cases/cases.tsv)
  for p in "${fields[@]:2}"; do out+="${out:+ }'$p'"; done
  printf '%s' "$out"
}

# Reports one case's file that differs between two result folders: the
# case, its parameters and the first differing line of each.
report() {  # id file label-a dir-a label-b dir-b
  local a="$4/$1/$2" b="$6/$1/$2" line
  differences=$((differences + 1))
  echo "DIFFERENT: case $1, parameters [$(parameters_of "$1")], $2 ($3 vs $5)"
  if [[ ! -f $a || ! -f $b ]]; then
    echo "    $3: $([[ -f $a ]] && echo present || echo missing)," \
      "$5: $([[ -f $b ]] && echo present || echo missing)"
  else
    line=$({ LC_ALL=C cmp "$a" "$b" 2>&1 || true; } | sed -n 's/.*, line \([0-9]*\)$/\1/p')
    # EOF on one side: the first line the shorter file lacks.
    [[ -n $line ]] || line=$(($(tr -cd '\n' <"$a" | wc -c) < $(tr -cd '\n' <"$b" | wc -c) ?
      $(tr -cd '\n' <"$a" | wc -c) + 1 : $(tr -cd '\n' <"$b" | wc -c) + 1))
    printf '    line %d\n    %-9s %s\n    %-9s %s\n' "$line" \
      "$3:" "$(sed -n "${line}p" "$a" | tr -d '\r' | cat -v)" \
      "$5:" "$(sed -n "${line}p" "$b" | tr -d '\r' | cat -v)"
  fi
  echo "    input: $work/cases/$1.jwc"
}

# Compares two result folders of the same cases in one pass.
compare_trees() {  # label-a dir-a label-b dir-b
  local kind rest path id file
  while read -r kind rest; do
    if [[ $kind == Files ]]; then  # "Files A/id/f and B/id/f differ"
      path=${rest%% and *}
    else                           # "Only in A/id: f"
      path="${rest#in }"
      path="${path%%: *}/${path#*: }"
    fi
    path=${path#*/}
    id=${path%%/*}
    file=${path#*/}
    if [[ $file == "$path" ]]; then  # a whole case folder is missing
      report "$id" "(folder)" "$1" "$2" "$3" "$4"
    else
      report "$id" "$file" "$1" "$2" "$3" "$4"
    fi
  done < <(LC_ALL=C diff -rq "$2" "$4" || true)
}

say "Comparing every case"
cases=$(wc -l <cases/cases.tsv)
compare_trees linux out-linux windows out-win
echo "$cases cases compared, $differences differences"

# The real programs, in a fresh folder each, started from another working
# folder and without a display (a dialog run then ends as closed).
run_program() {  # program folder parameters...
  local program=$1 folder=$2
  shift 2
  mkdir -p "$folder/elsewhere"
  cp "$program" "$folder/"
  [[ -f cases/$id.jwc ]] && cp "cases/$id.jwc" "$folder/JWC_TEMP.TXT"
  [[ -f cases/$id.dat ]] && cp "cases/$id.dat" "$folder/m517.dat"
  if [[ $program == *.exe ]]; then
    (cd "$folder/elsewhere" && env -u DISPLAY wine "../$(basename "$program")" "$@" </dev/null)
  else
    (cd "$folder/elsewhere" && env -u DISPLAY "../$(basename "$program")" "$@" </dev/null)
  fi
}

# Both programs on one case; the runs of several cases go side by side.
run_sample() {  # id parameters...
  local id=$1
  shift
  run_program "$linux_bin/m517" "process-linux/$id" "$@" &&
    run_program "$win_bin/m517.exe" "process-win/$id" "$@"
}

say "Real programs on every ${PROCESS_SAMPLE_EVERY}th case"
start=$SECONDS
sampled=() failed_runs=0
n=0
while IFS=$'\t' read -r -a fields; do
  n=$((n + 1))
  (((n - 1) % PROCESS_SAMPLE_EVERY == 0)) || continue
  sampled+=("${fields[0]}")
  if (($(jobs -rp | wc -l) >= JOBS)); then wait -n || failed_runs=$((failed_runs + 1)); fi
  run_sample "${fields[0]}" "${fields[@]:2}" </dev/null &
done <cases/cases.tsv
while (($(jobs -rp | wc -l) > 0)); do wait -n || failed_runs=$((failed_runs + 1)); done
if ((failed_runs)); then
  echo "$failed_runs runs of the programs failed" >&2
  exit 1
fi
for id in "${sampled[@]}"; do
  for f in JWC_TEMP.TXT m517.dat; do
    for side in linux win; do
      if [[ -f process-$side/$id/$f || -f out-$side/$id/$f ]] &&
        ! cmp -s "process-$side/$id/$f" "out-$side/$id/$f"; then
        report "$id" "$f" "program" "process-$side" "in-process" "out-$side"
      fi
    done
  done
done
echo "${#sampled[@]} cases run by both programs, $((SECONDS - start)) s"

if ((differences)); then
  echo "The builds differ: $differences differences" >&2
  exit 1
fi
echo "Same bytes: $cases cases in process and ${#sampled[@]} by the programs"

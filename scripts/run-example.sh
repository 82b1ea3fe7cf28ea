#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it as the host would:
# in a scratch folder holding the program and an exchange file from examples/
# (default: two circles, mode 4 = their common tangents). Prints the exchange
# file before and after the run, and draws the run before and after as SVG
# (build/example-figures/, by m517_figure). Only what building and running the
# Linux program needs is installed, and only the program and m517_figure are
# built; with --windows, m517.exe is built with mingw-w64 and run under Wine
# instead.
#
# Usage: scripts/run-example.sh [--windows] [example-file [mode [angle]]]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

windows=0
if [[ ${1:-} == --windows ]]; then
  windows=1
  shift
fi
example="${1:-$ROOT/examples/two-circles.txt}"
mode="${2:-4}"
angle="${3:-}"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/m517-example.XXXXXX")"
cleanup() {
  rm -rf "$scratch"
  if ((windows)); then wineserver -k 2>/dev/null || true; fi
}
trap cleanup EXIT

if ((windows)); then
  install_packages "${PACKAGES_LINUX[@]}" "${PACKAGES_MINGW[@]}" "${PACKAGES_WINE[@]}"
  say "Building build-win/bin/m517.exe"
  build_program build-win "${WINDOWS_TOOLCHAIN[@]}"
  program=build-win/bin/m517.exe
  runner=(wine)
  say "Starting Wine (the first start sets up build-win/wineprefix)"
  use_wine
else
  install_packages --lean "${PACKAGES_LINUX[@]}"
  say "Building build/bin/m517"
  build_program build
  program=build/bin/m517
  runner=()
fi
cp "$ROOT/$program" "$scratch/"
program=$(basename "$program")
cp "$example" "$scratch/JWC_TEMP.TXT"

say "JWC_TEMP.TXT as the host wrote it ($(basename "$example"))"
tr -d '\r' < "$scratch/JWC_TEMP.TXT"
say "Running: $program $mode $angle"
(cd "$scratch" && "${runner[@]}" "./$program" "$mode" ${angle:+"$angle"} </dev/null)
say "JWC_TEMP.TXT as the host reads it back"
tr -d '\r' < "$scratch/JWC_TEMP.TXT"

# The drawing tool is a Linux program, whichever build ran the example.
say "Drawing the run: build/bin/m517_figure"
[[ -f $ROOT/build/CMakeCache.txt ]] || configure build -DM517_TESTS=OFF
cmake --build "$ROOT/build" -j "$JOBS" --target m517_figure
name="$(basename "$example" .txt)-mode$mode${angle:+-$angle}"
figure="$ROOT/build/example-figures/$name.svg"
mkdir -p "$(dirname "$figure")"
"$ROOT/build/bin/m517_figure" "$example" "$scratch/JWC_TEMP.TXT" "$figure" \
  "$(basename "$example") で $program $mode${angle:+ $angle} を実行"
say "The run before and after, as a picture (open it in a browser): $figure"

#!/usr/bin/env bash
# The figures of the guide: runs the real m517 on a bundled example for each
# mode, draws each run with m517_figure into doc/figures/mode-N.svg, and
# makes the HTML guide doc/m517-guide-ja.html from the text guide and those
# figures with m517_guide_html. Run it after a change of m517's output or of
# the text guide (the test run fails until the files in doc/ match).
#
# Usage: scripts/figures.sh                      builds build/ and writes doc/
#        scripts/figures.sh --check BIN OUT      makes them with the programs
#                                                in BIN into OUT and compares
#                                                them with doc/ (the test run)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# mode, example, angle: one figure for each mode of the mode table, which
# m517_guide_html asks for (the guide must describe every mode, each with
# its figure).
FIGURES=(
  "1 ellipse.txt 60"
  "2 ellipse.txt 45"
  "3 ellipse-and-point.txt"
  "4 two-circles.txt"
  "5 picked-entities.txt"
  "6 line-and-points.txt"
  "7 line-and-points.txt"
  "8 line-and-points.txt"
  "9 ellipse-and-point.txt"
  "10 two-ellipses.txt"
)

# figure_of_run BIN EXAMPLE MODE ANGLE OUT.svg: runs BIN/m517 on EXAMPLE as
# the host would, in a scratch folder, and draws the run into OUT.svg.
figure_of_run() {
  local bin="$1" example="$2" mode="$3" angle="$4" out="$5" scratch status=0
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/m517-figure.XXXXXX")
  cp "$bin/m517" "$scratch/"
  cp "$example" "$scratch/JWC_TEMP.TXT"
  (cd "$scratch" && ./m517 "$mode" ${angle:+"$angle"} </dev/null) &&
    "$bin/m517_figure" "$example" "$scratch/JWC_TEMP.TXT" "$out" \
      "モード $mode: $(basename "$example") で m517 $mode${angle:+ $angle} を実行" ||
    status=1
  rm -rf "$scratch"
  return "$status"
}

# make_all BIN OUT: every figure and the HTML guide into OUT.
make_all() {
  local bin="$1" out="$2" entry mode example angle
  mkdir -p "$out/figures"
  for entry in "${FIGURES[@]}"; do
    read -r mode example angle <<<"$entry"
    figure_of_run "$bin" "$ROOT/examples/$example" "$mode" "${angle:-}" \
      "$out/figures/mode-$mode.svg" || return 1
  done
  "$bin/m517_guide_html" "$ROOT/doc/m517-guide-ja.txt" "$out/figures" \
    "$out/m517-guide-ja.html"
}

if [[ ${1:-} == --check ]]; then
  bin="$2" out="$3"
  rm -rf "$out"
  make_all "$bin" "$out" || exit 1
  stale=()
  for f in "$out"/figures/*.svg "$out/m517-guide-ja.html"; do
    rel="${f#"$out"/}"
    if ! cmp -s "$f" "$ROOT/doc/$rel"; then
      stale+=("doc/$rel")
      diff -u "$ROOT/doc/$rel" "$f" | head -20 || true
    fi
  done
  if ((${#stale[@]})); then
    echo "These files in doc/ no longer match what m517 and the text guide give now:"
    printf '  %s\n' "${stale[@]}"
    echo "Fresh ones are in $out. If the change is intended, update doc/ with:"
    echo "  bash scripts/figures.sh"
    exit 1
  fi
  echo "doc/figures and doc/m517-guide-ja.html match a fresh run"
  exit 0
fi

say "Building m517, m517_figure and m517_guide_html in build/"
build_program build
cmake --build "$ROOT/build" -j "$JOBS" --target m517_figure m517_guide_html
say "Writing doc/figures/mode-N.svg (${#FIGURES[@]} figures) and doc/m517-guide-ja.html"
make_all "$ROOT/build/bin" "$ROOT/doc"
git -C "$ROOT" status --short -- doc

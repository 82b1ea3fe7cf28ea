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

# name, mode, example, angle | what the example shows: one figure mode-N for
# each mode of the mode table, which m517_guide_html asks for (the guide
# must describe every mode, each with its figure), and the figures the
# guide's figure lines "［図 ID］" name (mode-ID).
FIGURES=(
  "mode-1 1 ellipse.txt 60|傾いた楕円、離心角 60°の点"
  "mode-2 2 ellipse.txt 45|傾いた楕円、45°の向き"
  "mode-3 3 ellipse-and-point.txt|傾いた楕円と、その外の指示点2"
  "mode-4 4 two-circles.txt|離れた 2 つの円"
  "mode-5 5 picked-entities.txt|線、円、円弧など 4 つの図形"
  "mode-6 6 line-and-points.txt|線と、その上の指示点1〜3"
  "mode-7 7 line-and-points.txt|線と、その上の指示点1〜3"
  "mode-8 8 line-and-points.txt|線と、その上の指示点1〜3"
  "mode-9 9 ellipse-and-point.txt|傾いた楕円と、その外の指示点2"
  "mode-10 10 two-ellipses.txt|離れた 2 つの楕円"
  "mode-6b 6 line-points-past-end.txt|指示点2、3 がどちらも線の右端より外"
  "mode-7b 7 line-points-past-end.txt|指示点2、3 がどちらも線の右端より外"
)

# figure_of_run BIN EXAMPLE MODE ANGLE ABOUT OUT.svg: runs BIN/m517 on
# EXAMPLE as the host would, in a scratch folder, and draws the run into
# OUT.svg, captioned with the command as a user types it and ABOUT.
figure_of_run() {
  local bin="$1" example="$2" mode="$3" angle="$4" about="$5" out="$6" scratch status=0
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/m517-figure.XXXXXX")
  cp "$bin/m517" "$scratch/"
  cp "$example" "$scratch/JWC_TEMP.TXT"
  (cd "$scratch" && env -u DISPLAY ./m517 "$mode" ${angle:+"$angle"} </dev/null) &&
    "$bin/m517_figure" "$example" "$scratch/JWC_TEMP.TXT" "$out" \
      "モード $mode: m517.exe $mode${angle:+ $angle} を実行（$about）" ||
    status=1
  rm -rf "$scratch"
  return "$status"
}

# make_all BIN OUT: every figure and the HTML guide into OUT.
make_all() {
  local bin="$1" out="$2" entry name mode example angle
  mkdir -p "$out/figures"
  for entry in "${FIGURES[@]}"; do
    read -r name mode example angle <<<"${entry%%|*}"
    figure_of_run "$bin" "$ROOT/examples/$example" "$mode" "${angle:-}" \
      "${entry#*|}" "$out/figures/$name.svg" || return 1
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

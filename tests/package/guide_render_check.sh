#!/usr/bin/env bash
# Renders the HTML guide in headless Chromium as a Windows user's browser
# would show it, keeps the picture as OUT/m517-guide-ja.png, and checks that
# every figure is there and drawn: one figure after each mode the page
# describes (m517_guide_html makes the page only when it describes every
# mode of the tool's mode table) and one for each figure line "［図 ID］" of
# the text guide beside it, both panels not blank, and in the panel "after"
# the colour of drawn lines exactly when the figure draws some.
# Prints a PASS or FAIL line per check; exits non-zero on any failure.
#
# Usage: tests/package/guide_render_check.sh GUIDE.html OUT
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

html=$(realpath "$1") out=$(realpath -m "$2")
# The colour of drawn lines (figures/figure_svg.h), and how far from it an
# anti-aliased pixel may be.
drawn_colour='#e03131'
fuzz='12%'
width=820

failures=0
fail() {
  echo "  FAIL $*"
  failures=$((failures + 1))
}
pass() { echo "  PASS $*"; }

mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/m517-render.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The network is closed and nothing may be fetched: no sandbox as root, no
# background traffic, a fresh profile for each start.
chromium_run() {
  local profile
  profile=$(mktemp -d "$work/profile.XXXXXX")
  timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --hide-scrollbars --user-data-dir="$profile" "$@" 2>/dev/null
}

# First the places of the figures and their panels: a copy of the page with
# a script that lists them (page pixels), and whether a panel "after" holds
# drawn lines, read back from the dumped page.
probe="$work/probe.html"
sed 's|</body>|<script>\
addEventListener("load", () => {\
  const box = e => { const b = e.getBoundingClientRect();\
    return [b.left + scrollX, b.top + scrollY, b.width, b.height].map(Math.round).join(" "); };\
  const rows = [...document.querySelectorAll("figure")].map(f =>\
    [f.id, box(f.querySelector("g.before")), box(f.querySelector("g.after")),\
     f.querySelector("g.after [stroke=\\"'"$drawn_colour"'\\"]") ? 1 : 0].join(" "));\
  const modes = [...document.querySelectorAll("h3[id^=mode-]")].map(h =>\
    h.id + " " + h.nextElementSibling?.nextElementSibling?.id);\
  const p = document.createElement("pre");\
  p.id = "boxes";\
  p.textContent = ["height " + document.documentElement.scrollHeight, ...modes, ...rows].join("\\n");\
  document.body.append(p);\
});\
</script></body>|' "$html" >"$probe"
chromium_run --window-size="$width,1000" --dump-dom "file://$probe" >"$work/dom.html"
boxes=$(sed -n '/<pre id="boxes">/,/<\/pre>/p' "$work/dom.html" | sed 's/<[^>]*>//g')
height=$(sed -n 's/^height //p' <<<"$boxes")
if [[ -z $height ]]; then
  fail "Chromium did not lay out the guide"
  exit 1
fi

png="$out/m517-guide-ja.png"
rm -f "$png"
chromium_run --window-size="$width,$height" --screenshot="$png" "file://$html" >/dev/null
if [[ -s $png ]]; then pass "rendered $png (${width}x$height)"; else fail "no screenshot"; exit 1; fi

# Each mode described is followed by its paragraph and its figure; the
# figure lines of the text guide add one figure each.
modes=$(grep -c '^mode-' <<<"$boxes")
figures=$(grep -c '^figure-' <<<"$boxes")
references=$(grep -c '^ *［図 [^］]*］' "$(dirname "$html")/m517-guide-ja.txt")
if ((modes > 0 && figures == modes + references)); then
  pass "$figures figures in the page: one for each of the $modes modes it describes and $references more"
else
  fail "$figures figures in the page for $modes modes and $references figure lines"
fi
while read -r heading figure; do
  [[ $figure == "figure-${heading#mode-}" ]] || fail "$heading is not followed by its figure (${figure:-none})"
done < <(grep '^mode-' <<<"$boxes")

# Grey level spread of a part of the picture: 0 for a blank one.
spread() { convert "$png" -crop "$1" +repage -colorspace gray -format '%[fx:standard_deviation]' info:; }
# Pixels of the drawn colour in a part of the picture.
drawn_pixels() {
  convert "$png" -crop "$1" +repage -fuzz "$fuzz" -fill white +opaque "$drawn_colour" \
    -fill black -opaque "$drawn_colour" -negate -format '%[fx:round(mean*w*h)]' info:
}
while read -r id bx by bw bh ax ay aw ah draws; do
  before="${bw}x${bh}+${bx}+${by}" after="${aw}x${ah}+${ax}+${ay}"
  convert "$png" -crop "${aw}x${ah}+${ax}+${ay}" +repage "$out/$id-after.png"
  if awk -v b="$(spread "$before")" -v a="$(spread "$after")" 'BEGIN { exit !(b > 0.02 && a > 0.02) }'; then
    pass "$id: both panels drawn"
  else
    fail "$id: a panel is blank"
  fi
  n=$(drawn_pixels "$after")
  if ((draws && n >= 30)); then
    pass "$id: drawn lines in $drawn_colour ($n pixels)"
  elif ((!draws && n == 0)); then
    pass "$id: draws nothing, and no pixel is $drawn_colour"
  else
    fail "$id: $n pixels of $drawn_colour where the figure $( ((draws)) && echo draws || echo "draws nothing")"
  fi
done < <(grep '^figure-' <<<"$boxes")

exit $((failures > 0))

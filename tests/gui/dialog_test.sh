#!/usr/bin/env bash
# Drives the settings dialog of one m517 build the way a user does, with the
# keyboard and the mouse, on an X server without window manager, and checks
# the settings file m517.dat and the exchange file JWC_TEMP.TXT that each run
# leaves beside the program. Every run has a time limit; a run that outlives
# its case is killed. Started by scripts/dialog-tests.sh, which provides:
#   M517_EXE        the program under test (m517 or m517.exe)
#   M517_RUNNER     empty for a native program, "wine" for m517.exe
#   M517_KIND       a short name of the build, used in screenshot names
#   M517_SHOTS      folder for the screenshots (PNG)
#   M517_WM_DELETE  the wm_delete helper (the close box without window manager)
#   DISPLAY         the X server
#   M517_DPI        optional: the screen's DPI the program sees (default 96);
#                   the dialog's size and its clicks scale with it
#   M517_ONLY       optional: run only the cases whose name contains it
#   M517_KEEP       optional: keep the case folders (for a failure's files)
# Exit code 0 when every case passed.
set -u

: "${M517_EXE:?}" "${M517_KIND:?}" "${M517_SHOTS:?}" "${M517_WM_DELETE:?}" "${DISPLAY:?}"
M517_RUNNER=${M517_RUNNER:-}
M517_DPI=${M517_DPI:-96}

RUN_LIMIT=90    # seconds a program run may take in all (Wine starts slowly)
WINDOW_LIMIT=60 # seconds until the dialog must be on the screen
END_LIMIT=20    # seconds from the closing action to the end of the process

BOM=$'\xef\xbb\xbf'
# The exchange file of an empty drawing: a setting, but no entity and no
# layer lines, so the host's current layer group and layer are 0.
EMPTY_DRAWING="${BOM}hk 0"$'\r\n'"hzs 420 297"$'\r\n'
OK_OUTPUT="${BOM}lg0"$'\r\n'"ly0"$'\r\n'

work=$(mktemp -d "${TMPDIR:-/tmp}/m517-dialog.XXXXXX")
exe_name=$(basename "$M517_EXE")
failures=0
case_name=""
case_dir=""
case_failed=0
pid=""
win=""

cleanup() {
  stop_program
  [[ -n ${M517_KEEP:-} ]] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "  FAIL $case_name: $*"
  case_failed=1
}

# ---- Program runs ----

# Settings-file content: the given lines, each ended by CR LF, after the
# mark; in the variable dat (a command substitution would drop the last CR LF).
dat_lines() {
  local line
  dat=$BOM
  for line in "$@"; do dat+="$line"$'\r\n'; done
}

write_dat() {  # lines...
  dat_lines "$@"
  printf '%s' "$dat" >"$case_dir/m517.dat"
}

expect_dat() {  # lines...
  dat_lines "$@"
  expect_file m517.dat "$dat"
}

# A fresh folder holding the program and JWC_TEMP.TXT (an empty drawing
# unless given), without settings file.
new_case() {  # name [exchange-content]
  case_name=$1
  case_dir="$work/$1"
  case_failed=0
  mkdir -p "$case_dir"
  cp "$M517_EXE" "$case_dir/"
  printf '%s' "${2-$EMPTY_DRAWING}" >"$case_dir/JWC_TEMP.TXT"
  cp "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before"
}

# Starts the program in the background; with display set to "none" it runs
# without DISPLAY, otherwise with DISPLAY=display when given.
start_program() {  # [parameters...]
  local env_change=() runner=()
  [[ -n $M517_RUNNER ]] && runner=("$M517_RUNNER")
  case ${display-} in
    none) env_change=(env -u DISPLAY) ;;
    ?*) env_change=(env "DISPLAY=$display") ;;
  esac
  (cd "$case_dir" &&
    exec "${env_change[@]}" timeout -k 5 "$RUN_LIMIT" "${runner[@]}" "./$exe_name" "$@") \
    >"$case_dir/run.log" 2>&1 &
  pid=$!
}

stop_program() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    sleep 1
    kill -KILL "$pid" 2>/dev/null
  fi
  [[ -n $pid ]] && wait "$pid" 2>/dev/null
  pid=""
  win=""
}

# Waits for the dialog window; sets win and the geometry X, Y, WIDTH, HEIGHT.
await_dialog() {
  local deadline=$((SECONDS + WINDOW_LIMIT))
  win=""
  while ((SECONDS < deadline)); do
    win=$(xdotool search --onlyvisible --name '^m517 - ' 2>/dev/null | head -n1)
    [[ -n $win ]] && break
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      fail "the program ended (exit code $?) without showing the dialog"
      pid=""
      return 1
    fi
    sleep 0.3
  done
  if [[ -z $win ]]; then
    fail "no dialog within ${WINDOW_LIMIT}s"
    return 1
  fi
  sleep 1  # let it draw and settle before input
  eval "$(xdotool getwindowgeometry --shell "$win")"
  timeout 10 xdotool windowfocus --sync "$win" || true
  sleep 0.3
}

# Waits for the program to end after the closing action; sets status.
await_end() {
  local deadline=$((SECONDS + END_LIMIT))
  status=""
  while kill -0 "$pid" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      fail "still running ${END_LIMIT}s after the dialog was closed"
      stop_program
      return 1
    fi
    sleep 0.2
  done
  wait "$pid"
  status=$?
  pid=""
  [[ $status == 0 ]] || fail "exit code $status"
}

# ---- Input ----

# A length of the 96-dpi layout at the screen's DPI, rounded as the dialog
# rounds it (halves up).
s() {
  echo $((($1 * M517_DPI + 48) / 96))
}

click() {  # x y, in the dialog's client coordinates at 96 dpi
  xdotool mousemove --window "$win" "$(s "$1")" "$(s "$2")" click 1
  sleep 0.4
}

key() {
  xdotool key "$@"
  sleep 0.4
}

# Control centres and the preset rows, from the dialog's layout.
click_ok() { click 46 134; }
click_register() { click 228 25; }
click_delete() { click 228 79; }
click_width_box() { click 90 81; }
# Rows of the preset list: the list starts at y 5; rows are 14 to 17 pixels
# high, so these points lie in the first, second and third row whatever the
# font's exact height.
click_preset() {  # row 0, 1 or 2
  local ys=(14 29 44)
  click 320 "${ys[$1]}"
}

screenshot() {  # name
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    "$M517_SHOTS/dialog-$M517_KIND-$1.png" 2>/dev/null ||
    fail "no screenshot $1"
}

# ---- Checks ----

expect_file() {  # file expected-content
  local name=$1
  if [[ ! -f $case_dir/$name ]]; then
    fail "$name is missing"
    return
  fi
  printf '%s' "$2" >"$case_dir/expected"
  if ! cmp -s "$case_dir/expected" "$case_dir/$name"; then
    fail "$name differs:"
    echo "    expected: $(od -An -c "$case_dir/expected" | tr -s ' ' | tr -d '\n')"
    echo "    got:      $(od -An -c "$case_dir/$name" | tr -s ' ' | tr -d '\n')"
  fi
}

# The bounding box "left top right bottom" (right and bottom exclusive), in
# the screenshot's pixels, of the pixels in a region (96-dpi layout
# coordinates) that are white, or that are not the form's green.
box_in_shot() {  # png white|not-green left top right bottom
  local l t r b select=() box
  l=$(s "$3") t=$(s "$4") r=$(s "$5") b=$(s "$6")
  case $2 in
    white) select=(-fill black +opaque white) ;;
    not-green) select=(-fill white +opaque 'rgb(192,220,192)'
                       -fill black -opaque 'rgb(192,220,192)') ;;
  esac
  box=$(convert "$1" -crop "$((r - l))x$((b - t))+$l+$t" +repage "${select[@]}" \
    -bordercolor black -border 1 -format '%@' info:) || return 1
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  local x=$((l + BASH_REMATCH[3] - 1)) y=$((t + BASH_REMATCH[4] - 1))
  echo "$x $y $((x + BASH_REMATCH[1])) $((y + BASH_REMATCH[2]))"
}

# A control found in the screenshot must lie where the 96-dpi layout,
# scaled to the screen's DPI, puts it: within 2 pixels on every edge. inset
# is a border of fixed width, all round inside the control, that the box
# leaves out.
expect_box() {  # what png white|not-green region(l t r b) layout(l t r b) inset
  local what=$1 png=$2 kind=$3 got want i
  got=$(box_in_shot "$png" "$kind" "$4" "$5" "$6" "$7") || {
    fail "$what: not found in $(basename "$png")"
    return
  }
  local n=${12}
  want="$(($(s "$8") + n)) $(($(s "$9") + n)) $(($(s "${10}") - n)) $(($(s "${11}") - n))"
  local -a g=($got) w=($want)
  for i in 0 1 2 3; do
    if ((g[i] - w[i] > 2 || w[i] - g[i] > 2)); then
      fail "$what at $got in the screenshot, not at $want"
      return
    fi
  done
}

# The client area is the layout's 422 x 154 at the screen's DPI, and the
# controls keep their places in it: the two columns of the upper panel, the
# preset list and the buttons of the lower panel, found by colour.
expect_layout() {  # png
  if ((WIDTH != $(s 422) || HEIGHT != $(s 154))); then
    fail "client area ${WIDTH} x ${HEIGHT}, not $(s 422) x $(s 154) at $M517_DPI dpi"
  fi
  expect_box "the three lists" "$1" not-green 50 2 187 95 56 9 185 93 0
  expect_box "the preset buttons" "$1" not-green 188 2 268 95 192 9 265 94 0
  # White inside the list's one-pixel border.
  expect_box "the preset list" "$1" white 268 2 420 110 271 5 417 90 1
  expect_box "OK and Cancel" "$1" not-green 2 115 419 152 4 117 230 152 0
}

expect_exchange_untouched() {
  if ! cmp -s "$case_dir/exchange.before" "$case_dir/JWC_TEMP.TXT"; then
    fail "JWC_TEMP.TXT was changed"
  fi
}

# Line n (1-based) of the settings file, without mark and line end.
dat_line() {
  sed -n "${1}p" "$case_dir/m517.dat" | sed $'s/^\xef\xbb\xbf//; s/\r$//'
}

# ---- Cases ----

case_ok_by_enter_with_defaults() {
  new_case ok_by_enter_with_defaults
  start_program
  await_dialog || return
  screenshot defaults
  expect_layout "$M517_SHOTS/dialog-$M517_KIND-defaults.png"
  key Return
  await_end || return
  expect_file JWC_TEMP.TXT "$OK_OUTPUT"
  expect_dat 50 50 0 0 -1 0
}

# The saved choices are shown; the typed width and the window position are
# what OK saves.
case_ok_by_click_takes_the_typed_width() {
  new_case ok_by_click_takes_the_typed_width
  write_dat 120 80 3 5 25 0
  start_program
  await_dialog || return
  if ((X < 120 || X > 130 || Y < 80 || Y > 120)); then
    fail "client area at $X,$Y, not just inside the saved window origin 120,80"
  fi
  click_width_box
  key End shift+Home
  xdotool type --delay 50 30
  sleep 0.4
  screenshot typed-width
  click_ok
  await_end || return
  expect_file JWC_TEMP.TXT "$OK_OUTPUT"
  expect_dat 120 80 3 5 30 0
}

# Tab from the first list reaches the register button third; Space presses
# it, Escape cancels: the new preset is saved, the choices are not.
case_register_by_keyboard_then_escape() {
  new_case register_by_keyboard_then_escape
  write_dat 60 70 3 5 25 1 'C=7 L=2 W='
  start_program
  await_dialog || return
  key Tab Tab Tab space
  screenshot registered
  key Escape
  await_end || return
  expect_exchange_untouched
  expect_dat 60 70 3 5 25 2 'C=7 L=2 W=' 'C=3 L=5 W=25'
}

# A preset applies its colour, line type and (empty) width to the controls;
# Alt+Y, the OK button's mnemonic, takes them.
case_preset_click_then_alt_y() {
  new_case preset_click_then_alt_y
  write_dat 60 70 0 0 40 2 'C=3 L=5 W=25' 'C=12 L=19 W='
  start_program
  await_dialog || return
  click_preset 1
  screenshot preset-applied
  key alt+y
  await_end || return
  expect_file JWC_TEMP.TXT "$OK_OUTPUT"
  expect_dat 60 70 12 19 -1 2 'C=3 L=5 W=25' 'C=12 L=19 W='
}

# Delete without a selection does nothing; with one it removes that preset.
# The close box cancels, but the presets are saved.
case_delete_then_close_box() {
  new_case delete_then_close_box
  write_dat 60 70 1 2 -1 3 'C=1 L=1 W=10' 'C=2 L=2 W=20' 'C=3 L=3 W=30'
  start_program
  await_dialog || return
  click_delete
  click_preset 1
  click_delete
  screenshot deleted
  "$M517_WM_DELETE" "$win" || fail "could not send the close request"
  await_end || return
  expect_exchange_untouched
  expect_dat 60 70 1 2 -1 2 'C=1 L=1 W=10' 'C=3 L=3 W=30'
}

# Clicking the register button with the mouse, then Cancel by its mnemonic.
case_register_by_click_then_alt_n() {
  new_case register_by_click_then_alt_n
  write_dat 60 70 9 14 -1 0
  start_program
  await_dialog || return
  click_register
  click_register
  key alt+n
  await_end || return
  expect_exchange_untouched
  expect_dat 60 70 9 14 -1 2 'C=9 L=14 W=' 'C=9 L=14 W='
}

# A position on a screen since removed: the dialog comes up on the screen,
# and that is the position saved.
case_saved_position_off_every_screen() {
  local saved=("5000 4000" "-3000 -2000") pair left top sw sh
  read -r sw sh < <(xdotool getdisplaygeometry)
  for pair in "${saved[@]}"; do
    read -r left top <<<"$pair"
    new_case "off_screen_${left}_${top}"
    write_dat "$left" "$top" 0 0 -1 0
    start_program
    await_dialog || { report_case; continue; }
    if ((X < 0 || Y < 0 || X + WIDTH > sw || Y + HEIGHT > sh)); then
      fail "saved at $left,$top: dialog at $X,$Y, not on the ${sw}x${sh} screen"
    fi
    key Escape
    await_end || { report_case; continue; }
    local l t
    l=$(dat_line 1)
    t=$(dat_line 2)
    if ((l < 0 || t < 0 || l + WIDTH > sw || t + HEIGHT > sh)); then
      fail "saved at $left,$top: position $l,$t saved, off the screen"
    fi
    report_case
  done
  case_name=""
}

# Without an X server, or with one that is gone, the dialog run ends at once
# as closed: nothing accepted, the settings saved.
case_no_display_counts_as_closed() {
  local display
  for display in none :999; do
    new_case "no_display_${display#:}"
    start_program
    await_end || { report_case; continue; }
    expect_exchange_untouched
    expect_dat 50 50 0 0 -1 0
    report_case
  done
  case_name=""
}

# Mode runs open no window and need no display; a refused one shows no
# message there and ends at once.
case_mode_runs_need_no_display() {
  local display=none
  new_case mode_5_without_display "${BOM}0 0 10 10"$'\r\n'
  start_program 5
  await_end
  expect_file JWC_TEMP.TXT "${BOM}hd"$'\r\n'"lg0"$'\r\n'"ly0"$'\r\n'
  expect_dat 50 50 0 0 -1 0
  report_case

  new_case mode_1_unsuited_without_display
  start_program 1 30
  await_end
  expect_exchange_untouched
  expect_dat 50 50 0 0 -1 0
}

# A refused mode run says why, in a message with the tool's caption, and
# ends when it is closed with OK; the drawing stays as it was. Mode 4 on a
# drawing without circles.
case_refusal_says_why_until_ok() {
  new_case refusal_says_why_until_ok
  start_program 4
  await_dialog || return
  screenshot refusal
  expect_exchange_untouched
  if ! kill -0 "$pid" 2>/dev/null; then fail "the program did not wait for OK"; fi
  key Return
  await_end || return
  expect_exchange_untouched
  expect_dat 50 50 0 0 -1 0
}

report_case() {
  [[ -z $case_name ]] && return
  stop_program
  if ((case_failed)); then
    failures=$((failures + 1))
    [[ -s $case_dir/run.log ]] && sed 's/^/    log: /' "$case_dir/run.log" | head -n 20
  else
    echo "  PASS $case_name"
  fi
  case_name=""
}

echo "dialog tests of $M517_KIND ($M517_EXE)"
for test_case in \
  case_ok_by_enter_with_defaults \
  case_ok_by_click_takes_the_typed_width \
  case_register_by_keyboard_then_escape \
  case_preset_click_then_alt_y \
  case_delete_then_close_box \
  case_register_by_click_then_alt_n \
  case_saved_position_off_every_screen \
  case_no_display_counts_as_closed \
  case_mode_runs_need_no_display \
  case_refusal_says_why_until_ok; do
  if [[ -n ${M517_ONLY:-} && $test_case != *"$M517_ONLY"* ]]; then continue; fi
  "$test_case"
  report_case
  left_over=1
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    if [[ -z $(xdotool search --name '^m517 - ' 2>/dev/null) ]]; then
      left_over=0
      break
    fi
    sleep 0.5
  done
  if ((left_over)); then
    echo "  FAIL $test_case: a dialog window is left on the screen"
    failures=$((failures + 1))
  fi
done

if ((failures)); then
  echo "$M517_KIND: $failures failed"
  exit 1
fi
echo "$M517_KIND: all passed"

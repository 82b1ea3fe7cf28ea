#!/usr/bin/env bash
# Builds m517 for Linux (FLTK dialog) and for Windows (Win32 dialog, with
# mingw-w64), then runs tests/gui/dialog_test.sh against each on a private
# Xvfb server, the Windows build under Wine in a prefix inside its build
# folder. The Windows build runs twice: on a 96-dpi screen and on a 144-dpi
# one (150 %), where the dialog must scale itself. Screenshots of the dialogs
# are left in the build folders as dialog-<build>-<state>.png (the build
# "windows-144" for the second run). Every server and process started here is
# ended on exit.
#
# Usage: scripts/dialog-tests.sh [linux] [windows]   (default: both)
# Environment: M517_GUI_BUILD      Linux build folder (default build-gui)
#              M517_GUI_WIN_BUILD  Windows build folder (default build-gui-win)
#              M517_ONLY           run only the cases whose name contains it
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
linux_build=$(realpath -m "${M517_GUI_BUILD:-$root/build-gui}")
win_build=$(realpath -m "${M517_GUI_WIN_BUILD:-$root/build-gui-win}")

kinds=("$@")
((${#kinds[@]})) || kinds=(linux windows)
for kind in "${kinds[@]}"; do
  [[ $kind == linux || $kind == windows ]] || {
    echo "usage: $0 [linux] [windows]" >&2
    exit 2
  }
done
wants() { [[ " ${kinds[*]} " == *" $1 "* ]]; }

need() {
  command -v "$1" >/dev/null || {
    echo "dialog tests: $1 is missing ($2)" >&2
    exit 2
  }
}
need Xvfb "apt-get install xvfb"
need xdotool "apt-get install xdotool"
need import "apt-get install imagemagick"
if ! fc-list :lang=ja family | grep -q .; then
  echo "dialog tests: no Japanese font (apt-get install fonts-ipafont-gothic)" >&2
  exit 2
fi
if wants linux; then need fltk-config "apt-get install libfltk1.3-dev"; fi
if wants windows; then
  need wine "apt-get install wine wine64"
  need x86_64-w64-mingw32-g++ "apt-get install mingw-w64"
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

build() {  # folder [cmake options...]
  local dir=$1
  shift
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$dir" "${generator[@]}" -DM517_TESTS=OFF "$@" >/dev/null
  fi
  cmake --build "$dir" --target m517
}

if wants linux; then build "$linux_build"; fi
if wants windows; then
  build "$win_build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/m517-dialog-tests.XXXXXX")
xvfb_pid=""
wine_started=0
cleanup() {
  if ((wine_started)); then timeout 30 wineserver -k 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The close box's message, which no window manager sends here.
c++ -std=c++20 -O2 -Wall -Wextra -o "$tmp/wm_delete" "$root/tests/gui/wm_delete.cpp" -lX11

# A private X server on a free display number, without window manager. By
# default Xvfb resets when its last client leaves and refuses connections
# meanwhile, which between two runs would look like a missing display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" \
  >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [[ -s $tmp/display ]] && break
  sleep 0.2
done
[[ -s $tmp/display ]] || {
  echo "dialog tests: Xvfb did not start" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
}
DISPLAY=":$(head -n1 "$tmp/display")"
export DISPLAY
export M517_WM_DELETE="$tmp/wm_delete"

set_wine_dpi() {  # dpi
  timeout 120 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
    /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || {
    echo "dialog tests: cannot set Wine's DPI to $1" >&2
    exit 1
  }
}

status=0
if wants linux; then
  M517_EXE="$linux_build/bin/m517" M517_KIND=linux M517_SHOTS="$linux_build" \
    M517_RUNNER="" bash "$root/tests/gui/dialog_test.sh" || status=1
fi

if wants windows; then
  # Wine in Japanese, as the host's users run the tool, without the .NET and
  # HTML engines (no install prompts).
  if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
    localedef -i ja_JP -f UTF-8 ja_JP.UTF-8 || {
      echo "dialog tests: the locale ja_JP.UTF-8 is missing" >&2
      exit 2
    }
  fi
  export LC_ALL=ja_JP.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX="$win_build/wineprefix"
  wine_started=1
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    timeout 300 wineboot --init >/dev/null 2>&1
    timeout 120 wineserver -w
  fi
  # Wine takes the screen's DPI from the user's LogPixels when a program
  # starts; a run stopped half-way may have left 144 behind.
  for dpi in 96 144; do
    set_wine_dpi "$dpi"
    kind=windows
    ((dpi == 96)) || kind="windows-$dpi"
    M517_EXE="$win_build/bin/m517.exe" M517_KIND="$kind" M517_SHOTS="$win_build" \
      M517_DPI=$dpi M517_RUNNER=wine bash "$root/tests/gui/dialog_test.sh" || status=1
  done
  set_wine_dpi 96
fi

exit "$status"

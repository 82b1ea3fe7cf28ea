#!/usr/bin/env bash
# The exchange library as another tool's author gets it: installs the kit
# alone from the files of a clone (the README's commands, timed) and the
# Windows build (build-win/) into scratch prefixes and checks what is
# there, the API reference with its main page included; builds the example tool examples/centre-lines
# against each with -Wall -Wextra -Werror -pedantic, knowing the library
# only through find_package, and runs it (the Windows one under Wine) on its
# sample file: the answer must be the exact lines below; builds a program
# that uses only the library's oldest names the same way; builds the
# example once more with the library taken in by add_subdirectory. The API
# reference fails on any warning. Reuses build-win/ as the earlier stages
# left it (building only the libraries when something changed). Run by the
# stage "kit" of scripts/test-all.sh.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

source "$ROOT/tests/support/checks.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/m517-kit.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
STRICT="-Wall -Wextra -Werror -pedantic"
LIBRARIES=(m517_exchange m517_util m517_platform)
WINDOWS_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake"

# The files of an installed prefix, besides the API reference.
EXPECTED_FILES="include/JwwGaibu/JwwGaibu.h
include/JwwGaibu/JwwTool.h
include/JwwGaibu/MyFunc.h
include/JwwGaibu/TJGdata.h
include/JwwGaibu/entities.h
include/JwwGaibu/sizes.h
lib/cmake/JwwGaibu/JwwGaibuConfig.cmake
lib/cmake/JwwGaibu/JwwGaibuConfigVersion.cmake
lib/cmake/JwwGaibu/JwwGaibuTargets-relwithdebinfo.cmake
lib/cmake/JwwGaibu/JwwGaibuTargets.cmake
lib/libjwwgaibu.a
lib/libjwwgaibu_platform.a
lib/libmyfunc.a
share/doc/JwwGaibu/LICENSE.txt
share/doc/JwwGaibu/examples/centre-lines/CMakeLists.txt
share/doc/JwwGaibu/examples/centre-lines/README.md
share/doc/JwwGaibu/examples/centre-lines/centre_lines.cpp
share/doc/JwwGaibu/examples/centre-lines/circles.txt
share/doc/JwwGaibu/exchange-format.md
share/doc/JwwGaibu/kit-guide-ja.txt
share/doc/JwwGaibu/mingw-w64-x86_64.cmake"

# centre-lines 1 on examples/centre-lines/circles.txt: the host's layer
# 2-1, its colour 3 and width 1 with line type 5, each written once; the
# circle and the circular arc crossed along the drawing's axes, the
# ellipse along its own, every line 3 x 2 (the scale of layer group 2)
# longer than the curve to either side.
EXPECTED_CENTRE_LINES=$'lg2\r
ly1\r
lc3\r
lt5\r
lw1\r
54 100 146 100\r
100 54 100 146\r
194 110 266 110\r
230 74 230 146\r
101.502577388071 192 198.497422611929 248\r
165.5 193.153212482682 134.5 246.846787517318\r'

# parts_program on the same file: a comment, each circle twice as large,
# the line reversed; S_Init has set no layer of its own.
EXPECTED_PARTS=$'h#circles 1\r
ci 100 100 80\r
200 60 40 60\r'

# check_installed NAME PREFIX: the file list of an installed prefix, and
# its API reference with the main page (where to start, the groups).
check_installed() {
  local name="$1" prefix="$2" listing
  listing=$(cd "$prefix" && find . -type f ! -path './share/doc/JwwGaibu/reference/*' |
    sed 's|^\./||' | LC_ALL=C sort)
  if [[ $listing == "$EXPECTED_FILES" ]]; then
    pass "$name: installed files"
  else
    fail "$name: installed files differ:"
    diff <(echo "$EXPECTED_FILES") <(echo "$listing") | sed 's/^/    /'
  fi
  local index="$prefix/share/doc/JwwGaibu/reference/index.html"
  if ! command -v doxygen >/dev/null; then
    fail "$name: no doxygen for the API reference"
  elif grep -q 'Where to start' "$index" 2>/dev/null && grep -q 'What each group is for' "$index"; then
    pass "$name: API reference installed, with its main page"
  else
    fail "$name: no API reference with a main page in share/doc/JwwGaibu/reference"
  fi
}

# install BUILD-FOLDER PREFIX: the libraries brought up to date, then
# installed; the file list checked.
install_kit() {
  local build="$1" prefix="$2" name="$3"
  cmake --build "$ROOT/$build" --target "${LIBRARIES[@]}" reference \
    >"$scratch/$name-libraries.log" 2>&1 ||
    { cat "$scratch/$name-libraries.log"; fail "$name: building the libraries"; return 1; }
  cmake --install "$ROOT/$build" --prefix "$prefix" >"$scratch/$name-install.log" 2>&1 ||
    { cat "$scratch/$name-install.log"; fail "$name: cmake --install"; return 1; }
  check_installed "$name" "$prefix"
}

# install_alone PREFIX: the kit alone, as the README's kit section has a tool
# author install it: the files of a clone (those git tracks, as they are in
# the working tree), the library configured without the tool, its tests,
# benchmarks and figures, built and installed; timed.
install_alone() {
  local prefix="$1" clone="$scratch/clone" start=$SECONDS
  mkdir -p "$clone"
  (cd "$ROOT" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$clone"
  if (cd "$clone" && cmake -S . -B build-kit -G Ninja -DM517_TOOL=OFF &&
    cmake --build build-kit -j "$JOBS" &&
    cmake --install build-kit --prefix "$prefix") >"$scratch/alone.log" 2>&1; then
    local targets
    targets=$(cd "$clone/build-kit" && ninja -t targets all | grep -c ': CXX_')
    pass "the kit alone: configured, built ($targets files compiled) and installed in $((SECONDS - start)) s"
  else
    cat "$scratch/alone.log"
    fail "the kit alone: the README's commands failed"
    return 1
  fi
  check_installed linux "$prefix"
}

# consumer NAME SOURCE PREFIX [cmake options...]: configures and builds the
# project in SOURCE against the installed prefix, any warning an error.
consumer() {
  local name="$1" source="$2" prefix="$3"
  shift 3
  if cmake -S "$source" -B "$scratch/$name" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_FLAGS="$STRICT" "$@" >"$scratch/$name.log" 2>&1 &&
    cmake --build "$scratch/$name" >>"$scratch/$name.log" 2>&1; then
    pass "$name: builds against the installed kit with $STRICT"
  else
    cat "$scratch/$name.log"
    fail "$name: does not build against the installed kit"
    return 1
  fi
}

# run_tool NAME EXE EXPECTED [ARGS...]: runs EXE (a .exe under Wine) as the
# host does, on the sample file beside it, and compares the answer.
run_tool() {
  local name="$1" exe="$2" expected="$3"
  shift 3
  local dir
  dir=$(dirname "$exe")
  cp "$ROOT/examples/centre-lines/circles.txt" "$dir/JWC_TEMP.TXT"
  local runner=()
  [[ $exe == *.exe ]] && runner=(wine)
  if ! (cd "$dir" && timeout 120 "${runner[@]}" "$exe" "$@" </dev/null >/dev/null 2>&1); then
    fail "$name: the run failed"
  elif [[ $(cat "$dir/JWC_TEMP.TXT") == "$expected" ]]; then
    pass "$name: writes the expected lines"
  else
    fail "$name: wrote"
    sed 's/^/    /' "$dir/JWC_TEMP.TXT"
  fi
}

# run_unchanged NAME EXE ARGS...: a run that must leave the file as it was.
run_unchanged() {
  local name="$1" exe="$2"
  shift 2
  local dir runner=()
  dir=$(dirname "$exe")
  cp "$ROOT/examples/centre-lines/circles.txt" "$dir/JWC_TEMP.TXT"
  [[ $exe == *.exe ]] && runner=(wine)
  (cd "$dir" && timeout 120 "${runner[@]}" "$exe" "$@" </dev/null >/dev/null 2>&1)
  if cmp -s "$dir/JWC_TEMP.TXT" "$ROOT/examples/centre-lines/circles.txt"; then
    pass "$name: leaves JWC_TEMP.TXT as the host wrote it"
  else
    fail "$name: changed JWC_TEMP.TXT"
  fi
}

# run_parts NAME EXE: the parts program on a copy of the sample file.
run_parts() {
  local name="$1" exe="$2" runner=()
  cp "$ROOT/examples/centre-lines/circles.txt" "$scratch/$name.txt"
  [[ $exe == *.exe ]] && runner=(wine)
  (cd "$scratch" && timeout 120 "${runner[@]}" "$exe" "$name.txt" </dev/null >/dev/null 2>&1)
  if [[ $(cat "$scratch/$name.txt") == "$EXPECTED_PARTS" ]]; then
    pass "$name: writes the expected lines"
  else
    fail "$name: wrote"
    sed 's/^/    /' "$scratch/$name.txt"
  fi
}

# ---- Linux ----

linux="$scratch/prefix-linux"
if install_alone "$linux"; then
  if consumer example-linux "$ROOT/examples/centre-lines" "$linux"; then
    exe="$scratch/example-linux/centre-lines"
    run_tool "centre-lines (Linux)" "$exe" "$EXPECTED_CENTRE_LINES" 1
    run_unchanged "centre-lines 2 (Linux, no such mode)" "$exe" 2
  fi
  consumer parts-linux "$ROOT/tests/kit/parts" "$linux" &&
    run_parts "parts program (Linux)" "$scratch/parts-linux/parts_program"
  # The version file: any 1.x serves a tool written for 1.0, 2.0 is another
  # library.
  mkdir -p "$scratch/versions"
  cat >"$scratch/versions/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(versions NONE)
find_package(JwwGaibu 2.0 CONFIG QUIET)
if(JwwGaibu_FOUND)
  message(FATAL_ERROR "a 2.0 was found")
endif()
find_package(JwwGaibu 1.0 CONFIG REQUIRED)
CMAKE
  if cmake -S "$scratch/versions" -B "$scratch/versions/build" -DCMAKE_PREFIX_PATH="$linux" \
    >"$scratch/versions.log" 2>&1; then
    pass "package version: 1.0 found, 2.0 not"
  else
    cat "$scratch/versions.log"
    fail "package version"
  fi
fi

# ---- Windows ----

[[ -f $ROOT/build-win/CMakeCache.txt ]] ||
  configure build-win "${WINDOWS_TOOLCHAIN[@]}" -DM517_WERROR=ON
windows="$scratch/prefix-win"
if install_kit build-win "$windows" windows; then
  use_wine
  toolchain=(-DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN_FILE")
  if consumer example-win "$ROOT/examples/centre-lines" "$windows" "${toolchain[@]}"; then
    exe="$scratch/example-win/centre-lines.exe"
    run_tool "centre-lines.exe (Wine)" "$exe" "$EXPECTED_CENTRE_LINES" 1
    if x86_64-w64-mingw32-objdump -p "$exe" | grep -Eiq 'DLL Name: (gdi32|imm32|comctl32)'; then
      fail "centre-lines.exe imports window DLLs of the dialog"
    else
      pass "centre-lines.exe imports no dialog DLL"
    fi
  fi
  consumer parts-win "$ROOT/tests/kit/parts" "$windows" "${toolchain[@]}" &&
    run_parts "parts_program.exe (Wine)" "$scratch/parts-win/parts_program.exe"
  wineserver -k 2>/dev/null || true
fi

# ---- Without installing: add_subdirectory ----

if cmake -S "$ROOT/tests/kit/subdir" -B "$scratch/subdir" -G Ninja \
  -DM517_SOURCE_DIR="$ROOT" >"$scratch/subdir.log" 2>&1 &&
  cmake --build "$scratch/subdir" -j "$JOBS" --target centre-lines >>"$scratch/subdir.log" 2>&1; then
  pass "add_subdirectory: JwwGaibu::JwwGaibu without the tool, the example builds with $STRICT"
  run_tool "centre-lines (add_subdirectory)" "$scratch/subdir/centre-lines" "$EXPECTED_CENTRE_LINES" 1
else
  cat "$scratch/subdir.log"
  fail "add_subdirectory"
fi

checks_done kit

# Shared by the scripts in this folder: package set-up and the three builds.
# Source it; it expects `set -euo pipefail` in the caller.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# What building and running the Linux program needs (scripts/run-example.sh).
PACKAGES_LINUX=(cmake ninja-build g++)
# What building the Windows program adds, and running it under Wine.
PACKAGES_MINGW=(g++-mingw-w64-x86-64)
PACKAGES_WINE=(wine wine64 locales)
# What packing the release adds (scripts/package.sh): zip, and doxygen for
# the kit's API reference.
PACKAGES_RELEASE=(zip doxygen)
# Everything the builds and the tests need on Debian.
PACKAGES=(
  "${PACKAGES_LINUX[@]}" libgtest-dev googletest libbenchmark-dev libboost-dev
  "${PACKAGES_MINGW[@]}" "${PACKAGES_WINE[@]}"
  "${PACKAGES_RELEASE[@]}" chromium
  xvfb xdotool fonts-ipafont-gothic libfltk1.3-dev imagemagick
  clang libclang-rt-14-dev
)

say() { printf '\n==== %s\n' "$*"; }

# install_packages [--lean] [PACKAGE...]   (default: all of PACKAGES)
# Installs the packages that are missing; does nothing when all are there.
# dpkg skips the disk flush after each file, which cuts the unpacking by a
# third (a power cut during the installation would call for reinstalling
# what it was unpacking). --lean, for the first command, also leaves out
# what they only recommend (for the compilers mostly image libraries and
# manual pages).
install_packages() {
  local apt_options=(-o Dpkg::Options::=--force-unsafe-io)
  if [[ ${1:-} == --lean ]]; then
    apt_options+=(--no-install-recommends)
    shift
  fi
  local wanted=("$@") missing=() p
  ((${#wanted[@]})) || wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    say "Installing ${missing[*]}"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -q "${apt_options[@]}" "${missing[@]}" </dev/null
  fi
  # The locales serve Wine and the tests only.
  [[ " ${wanted[*]} " == *" locales "* ]] || return 0
  # Wine takes its ANSI code page from the locale: ja_JP gives 932. Without
  # the generated locale it falls back to 1252 without a word.
  if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
    say "Generating the ja_JP.UTF-8 locale"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
  fi
  # A locale with a decimal comma, so the number tests can show that it
  # never reaches the exchange file.
  if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  fi
}

# configure DIR [cmake options...]
# All builds optimise alike (-O2); line tables only (-g1) keep stack traces
# readable and compile a quarter faster than full debug information.
configure() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "$@" >/dev/null
}

# configure_and_build DIR [cmake options...]: every target, tests included.
configure_and_build() {
  configure "$@" -DM517_TESTS=ON
  cmake --build "$ROOT/$1" -j "$JOBS"
}

# build_program DIR [cmake options...]: only the program m517. A folder
# first made here leaves out the tests, which need packages of their own;
# the test run turns them on.
build_program() {
  local dir="$1"
  shift
  [[ -f $ROOT/$dir/CMakeCache.txt ]] || set -- -DM517_TESTS=OFF "$@"
  configure "$dir" "$@"
  cmake --build "$ROOT/$dir" -j "$JOBS" --target m517
}

WINDOWS_TOOLCHAIN=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake")
# The test run's Linux and Windows builds treat any warning as an error.
build_linux() { configure_and_build build -DM517_WERROR=ON; }
# The sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer,
# bounds-checked containers) holds both the tests and the fuzz targets
# (scripts/fuzz.sh), so that one compilation serves both: clang, with
# libFuzzer's coverage hooks, optimised as fuzzing wants it (-O1).
configure_sanitizer() {
  configure build-asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DM517_SANITIZE=ON -DM517_FUZZ=ON -DM517_TESTS=ON
}
build_asan() { configure_sanitizer && cmake --build "$ROOT/build-asan" -j "$JOBS"; }
build_windows() { configure_and_build build-win "${WINDOWS_TOOLCHAIN[@]}" -DM517_WERROR=ON; }

# Wine in a prefix of its own under the Windows build folder, in Japanese
# (code page 932, as the host's users run the tool), with no debug output
# and without the .NET and HTML engines, whose install prompts would wait for
# a click. The prefix is made on first use; the server stays up until
# `wineserver -k`, so later starts are fast.
use_wine() {
  export WINEPREFIX="$ROOT/build-win/wineprefix" WINEARCH=win64
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export LC_ALL=ja_JP.UTF-8
  mkdir -p "$WINEPREFIX"
  wineserver -p 2>/dev/null || true  # already running is fine
  wineboot --init </dev/null >/dev/null 2>&1
}

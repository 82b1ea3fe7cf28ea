#!/usr/bin/env bash
# Builds the release for Windows users, build-release/m517-<version>-win64.zip
# (m517.exe, the Japanese user guide doc/m517-guide-ja.txt and the licence),
# with CPack from a Windows build of the program alone. Installs mingw-w64
# and the build tools when they are missing.
#
# Usage: scripts/package.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${PACKAGES_LINUX[@]}" "${PACKAGES_MINGW[@]}"
say "Building the Windows release package in build-release/"
configure build-release "${WINDOWS_TOOLCHAIN[@]}" -DM517_TESTS=OFF
cmake --build "$ROOT/build-release" -j "$JOBS" --target package
say "Package: $(ls "$ROOT"/build-release/m517-*-win64.zip)"

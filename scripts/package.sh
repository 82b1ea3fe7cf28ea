#!/usr/bin/env bash
# Builds the release for Windows users, m517-<version>-win64.zip (m517.exe,
# the Japanese user guide as text and as HTML with figures, and the licence)
# with SHA256SUMS beside it, from a Windows build of the program alone
# (the target `release`, cmake/package.cmake). The same commit gives the same
# bytes in any folder at any time. Installs mingw-w64, zip and the build tools
# when they are missing.
#
# Usage: scripts/package.sh [FOLDER]   (default: build-release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder="${1:-build-release}"
install_packages "${PACKAGES_LINUX[@]}" "${PACKAGES_MINGW[@]}" "${PACKAGES_RELEASE[@]}"
say "Building the Windows release package in $folder/"
configure "$folder" "${WINDOWS_TOOLCHAIN[@]}" -DM517_TESTS=OFF
cmake --build "$ROOT/$folder" -j "$JOBS" --target release
say "Package: $(ls "$ROOT/$folder"/m517-*-win64.zip)"
cat "$ROOT/$folder/SHA256SUMS"

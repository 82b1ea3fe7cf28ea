#!/usr/bin/env bash
# Installs what is missing, builds the Linux program and runs it as the host
# would: in a scratch folder holding the program and an exchange file from
# examples/ (default: two circles, mode 4 = their common tangents). Prints the
# exchange file before and after the run.
#
# Usage: scripts/run-example.sh [example-file [mode [angle]]]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

example="${1:-$ROOT/examples/two-circles.txt}"
mode="${2:-4}"
angle="${3:-}"

install_packages
say "Building build/bin/m517"
build_linux

scratch="$(mktemp -d "${TMPDIR:-/tmp}/m517-example.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp "$ROOT/build/bin/m517" "$scratch/"
cp "$example" "$scratch/JWC_TEMP.TXT"

say "JWC_TEMP.TXT as the host wrote it ($(basename "$example"))"
tr -d '\r' < "$scratch/JWC_TEMP.TXT"
say "Running: m517 $mode $angle"
(cd "$scratch" && ./m517 "$mode" ${angle:+"$angle"} </dev/null)
say "JWC_TEMP.TXT as the host reads it back"
tr -d '\r' < "$scratch/JWC_TEMP.TXT"

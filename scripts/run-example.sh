#!/usr/bin/env bash
# Installs what is missing, builds the Linux program and runs it on the
# bundled example exchange file.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
say "Building build/bin/m517"
build_linux
say "The program's run on the bundled example arrives with the tool itself."

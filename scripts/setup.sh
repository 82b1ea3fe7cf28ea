#!/usr/bin/env bash
# Installs what is missing on a Debian machine (as root or with sudo) and
# generates the Japanese locale that Wine needs for code page 932.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages

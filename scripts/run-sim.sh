#!/usr/bin/env bash
# Installs what is missing, builds, and runs lobby-sim (the tour, unless a scenario is given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/lobby-sim" "$@"

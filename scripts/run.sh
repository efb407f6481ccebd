#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it: run.sh [document.rtf]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DPEXIRA_TESTS=OFF -DPEXIRA_BENCH=OFF
exec "$root/build/bin/pexira" "$@"

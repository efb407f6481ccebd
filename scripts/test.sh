#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   test.sh             the normal build
#   test.sh --sanitize  the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

dir="$root/build-test"
opts=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) dir="$root/build-sanitize"; opts+=(-DPEXIRA_SANITIZE=ON -DPEXIRA_BENCH=OFF) ;;
    *) echo "test.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

"$root/scripts/build.sh" "$dir" "${opts[@]}"

# Fresh settings and runtime folders, so no stored key or running copy leaks in.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/config" "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"

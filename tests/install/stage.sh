#!/usr/bin/env bash
# Installs the build as a packager would: prefix /usr/local, into STAGE with DESTDIR.
# Usage: stage.sh CMAKE BUILD_DIR STAGE_DIR
set -euo pipefail
cmake="$1" build="$2" stage="$3"
rm -rf "$stage"
DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr/local >"$stage.log"
echo "installed into $stage/usr/local"

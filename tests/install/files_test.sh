#!/usr/bin/env bash
# Every installed file is in its expected folder, nothing is missing, and no
# file makes the program the default handler of any type.
# Usage: files_test.sh STAGE_PREFIX APP_ID
set -euo pipefail
prefix="$1"
APP_ID="$2"
here="$(dirname "$0")"
source "$here/installed_files.sh"

list="$(mktemp)"
trap 'rm -f "$list"' EXIT
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$list"
check_installed_files "$list"
for program in bin/pexira bin/pexira-cli libexec/pexira/pexira-cli-print; do
  [ -x "$prefix/$program" ] || { echo "FAILED: $program is not executable"; exit 1; }
done
if grep -q 'mimeapps.list$' "$list"; then
  echo "FAILED: a mimeapps.list is installed"
  exit 1
fi
echo "passed: $(wc -l <"$list") files, each in its folder"

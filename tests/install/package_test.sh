#!/usr/bin/env bash
# The Debian package: CPack builds it from the build folder; its control data
# names the Qt 6 libraries among its Depends (found from the linked libraries),
# every file is in its expected folder under /usr, lintian passes it with no
# error or warning, apt can install it, and
# its pexira-cli runs once unpacked.
# Usage: package_test.sh CPACK BUILD_DIR VERSION APP_ID
set -uo pipefail
cpack="$1" build="$2" version="$3"
APP_ID="$4"
source "$(dirname "$0")/installed_files.sh"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; exit 1; }
debs=("$work"/out/pexira_*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || { ls "$work/out"; fail "not one package"; exit 1; }
deb="${debs[0]}"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "pexira_${version}_${arch}.deb" ] || fail "the package is called $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pexira ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = editors ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -z "$(field Homepage)" ] || fail "Homepage: $(field Homepage)"
[[ "$(field Description)" == "word processor for Malayalam"$'\n'* ]] || fail "Description: $(field Description)"
depends="$(field Depends)"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 qt6-qpa-plugins libc6 libstdc++6; do
  [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] || fail "Depends lacks $library: $depends"
done

# The files, relative to /usr.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' >"$work/all"
grep -v '^usr/' "$work/all" | sed 's/^/FAILED: outside usr: /'
grep -q -v '^usr/' "$work/all" && failed=1
sed -n 's|^usr/||p' "$work/all" | sort >"$work/files"
check_installed_files "$work/files" || failed=1
grep -q '^usr/share/doc/pexira/copyright$' "$work/all" || fail "no copyright file"

# Debian's package checker finds nothing to complain of.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian complains of the package"; }
else
  echo "note: lintian is not installed; the package is not checked by it"
fi

# Unpacked, the programs are stripped and run.
dpkg-deb -x "$deb" "$work/root"
for program in bin/pexira bin/pexira-cli libexec/pexira/pexira-cli-print; do
  [[ "$(file -b "$work/root/usr/$program")" == *", stripped"* ]] || fail "$program is not stripped"
done
first="$("$work/root/usr/bin/pexira-cli" --version | head -n 1)"
[ "$first" = "pexira-cli (Pexira!) $version" ] || fail "the packaged pexira-cli says \"$first\""

# apt resolves its Depends on this machine (a simulation: nothing is installed).
if command -v apt-get >/dev/null; then
  apt-get install -s "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get cannot install the package"; }
fi

[ "$failed" = 0 ] && echo "passed: $(basename "$deb"), Depends: $depends"
exit "$failed"

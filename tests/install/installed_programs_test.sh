#!/usr/bin/env bash
# The installed programs run from their prefix alone: pexira-cli converts and
# prints, pexira answers --help and --version without a display and, started
# offscreen, finds its display font and gets as far as waiting for a second
# copy; with the font gone it says so instead. The build folder is hidden
# (an empty folder is mounted over it in a private mount namespace), so
# nothing can come from there.
# Usage: installed_programs_test.sh STAGE_PREFIX BUILD_DIR VERSION
set -uo pipefail
stage_prefix="$1" build="$2" version="$3"

if [ -z "${PEXIRA_BUILD_HIDDEN:-}" ]; then
  # As root a mount namespace will do; a user needs a user namespace too.
  for namespaces in "--mount" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086
    if unshare $namespaces --propagation private true 2>/dev/null; then
      exec unshare $namespaces --propagation private env PEXIRA_BUILD_HIDDEN=1 "$0" "$@"
    fi
  done
  echo "note: no private mount namespace here; the build folder stays visible"
fi

fail() { echo "FAILED: $*"; exit 1; }

# A copy of the installation outside the build folder.
work="$(mktemp -d)"
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp -a "$stage_prefix" "$work/prefix"
prefix="$work/prefix"

if [ -n "${PEXIRA_BUILD_HIDDEN:-}" ]; then
  mount -t tmpfs -o size=1m,mode=0755 pexira-build-hidden "$build" || fail "cannot hide the build folder"
  [ -z "$(ls -A "$build")" ] || fail "the build folder is still visible"
fi
cd "$work"

# pexira-cli: PA in ML-TT is U+0D2A in Unicode.
out="$(printf ']' | "$prefix/bin/pexira-cli" convert --from mltt --to unicode)" || fail "pexira-cli convert failed"
[ "$out" = $'\u0d2a\r' ] || fail "pexira-cli converted ] to \"$out\""
first="$("$prefix/bin/pexira-cli" --version | head -n 1)"
[ "$first" = "pexira-cli (Pexira!) $version" ] || fail "pexira-cli --version says \"$first\""
# pexira-cli print runs the installed helper, which finds the display font.
out="$(printf 'x' | QT_QPA_PLATFORM=offscreen "$prefix/bin/pexira-cli" print --from text --pdf "$work/x.pdf" 2>&1)" ||
  fail "pexira-cli print failed: $out"
[ "$(head -c 5 "$work/x.pdf")" = "%PDF-" ] || fail "pexira-cli print wrote no PDF"

# pexira --help and --version need no display: a platform that cannot start
# here would make the program fail if it tried.
for option in --help --version; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/pexira" "$option" 2>&1)" ||
    fail "pexira $option failed: $out"
  case "$option" in
    --help) [[ "$out" == "Usage: pexira "* ]] || fail "pexira --help says: $out" ;;
    --version) [ "$(head -n 1 <<<"$out")" = "pexira (Pexira!) $version" ] || fail "pexira --version says: $out" ;;
  esac
done

# start_pexira NAME: starts the installed program offscreen with fresh
# settings and runtime folders of its own (under $work/NAME).
start_pexira() {
  local run="$work/$1"
  mkdir -m 700 -p "$run/config" "$run/runtime" "$run/home"
  XDG_CONFIG_HOME="$run/config" XDG_RUNTIME_DIR="$run/runtime" HOME="$run/home" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/pexira" >"$run/log" 2>&1 &
  app_pid=$!
}
stop_pexira() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
}

# With the font: the window loads and the program listens for a second copy.
start_pexira found
for _ in $(seq 300); do
  [ -S "$work/found/runtime/pexira.socket" ] && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$work/found/runtime/pexira.socket" ] || { cat "$work/found/log"; fail "pexira did not get as far as its window"; }
stop_pexira
! grep -q "display font" "$work/found/log" || { cat "$work/found/log"; fail "pexira did not find its font"; }

# Without it: the program's own message, no crash.
rm "$prefix/share/fonts/truetype/pexira/ML-Pexira.ttc"
start_pexira missing
for _ in $(seq 300); do
  grep -q "display font ML-Pexira.ttc is missing" "$work/missing/log" && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "display font ML-Pexira.ttc is missing" "$work/missing/log" || { cat "$work/missing/log"; fail "no message about the missing font"; }
[ ! -e "$work/missing/runtime/pexira.socket" ] || fail "pexira went on without its font"
stop_pexira

echo "passed: the installed programs run from their prefix${PEXIRA_BUILD_HIDDEN:+ with the build folder hidden}"

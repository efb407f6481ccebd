# Sourced by the end-to-end runs: checks the tools they need (its arguments,
# beside Xvfb and xdotool; a missing one skips the run with 77), gives the run
# a display of its own and fresh settings, runtime and home folders under
# $work, and the helpers below. The run sets $app_pid for what it starts.
for tool in Xvfb xdotool "$@"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Says what went wrong, with the program's output when there is some.
fail() {
  echo "FAILED: $*"
  [ -s "$work/app.log" ] && cat "$work/app.log"
  exit 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

mkdir -m 700 "$work/config" "$work/runtime" "$work/home"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

# find_window PATTERN [SECONDS]: the first visible window whose name matches,
# waiting up to SECONDS (20); empty when none came. xdotool gives up when a
# window goes while it looks (the splash closing), so it is asked again.
find_window() {
  local w tries=$(( ${2:-20} * 5 ))
  for _ in $(seq "$tries"); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.2
  done
}

# start_program PROGRAM: starts it (output in $work/app.log), waits for its
# main window with a new document and the splash to close, and focuses the
# window; sets $app_pid and $window.
start_program() {
  "$1" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(find_window '^Pexira! - File not saved\.$')
  [ -n "$window" ] || fail "no main window"
  sleep 2  # the splash closes after 1.5 s
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.3
}

#!/usr/bin/env bash
# The dictionary in a real X server: open it from Tools > Dictionary with the
# keyboard, type a word, press Return and see its meanings drawn in the
# window (its dark pixels grow by the meanings' glyphs); no "Word not found!"
# box. Keys go through XTEST to the focused window, as a keyboard's would.
# Usage: dictionary_e2e.sh PATH_TO_PEXIRA PATH_TO_WINDOW_INK
set -u
program="$1"
window_ink="$2"
source "$(dirname "$0")/x_session.sh"
start_program "$program"

# Tools (Alt+T), Dictionary (D). Under load a key can reach a window before it
# has the focus, so the menu is tried again.
dialog=""
for attempt in 1 2 3; do
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.3
  xdotool key alt+t
  sleep 0.5
  xdotool key d
  dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^English-Malayalam Dictionary$' | head -n 1)
  [ -n "$dialog" ] && break
  xdotool key Escape Escape
done
[ -n "$dialog" ] || fail "Tools > Dictionary opened no dictionary window"
sleep 0.5
xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
sleep 0.3

xdotool type --delay 50 well
sleep 0.5
before=$("$window_ink" "$dialog") || fail "no picture of the dictionary window"
xdotool key Return
sleep 1
after=$("$window_ink" "$dialog") || fail "no picture of the dictionary window after Return"
if xdotool search --onlyvisible --name '^Pexira!$' >/dev/null 2>&1; then
  fail "Return answered \"Word not found!\" for well"
fi
# "well" has three meanings, each a line of Malayalam glyphs; the caret alone
# is a few pixels.
[ "$after" -gt $((before + 150)) ] ||
  fail "Return showed no meanings: $before dark pixels before, $after after"
echo "passed: Return in the dictionary's word box showed the meanings ($before -> $after dark pixels)"

#!/usr/bin/env bash
# The program in a real X server: type a Malayalam word with the keyboard,
# cut it with Ctrl+X, type and paste it back, paste Unicode Malayalam that
# another program put on the clipboard, save with Save As, quit with no save
# question (the file holds the document), and find the glyph codes in
# "ML-Pexira" in the file on disk.
# Usage: typing_e2e.sh PATH_TO_PEXIRA
set -u
program="$1"
source "$(dirname "$0")/x_session.sh" xclip
mkdir "$work/out"
start_program "$program"

# Inscript: k d k is KA + virama + KA, one ligature glyph.
xdotool key --window "$window" k d k
sleep 0.3

# Ctrl+A, Ctrl+X: the glyph leaves the document for the clipboard, as 8-bit
# text (code A1 travels as U+00A1).
xdotool key --window "$window" ctrl+a
sleep 0.2
xdotool key --window "$window" ctrl+x
sleep 0.5
cut="$(timeout 5 xclip -o -selection clipboard 2>/dev/null | od -An -tx1 | tr -d ' \n')"
[ "$cut" = "c2a1" ] || fail "Ctrl+X put '$cut' on the clipboard, not the glyph A1"
# k types the vowel sign 0x49 where the glyph was; Ctrl+V puts the glyph after it.
xdotool key --window "$window" k
sleep 0.2
xdotool key --window "$window" ctrl+v
sleep 0.3

# Unicode Malayalam from another program: KA + virama + KA pastes as the glyph A1.
printf '\xe0\xb4\x95\xe0\xb5\x8d\xe0\xb4\x95' | xclip -selection clipboard -i
sleep 0.3
xdotool key --window "$window" ctrl+v
sleep 0.3

# File > Save as... (F12), type the path into the file dialog.
xdotool key --window "$window" F12
dialog=$(find_window '^Save File$' 10)
[ -n "$dialog" ] || fail "no Save As dialog"
sleep 0.5
xdotool windowfocus "$dialog" 2>/dev/null
xdotool type --delay 20 "$work/out/word.rtf"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/out/word.rtf" ] && break; sleep 0.1; done
[ -s "$work/out/word.rtf" ] || fail "the document was not saved"

# Quit (Ctrl+Q): the file holds the document, so the program ends with no
# save question. Under load a key can reach a window before it has the focus,
# so the key is tried again.
for attempt in 1 2 3 4 5; do
  kill -0 "$app_pid" 2>/dev/null || break
  question=$(xdotool search --onlyvisible --name '^Pexira!$' 2>/dev/null | head -n 1)
  [ -z "$question" ] || fail "a save question after Save As"
  xdotool windowfocus "$window" 2>/dev/null
  xdotool key --window "$window" ctrl+q
  for _ in $(seq 30); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
done
if kill -0 "$app_pid" 2>/dev/null; then
  for w in $(xdotool search --name . 2>/dev/null); do echo "window: $(xdotool getwindowname "$w")"; done
  cat "$work/app.log"
  fail "the program did not quit"
fi
app_pid=""

grep -q 'ML-Pexira' "$work/out/word.rtf" || fail "no ML-Pexira font in the file"
grep -q "I\\\\'a1\\\\'a1" "$work/out/word.rtf" ||
  { cat "$work/out/word.rtf"; fail "the codes 49 A1 A1 (typed, cut and pasted, pasted Unicode) are not in the file"; }
echo "passed: typed, cut, pasted, saved and quit in a real X server"

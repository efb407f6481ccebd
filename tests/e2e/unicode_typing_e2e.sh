#!/usr/bin/env bash
# Unicode Malayalam typed with real key events in a real X server (xdotool
# sends a keysym per letter, as an input method's key events arrive): in
# Malayalam mode the letters become the glyphs that `pexira-cli convert --from
# unicode` gives for the word, one undo step per letter; in English mode they
# stay as they are. The document is read back with Ctrl+A, Ctrl+C as the
# clipboard's STRING (glyph codes) and UTF8_STRING.
# Usage: unicode_typing_e2e.sh PATH_TO_PEXIRA PATH_TO_PEXIRA_CLI
set -u
program="$1"
cli="$2"
source "$(dirname "$0")/x_session.sh" xclip
hex() { od -An -tx1 -v | tr -d ' \n'; }
start_program "$program"

# One key at a time, to whatever holds the keyboard (the window, an open menu
# or dialog): a menu takes its next key only once it is open.
keys() {
  for k in "$@"; do xdotool key "$k"; sleep 0.25; done
}
form() { timeout 5 xclip -o -selection clipboard -t "$1" 2>/dev/null | hex; }
# The glyph codes of a Unicode word, as a paste at the caret leaves them:
# without the line break the conversion begins with.
glyphs() { printf '%s' "$1" | "$cli" convert --from unicode --to mltt | hex | sed 's/^0d0a//'; }

# Malayalam mode (the start-up state): KA, the EE sign, RA, LLA, anusvara.
word='കേരളം'
xdotool type --window "$window" --delay 50 "$word"
sleep 0.4
keys ctrl+a ctrl+c
got="$(form STRING)"
[ "$got" = "$(glyphs "$word")" ] || fail "typing $word gave $got, not $(glyphs "$word")"

# One undo step per letter: Ctrl+Z takes back the anusvara alone.
keys ctrl+z
keys ctrl+a ctrl+c
got="$(form STRING)"
[ "$got" = "$(glyphs 'കേരള')" ] || fail "undo left $got, not $(glyphs 'കേരള')"

# English mode (Caps Lock): the letters stay Unicode.
keys ctrl+a Delete
keys Caps_Lock
xdotool type --window "$window" --delay 50 "$word"
sleep 0.4
keys ctrl+a ctrl+c
got="$(form UTF8_STRING)"
[ "$got" = "$(printf '%s' "$word" | hex)" ] || fail "typing $word in English mode gave $got"
echo "passed: Unicode letters typed with real keys"

#!/usr/bin/env bash
# The program's 8-bit text on a real X clipboard, in every form it offers, and
# legacy text that another program offers only in X11's Latin-1 forms:
# - Convert > Copy to "7. MLB-TTRevathi" offers the same bytes as STRING, TEXT
#   and text/plain, and their Windows-1252 characters as UTF8_STRING and
#   text/plain;charset=utf-8, codes 0x80-0x9F included;
# - Ctrl+C of Unicode typed into an English run offers it as it is in the
#   Unicode forms, and "?" for it in the 8-bit forms;
# - MLB-TTRevathi text offered only as STRING, or only as text/plain, pastes
#   with Paste from "10. MLB-TTRevathi" and with "0. Detect..." as
#   `pexira-cli convert --from mlb` reads its bytes.
# The document is read back each time with Ctrl+A, Ctrl+C as STRING.
# Usage: clipboard_forms_e2e.sh PATH_TO_PEXIRA PATH_TO_PEXIRA_CLI
set -u
program="$1"
cli="$2"
source "$(dirname "$0")/x_session.sh" xclip python3
hex() { od -An -tx1 -v | tr -d ' \n'; }
start_program "$program"

# One key at a time, to whatever holds the keyboard (the window, an open menu
# or dialog): a menu takes its next key only once it is open.
keys() {
  for k in "$@"; do xdotool key "$k"; sleep 0.25; done
}
# The clipboard's content in form $1, as bytes in hex.
form() { timeout 5 xclip -o -selection clipboard -t "$1" 2>/dev/null | hex; }
# Bytes read as Windows-1252 (its five undefined bytes as U+0081 ...), as UTF-8, in hex.
windows1252() {
  python3 -c 'import sys; d=sys.stdin.buffer.read(); sys.stdout.buffer.write("".join(chr(b) if b in (0x81,0x8D,0x8F,0x90,0x9D) else bytes([b]).decode("cp1252") for b in d).encode())' | hex
}
# Every text form the clipboard offers must hold the 8-bit bytes $2 (hex) and
# their Windows-1252 characters; $1 names the check.
check_forms() {
  local what="$1" bytes="$2" unicode="$3" targets
  targets="$(timeout 5 xclip -o -selection clipboard -t TARGETS 2>/dev/null)"
  for t in STRING TEXT text/plain UTF8_STRING 'text/plain;charset=utf-8'; do
    grep -qxF "$t" <<<"$targets" || fail "$what: $t is not offered (offered: $(tr '\n' ' ' <<<"$targets"))"
  done
  for t in STRING TEXT text/plain; do
    [ "$(form "$t")" = "$bytes" ] || fail "$what: $t holds $(form "$t"), not $bytes"
  done
  for t in UTF8_STRING 'text/plain;charset=utf-8'; do
    [ "$(form "$t")" = "$unicode" ] || fail "$what: $t holds $(form "$t"), not $unicode"
  done
}
# The document's glyph codes, through Ctrl+A, Ctrl+C, as STRING in hex.
document_bytes() { keys ctrl+a; keys ctrl+c; form STRING; }
clear_document() { keys ctrl+a; keys Delete; }

# Malayalam whose MLB-TTRevathi bytes include codes 0x80-0x9F (0x82, 0x84,
# 0x88, 0x89, 0x97, 0x98, 0x9C, and 0x9D, which Windows-1252 leaves undefined),
# which Qt's own STRING would turn into "?".
unicode_text='മനോരമ ഒരു പത്രം ആണ്. അച്ഛൻ ഇന്ത്യ കേരളം ഉണ്ട്'
printf '%s' "$unicode_text" | "$cli" convert --from unicode --to mlb -o "$work/mlb.bin" || fail "pexira-cli convert --to mlb"
mlb="$(hex <"$work/mlb.bin")"
grep -qE '^(..)*(8[0-9a-f]|9[0-9a-f])' <<<"$mlb" || fail "the sample has no byte 0x80-0x9F in MLB: $mlb"

# Ctrl+V of Unicode leaves what `convert --from unicode` gives; Copy to
# "7. MLB-TTRevathi" (Alt+C, C, 7) takes the whole document. (The menus follow
# the document when the selection changes: Ctrl+A, Right.)
printf '%s' "$unicode_text" | xclip -selection clipboard -i
sleep 0.3
keys ctrl+v ctrl+a Right
keys alt+c c 7
check_forms "Copy to 7" "$mlb" "$(windows1252 <"$work/mlb.bin")"
# Its message box.
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pexira!$' | head -n 1)
[ -n "$box" ] || fail "no message after Copy to"
xdotool windowfocus "$box" 2>/dev/null
keys Return
xdotool windowfocus "$window" 2>/dev/null

# Ctrl+C of Unicode in an English run (layout 7, Shift+F6).
clear_document
keys shift+F6
# xdotool lends a spare key to each character in turn: slowly enough that the
# program reads each key before it is lent again.
xdotool type --window "$window" --delay 120 'കേരളം é'
sleep 0.4
keys ctrl+a
keys ctrl+c
check_forms "Ctrl+C of Unicode" "3f3f3f3f3f20e9" "$(printf 'കേരളം é' | hex)"
keys F2  # back to layout 1, Malayalam

# MLB-TTRevathi text offered only as STRING, then only as text/plain.
"$cli" convert --from mlb --to mltt -o "$work/pasted.mltt" "$work/mlb.bin" || fail "pexira-cli convert --from mlb"
expected="$(hex <"$work/pasted.mltt")"
for only in STRING text/plain; do
  clear_document
  xclip -selection clipboard -t "$only" -i "$work/mlb.bin"
  sleep 0.3
  # Alt+C, P opens Paste from...; "1" goes to the first entry of that key, 10.
  keys alt+c p
  keys 1 Return
  got="$(document_bytes)"
  [ "$got" = "$expected" ] || fail "Paste from 10 of $only-only text gave $got, not $expected"

  clear_document
  xclip -selection clipboard -t "$only" -i "$work/mlb.bin"
  sleep 0.3
  keys alt+c p 0
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Detect encoding$' | head -n 1)
  [ -n "$dialog" ] || fail "no Detect dialog for $only-only text"
  sleep 0.3
  xdotool windowfocus "$dialog" 2>/dev/null
  keys Return
  xdotool windowfocus "$window" 2>/dev/null
  got="$(document_bytes)"
  [ "$got" = "$expected" ] || fail "Detect of $only-only text pasted $got, not $expected"
done
echo "passed: every clipboard form carries the bytes, and STRING and text/plain read as bytes"

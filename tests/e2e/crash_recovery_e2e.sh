#!/usr/bin/env bash
# After a kill -9 the next start offers the latest backup: in a real X server,
# type a word, wait for the timed backup, kill the program, start it again,
# answer Yes, and find the word in a new, modified document that Save As
# writes where the user says, the killed program's backup still in its folder.
# Usage: crash_recovery_e2e.sh PATH_TO_PEXIRA
set -u
program="$1"
source "$(dirname "$0")/x_session.sh"

# Backups go to $Temp/backup.
mkdir -m 700 "$work/tmp" "$work/out"
export Temp="$work/tmp"
backups="$work/tmp/backup"

start_program "$program"
# Inscript: k d k is KA + virama + KA, the glyph A1.
xdotool key --window "$window" k d k
sleep 0.3

# The backup timer finds the typing on its second tick, 40 s after the first.
for _ in $(seq 600); do
  compgen -G "$backups/~t_*.rtf" >/dev/null && compgen -G "$backups/~session-*.json" >/dev/null && break
  sleep 0.1
done
compgen -G "$backups/~t_*.rtf" >/dev/null || fail "no backup after 60 s"
backup="$(ls "$backups"/~t_*.rtf)"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=""

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
question=$(find_window '^Pexira!$')
[ -n "$question" ] || fail "no recovery question at the next start"
xdotool windowfocus --sync "$question" 2>/dev/null || xdotool windowfocus "$question"
sleep 0.3
xdotool key --window "$question" alt+y
sleep 1
window=$(find_window '^Pexira! - File not saved\.$')
[ -n "$window" ] || fail "the recovered document is not a new document"
[ -f "$backup" ] || fail "the backup left its folder"
! compgen -G "$backups/~session-*.json" >/dev/null || fail "the killed program's record is still there"

# Save As writes it where the user says.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" F12
dialog=$(find_window '^Save File$')
[ -n "$dialog" ] || fail "no Save As dialog"
sleep 0.5
xdotool windowfocus "$dialog" 2>/dev/null
xdotool type --delay 20 "$work/out/recovered.rtf"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/out/recovered.rtf" ] && break; sleep 0.1; done
[ -s "$work/out/recovered.rtf" ] || fail "the recovered document was not saved"
grep -q "\\\\'a1" "$work/out/recovered.rtf" || { cat "$work/out/recovered.rtf"; fail "the typed glyph A1 is not in the recovered document"; }
echo "passed: killed with a backup written, offered and recovered at the next start"

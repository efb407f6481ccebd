#!/usr/bin/env bash
# Peak memory of the window program with a large document open: the program
# is started on an RTF file of SIZE_MB megabytes of text, and once it has
# gone idle (the document opened and laid out) its peak resident size is read
# and it is closed. Two documents: ML-TT prose of one line per paragraph, and
# mixed Malayalam and English runs in paragraphs of a few hundred characters.
#   bench/window_memory.sh [--program PATH] [SIZE_MB]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$root/build-test/bin/pexira"
cli="$root/build-test/bin/pexira-cli"
if [[ "${1:-}" == --program ]]; then program="$2"; shift 2; fi
mb="${1:-10}"
work="$(mktemp -d)"
pid=""
cleanup() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
mkdir -m 700 "$work/config" "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

"$root/bench/sample_mltt.sh" $((mb * 1000000)) "$work/in.mltt"
"$cli" convert --from mltt --to rtf -o "$work/lines.rtf" "$work/in.mltt"
"$root/bench/mixed_rtf.py" $((mb * 1000000)) "$work/mixed.rtf"
# CPU time of the program in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

measure() {  # FILE... : starts the program, waits until idle, prints its peak in KiB
  "$program" "$@" >/dev/null 2>&1 &
  pid=$!
  # Idle: less than 30 ms of CPU time (a caret blink or two) in each of the
  # last four half seconds.
  local last=0 still=0 now waited=0
  while ((still < 4 && waited < 240)); do
    sleep 0.5
    waited=$((waited + 1))
    now=$(cpu "$pid")
    if ((now - last < 3)); then still=$((still + 1)); else still=0; fi
    last=$now
  done
  peak "$pid"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

empty_kb=$(measure)
echo "peak without a document: $((empty_kb / 1024)) MiB"
for doc in lines mixed; do
  "$cli" convert --from rtf --to mltt -o "$work/$doc.txt" "$work/$doc.rtf"
  kb=$(measure "$work/$doc.rtf")
  awk -v d="$kb" -v t="$(stat -c %s "$work/$doc.txt")" -v r="$(stat -c %s "$work/$doc.rtf")" -v n="$doc" 'BEGIN {
    printf "%-6s text %.1f MB (RTF %.1f MB): peak %.1f MiB = %.1f x the text (goal: under 10 x)\n",
           n, t / 1e6, r / 1e6, d / 1024, d * 1024 / t }'
done

#!/usr/bin/env bash
# Peak memory of pexira-cli conversions for inputs of 1, 10 and 100 MB (or
# the sizes given), against the goal: a document adds at most 4 MiB per MB of
# input plus the output's size.
#   bench/memory.sh [--cli PATH] [SIZE_MB...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build-test/bin/pexira-cli"
if [[ "${1:-}" == --cli ]]; then cli="$2"; shift 2; fi
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1 10 100)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The program's own footprint (libraries, tables) with an empty document: the
# goal is for what a document adds to it.
: > "$work/empty"
base_kb=$( { /usr/bin/time -f '%M' "$cli" convert --from mltt --to rtf -o "$work/out" "$work/empty" 2>&1 >/dev/null; } \
           | grep -E '^[0-9]+$' | tail -1)
echo "footprint with an empty document: $((base_kb / 1024)) MiB (subtracted below)"
printf '%-18s %8s %10s %10s %10s %8s %s\n' conversion "in MB" "out MB" "peak MiB" "goal MiB" "MiB/MB" ""
for mb in "${sizes[@]}"; do
  "$root/bench/sample_mltt.sh" $((mb * 1000000)) "$work/in.mltt"
  # Inputs in the other formats, each of the same size.
  "$cli" convert --from mltt --to rtf -o "$work/big.rtf" "$work/in.mltt"
  head -c $((mb * 1000000)) "$work/big.rtf" > "$work/in.rtf"
  "$cli" convert --from mltt --to unicode -o "$work/big.unicode" "$work/in.mltt"
  # Cut at a line end, so that the UTF-8 stays whole.
  head -c $((mb * 1000000)) "$work/big.unicode" | sed '$d' > "$work/in.unicode"
  cp "$work/in.unicode" "$work/in.text"
  rm -f "$work"/big.*
  for pair in mltt:unicode mltt:rtf mltt:text mltt:mltt mltt:html rtf:mltt rtf:rtf rtf:unicode rtf:text \
              unicode:mltt unicode:rtf unicode:unicode text:rtf text:mltt; do
    from="${pair%%:*}" to="${pair##*:}"
    in="$work/in.$from" out="$work/out"
    peak_kb=$( { /usr/bin/time -f '%M' "$cli" convert --from "$from" --to "$to" -o "$out" "$in" 2>&1 >/dev/null; } \
               | grep -E '^[0-9]+$' | tail -1)
    awk -v p="$pair" -v i="$(stat -c %s "$in")" -v o="$(stat -c %s "$out")" -v k="$((peak_kb - base_kb))" 'BEGIN {
      inMB = i / 1e6; outMiB = o / 1048576; peak = k / 1024; goal = 4 * inMB + outMiB;
      printf "%-18s %8.1f %10.1f %10.1f %10.1f %8.2f %s\n", p, inMB, o / 1e6, peak, goal, peak / inMB,
             peak <= goal ? "ok" : "OVER" }'
    rm -f "$out"
  done
done

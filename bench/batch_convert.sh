#!/usr/bin/env bash
# Batch conversion against one process per file: an archive of 1,000 small
# documents (RTF, and plain ML-TT) converted with one `convert -d` call and
# with 1,000 `convert -o` calls; prints both wall-clock times and their ratio.
#   bench/batch_convert.sh [--cli PATH] [COUNT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build-test/bin/pexira-cli"
if [[ "${1:-}" == --cli ]]; then cli="$2"; shift 2; fi
count="${1:-1000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }

# Documents of 1 to 8 KB of real text, each a little different.
mkdir -p "$work/mltt" "$work/rtf"
"$root/bench/sample_mltt.sh" 8000 "$work/text"
for ((i = 0; i < count; i++)); do
  head -c $((1000 + (i * 7919) % 7000)) "$work/text" > "$work/mltt/doc$i.mltt"
done
"$cli" convert --from mltt --to rtf -d "$work/rtf" "$work"/mltt/*.mltt

echo "$count documents, $(nproc) cores; wall-clock seconds"
printf '%-18s %10s %12s %8s\n' conversion "one batch" "$count procs" ratio
for pair in mltt:unicode rtf:text; do
  from="${pair%%:*}" to="${pair##*:}"
  files=("$work/$from"/*)
  rm -rf "$work/batch" "$work/each"
  mkdir "$work/each"
  start=$(now)
  "$cli" convert --from "$from" --to "$to" -d "$work/batch" "${files[@]}"
  batch=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')
  start=$(now)
  for f in "${files[@]}"; do
    name="${f##*/}"
    "$cli" convert --from "$from" --to "$to" -o "$work/each/${name%.*}.txt" "$f"
  done
  each=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')
  # The same files, byte for byte.
  diff -r "$work/batch" "$work/each" > /dev/null || { echo "batch and single outputs differ" >&2; exit 1; }
  awk -v p="$pair" -v b="$batch" -v e="$each" 'BEGIN { printf "%-18s %10.3f %12.3f %7.1fx\n", p, b, e, e / b }'
done

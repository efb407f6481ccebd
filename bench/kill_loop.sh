#!/usr/bin/env bash
# kill -9 at random moments of `convert --from mltt --to rtf -o out.rtf`: after
# every trial the output must be the complete old or the complete new file and
# the folder must hold nothing else.
#   bench/kill_loop.sh [--cli PATH] [TRIALS] [SIZE_MB]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build-test/bin/pexira-cli"
if [[ "${1:-}" == --cli ]]; then cli="$2"; shift 2; fi
trials="${1:-200}" mb="${2:-20}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/bench/sample_mltt.sh" $((mb * 1000000)) "$work/in.mltt"
args=(convert --from mltt --to rtf -o "$work/out.rtf" "$work/in.mltt")

start=$(date +%s%N)
"$cli" "${args[@]}"
full_ms=$(( ($(date +%s%N) - start) / 1000000 ))
mv "$work/out.rtf" "$work/new.rtf"
printf '{\\rtf1 old}' > "$work/old.rtf"

old=0 new=0 stray=0 torn=0
for ((t = 0; t < trials; ++t)); do
  cp "$work/old.rtf" "$work/out.rtf"
  "$cli" "${args[@]}" &
  pid=$!
  sleep "$(awk -v r=$RANDOM -v f="$full_ms" 'BEGIN { printf "%.3f", r / 32767 * f * 1.2 / 1000 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$work/out.rtf" "$work/old.rtf"; then old=$((old + 1))
  elif cmp -s "$work/out.rtf" "$work/new.rtf"; then new=$((new + 1))
  else torn=$((torn + 1)); fi
  extra=$(find "$work" -maxdepth 1 -type f ! -name in.mltt ! -name out.rtf ! -name old.rtf ! -name new.rtf | wc -l)
  if ((extra > 0)); then stray=$((stray + 1)); find "$work" -maxdepth 1 -name '*.tmp' -delete; fi
done
echo "$trials trials of kill -9 on a $mb MB conversion (${full_ms} ms whole): old file $old, new file $new, torn $torn, stray temporary files $stray"
((torn == 0 && stray == 0))

#!/usr/bin/env bash
# Whole-process CPU time (user + system, median of RUNS runs) of pexira-cli
# conversions between the plain formats on 1 MB, next to iconv on the same
# input: iconv -f CP1252 -t UTF-8 for every pair, and iconv -f UTF-8 -t
# UTF-16LE for the conversions that read Unicode, their runs taken in turn.
# The goal is a ratio of at most 5.
#   bench/pipeline_vs_iconv.sh [--cli PATH] [--runs N] [--keep DIR]
# The 1 MB inputs are real text: words of the Malayalam spelling dictionary
# (package hunspell-ml) with English words among them, as UTF-8, turned into
# ML-TT by pexira-cli itself.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build-test/bin/pexira-cli"
runs=7
keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "usage: $0 [--cli PATH] [--runs N] [--keep DIR]" >&2; exit 2 ;;
  esac
done
dic=""
for p in /usr/share/hunspell/ml_IN.dic /usr/share/myspell/dicts/ml_IN.dic; do
  [[ -f "$p" ]] && dic="$p" && break
done
[[ -n "$dic" ]] || { echo "$0: the Malayalam spelling dictionary (package hunspell-ml) is not installed" >&2; exit 1; }
if [[ -n "$keep" ]]; then
  mkdir -p "$keep"
  work="$keep"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

exec /usr/bin/python3 - "$cli" "$runs" "$work" "$dic" <<'PY'
import os, random, statistics, subprocess, sys

cli, runs, work, dic = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
MB = 1 << 20

# ---- Inputs ----------------------------------------------------------------
words = []
with open(dic, encoding="utf-8") as f:
    next(f)  # the word count
    for line in f:
        w = line.split("/", 1)[0].strip()
        if w:
            words.append(w)
english = ["the", "Kerala", "government", "said", "on", "Monday", "that", "new", "rules", "for",
           "schools", "will", "apply", "from", "June", "2026", "(PTI)", "and", "of", "in"]
rng = random.Random(17)
lines = []
size = 0
while size < 4 * MB:
    tokens = []
    for _ in range(rng.randint(6, 16)):
        tokens.append(rng.choice(english) if rng.random() < 0.15 else rng.choice(words))
        if rng.random() < 0.08:
            tokens[-1] += rng.choice([",", ".", ";", "?", "!"])
    line = " ".join(tokens) + "."
    lines.append(line)
    size += len(line.encode()) + 1

def first_mb(lines, encode):
    out, n = [], 0
    for line in lines:
        b = encode(line) + b"\n"
        if n + len(b) > MB:
            break
        out.append(b)
        n += len(b)
    return b"".join(out)

def escaped(line):
    # Every third line with its non-ASCII characters as "%" escapes.
    return "".join(c if ord(c) < 128 else "".join("%%%02X" % b for b in c.encode()) for c in line)

paths = {name: os.path.join(work, "in." + name) for name in ("mltt", "unicode", "utf8-escaped")}
unicode = first_mb(lines, lambda s: s.encode())
with open(paths["unicode"], "wb") as f:
    f.write(unicode)
with open(paths["utf8-escaped"], "wb") as f:
    f.write(first_mb(enumerate(lines), lambda il: (escaped(il[1]) if il[0] % 3 == 0 else il[1]).encode()))
big = subprocess.run([cli, "convert", "--from", "unicode", "--to", "mltt"], input="\n".join(lines).encode(),
                     stdout=subprocess.PIPE, check=True).stdout
with open(paths["mltt"], "wb") as f:
    f.write(big[:MB])
paths["text"] = paths["unicode"]

# ---- Timing ----------------------------------------------------------------
def cpu_ms(argv, stdin_path):
    with open(stdin_path, "rb") as src, open(os.devnull, "wb") as sink:
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, src.fileno(), 0), (os.POSIX_SPAWN_DUP2, sink.fileno(), 1),
            (os.POSIX_SPAWN_DUP2, sink.fileno(), 2)])
        _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s: exit %d" % (" ".join(argv), os.waitstatus_to_exitcode(status)))
    return 1000 * (usage.ru_utime + usage.ru_stime)

def median_ms(argv, stdin_path):
    return statistics.median(cpu_ms(argv, stdin_path) for _ in range(runs))

iconv = "/usr/bin/iconv"
to_utf8 = [iconv, "-c", "-f", "CP1252", "-t", "UTF-8"]  # -c: CP1252's undefined bytes are skipped
to_utf16 = [iconv, "-f", "UTF-8", "-t", "UTF-16LE"]

def side_by_side(argv, stdin_path, baselines):
    """Median CPU ms of argv and of each baseline (argv, stdin path), their
    runs taken in turn, so that a busy machine slows all of them alike."""
    times = [[] for _ in range(1 + len(baselines))]
    for _ in range(runs):
        times[0].append(cpu_ms(argv, stdin_path))
        for k, (b, path) in enumerate(baselines):
            times[k + 1].append(cpu_ms(b, path))
    return [statistics.median(t) for t in times]

empty = os.path.join(work, "empty")
open(empty, "wb").close()
startup = median_ms([cli, "convert", "--from", "mltt", "--to", "unicode"], empty)

print("1 MB inputs in %s; CPU ms (user + sys), median of %d runs, each run next to a run of the" % (work, runs))
print("baselines on the same input: iconv -f CP1252 -t UTF-8 and, for Unicode input, iconv -f UTF-8 -t UTF-16LE")
print("pexira-cli on an empty input: %.1f" % startup)
print("%-26s %9s %9s %9s %9s %9s" % ("conversion", "CPU ms", "CP1252", "ratio", "UTF-16", "ratio"))
worst = 0.0
for src in ("mltt", "unicode", "text", "utf8-escaped"):
    for dst in ("mltt", "unicode", "text"):
        baselines = [(to_utf8, paths[src])]
        if src != "mltt":
            baselines.append((to_utf16, paths["unicode"]))
        ms, *base = side_by_side([cli, "convert", "--from", src, "--to", dst], paths[src], baselines)
        ratio = ms / base[0]
        worst = max(worst, ratio)
        extra = "%9.1f %9.1f" % (base[1], ms / base[1]) if len(base) > 1 else ""
        print("%-26s %9.1f %9.1f %9.1f %s" % (src + " -> " + dst, ms, base[0], ratio, extra))
print("largest ratio to iconv CP1252 -> UTF-8: %.1f (goal: at most 5)" % worst)
PY

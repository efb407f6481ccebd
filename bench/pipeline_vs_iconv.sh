#!/usr/bin/env bash
# Whole-process CPU time (user + system, median of RUNS runs) of pexira-cli
# conversions next to iconv on the same file, both given the file by its path
# and writing to /dev/null, their runs taken in turn so that a busy machine
# slows both alike. The goal is a ratio of at most 5 for every row.
#   bench/pipeline_vs_iconv.sh [--cli PATH] [--runs N] [--sizes "1 10"] [--only REGEX] [--keep DIR]
# Rows: every conversion between mltt, unicode, text and utf8-escaped at each
# size (MB); `--from NAME --to unicode` for each 8-bit Paste from member and
# `--from unicode --to NAME` for each Copy to target on 1 MB of text in that
# encoding. Baselines: iconv -f CP1252 -t UTF-8 on the 8-bit inputs, iconv
# -f UTF-8 -t UTF-16LE on the UTF-8 ones.
# The text is running Malayalam prose made by bench/prose.py from the words of
# the spelling dictionary (package hunspell-ml); the ML-TT input is that text
# converted by pexira-cli --from unicode --to mltt, each input cut at a line
# end to its size, and the input in a legacy encoding is the ML-TT text's Copy
# to output or, for a member without one, the ML-TT text written with the
# codes whose one-code reading is the ML-TT code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build-test/bin/pexira-cli"
runs=9
sizes="1 10"
only=""
keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --sizes) sizes="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "usage: $0 [--cli PATH] [--runs N] [--sizes \"1 10\"] [--only REGEX] [--keep DIR]" >&2; exit 2 ;;
  esac
done
if [[ -n "$keep" ]]; then
  mkdir -p "$keep"
  work="$keep"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

exec /usr/bin/python3 - "$cli" "$runs" "$work" "$root/bench/prose.py" "$sizes" "$only" <<'PY'
import os, re, statistics, subprocess, sys

cli, runs, work, prose, sizes, only = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6]
sizes = [int(s) for s in sizes.split()]
MB = 1 << 20
iconv = "/usr/bin/iconv"
to_utf8 = [iconv, "-c", "-f", "CP1252", "-t", "UTF-8"]  # -c: CP1252's undefined bytes are skipped
to_utf16 = [iconv, "-f", "UTF-8", "-t", "UTF-16LE"]

def run(argv, data=None):
    return subprocess.run(argv, input=data, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout

def cut(data, size):
    """The first `size` bytes of data, ending at a line end."""
    if len(data) < size:
        sys.exit("%s: too little text for %d bytes" % (sys.argv[0], size))
    head = data[:size]
    return head[:head.rfind(b"\n") + 1]

def write(name, data):
    path = os.path.join(work, name)
    with open(path, "wb") as f:
        f.write(data)
    return path

def escaped(data):
    """Every third line with its non-ASCII bytes as "%" escapes."""
    lines = data.split(b"\n")
    return b"\n".join(b"".join(b"%%%02X" % b if b >= 128 else bytes([b]) for b in line) if i % 3 == 0 else line
                      for i, line in enumerate(lines))

# ---- Inputs ----------------------------------------------------------------
# ML-TT takes about a third of the bytes of its UTF-8: text enough for the
# largest ML-TT input.
largest = max(sizes) * MB
text_path = os.path.join(work, "prose.txt")
subprocess.run([sys.executable, prose, str(4 * largest), text_path], check=True)
with open(text_path, "rb") as f:
    prose_text = f.read()
mltt_all = run([cli, "convert", "--from", "unicode", "--to", "mltt", text_path])
inputs = {}
for mb in sizes:
    inputs[("unicode", mb)] = write("in%d.unicode" % mb, cut(prose_text, mb * MB))
    inputs[("text", mb)] = inputs[("unicode", mb)]
    inputs[("mltt", mb)] = write("in%d.mltt" % mb, cut(mltt_all, mb * MB))
    inputs[("utf8-escaped", mb)] = write("in%d.utf8-escaped" % mb, cut(escaped(prose_text[:2 * mb * MB]), mb * MB))

formats = run([cli, "formats"]).decode().splitlines()
directions = {line.split("\t")[0]: line.split("\t")[1] for line in formats}
descriptions = {line.split("\t")[0]: line.split("\t")[2] for line in formats}
copy_to = [n for n, d in descriptions.items() if "for the whole document (8-bit text)" in d]
eight_bit = [n for n, d in descriptions.items() if d.startswith("Paste from") and "Unicode text as UTF-8" not in d]

def encoder(name):
    """ML-TT bytes to `name`'s bytes through the codes whose one-code reading
    is a single ML-TT code (the first such code for each), other bytes kept."""
    codes = [c for c in range(0x20, 0x100)]
    lines = run([cli, "convert", "--from", name, "--to", "mltt"], b"\n".join(bytes([c]) for c in codes)).split(b"\r\n")
    if len(lines) != len(codes):
        sys.exit("%s: the codes of %s do not read one a line" % (sys.argv[0], name))
    table = {}
    for code, out in zip(codes, lines):
        if len(out) == 1 and out[0] not in table:
            table[out[0]] = code
    return bytes(table.get(b, b) for b in range(256))

for name in eight_bit:
    if name in copy_to:
        legacy = run([cli, "convert", "--from", "mltt", "--to", name], mltt_all[:3 * MB])
    else:
        legacy = mltt_all[:2 * MB].translate(encoder(name))
    inputs[(name, 1)] = write("in1." + name, cut(legacy, MB))
unicode_1mb = inputs[("unicode", 1)] if 1 in sizes else write("in1.unicode", cut(prose_text, MB))

# ---- Timing ----------------------------------------------------------------
def cpu_ms(argv):
    with open(os.devnull, "wb") as sink:
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, sink.fileno(), 1), (os.POSIX_SPAWN_DUP2, sink.fileno(), 2)])
        _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s: exit %d" % (" ".join(argv), os.waitstatus_to_exitcode(status)))
    return 1000 * (usage.ru_utime + usage.ru_stime)

def side_by_side(argv, baseline):
    """Median CPU ms of argv and of the baseline, their runs taken in turn."""
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(cpu_ms(argv))
        theirs.append(cpu_ms(baseline))
    return statistics.median(ours), statistics.median(theirs)

rows = []
for mb in sizes:
    for src in ("mltt", "unicode", "text", "utf8-escaped"):
        for dst in ("mltt", "unicode", "text"):
            rows.append((src, dst, mb, inputs[(src, mb)], to_utf8 if src == "mltt" else to_utf16))
for name in eight_bit:
    rows.append((name, "unicode", 1, inputs[(name, 1)], to_utf8))
for name in copy_to:
    rows.append(("unicode", name, 1, unicode_1mb, to_utf16))

empty = write("empty", b"")
startup, iconv_startup = side_by_side([cli, "convert", "--from", "mltt", "--to", "unicode", empty], to_utf8 + [empty])
print("inputs in %s; running text: %s" % (work, subprocess.run([sys.executable, prose, "--stats", inputs[("unicode", sizes[0])]],
      stdout=subprocess.PIPE, check=True).stdout.decode().strip()))
print("CPU ms (user + sys), median of %d runs; both programs read the file by path and write to /dev/null" % runs)
print("on an empty file: pexira-cli %.1f, iconv %.1f" % (startup, iconv_startup))
print("%-28s %6s %10s %9s %9s %9s" % ("conversion", "MB", "bytes", "CPU ms", "iconv", "ratio"))
worst = 0.0
for src, dst, mb, path, baseline in rows:
    label = "%s -> %s" % (src, dst)
    if only and not re.search(only, label):
        continue
    ms, base = side_by_side([cli, "convert", "--from", src, "--to", dst, path], baseline + [path])
    worst = max(worst, ms / base)
    print("%-28s %6d %10d %9.1f %9.1f %9.1f%s" % (label, mb, os.path.getsize(path), ms, base, ms / base,
                                                   "" if ms / base <= 5 else "  over 5"))
print("largest ratio: %.1f (goal: at most 5); iconv baseline: -f CP1252 -t UTF-8 for 8-bit input, "
      "-f UTF-8 -t UTF-16LE for UTF-8 input" % worst)
PY

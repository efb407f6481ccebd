#!/usr/bin/env bash
# Writes SIZE bytes of ML-TT text (a few lines of real text, repeated) to OUT.
#   sample_mltt.sh SIZE OUT
set -euo pipefail
size="$1" out="$2"
# Glyph codes of ordinary Malayalam prose (words, spaces, punctuation, CR LF).
line=$'\xa8\xbd\xcc\xb5 \xb4\xdf\xe4\xa2 \xcd\xa4\xd1\xdb \xae\xf1\xc8\xb3. \xa1\xb6\xe6 "\xb2\xc1\xa2", \xaf\xce\xc7 \xca\xdb\xd2 \xde\xa5 Pexira 2026\r'
{ yes "$line" || true; } | head -c "$size" > "$out"

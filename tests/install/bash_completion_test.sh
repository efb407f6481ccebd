#!/usr/bin/env bash
# The installed bash completion of pexira-cli completes commands, options and
# the format and layout names, driven as bash drives it.
# Usage: bash_completion_test.sh STAGE_PREFIX
set -uo pipefail
prefix="$1"
completion="$prefix/share/bash-completion/completions/pexira-cli"
cli="$prefix/bin/pexira-cli"
failed=0

# complete WORD...: what the completion offers for the last word, sorted,
# on one line; the first word is the program.
complete() {
  bash --norc -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _pexira_cli
                  printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | sort | tr '\n' ' ' | sed 's/ $//'
}

all_formats="$("$cli" formats | cut -f1 | sort | tr '\n' ' ' | sed 's/ $//')"

# expect "WORDS" "OFFERED": the words after the program, the last one being
# completed ("" for a new word).
expect() {
  local words offered
  read -r -a words <<<"$1"
  [[ "$1" == *" " || -z "$1" ]] && words+=("")
  offered="$(complete "$cli" "${words[@]}")"
  if [ "$offered" != "$2" ]; then
    echo "FAILED: pexira-cli $1<TAB> offers \"$offered\", not \"$2\""
    failed=1
  fi
}

expect ""                               "--help --version convert detect dict formats print type"
expect "con"                            "convert"
expect "convert --from un"              "unicode"
expect "convert --to ut"                "utf8-escaped"
expect "convert --from "                "$all_formats"
expect "convert --from rtf --to = ht"   "html"
expect "convert --ato"                  "--atomic-chillu"
expect "convert -o out.rtf --r"         "--rehyphenate --remove-hyphens"
expect "type --layout pan"              "panchami panchari"
expect "type --layout "                 "english gist inscript panchami panchari typewriter varityper"
expect "type --hyphenation o"           "off on"
expect "type --r"                       "--raw --rtf"
expect "formats --"                     "--help"

[ "$failed" = 0 ] && echo "passed: the bash completion completes commands, options, formats and layouts"
exit "$failed"

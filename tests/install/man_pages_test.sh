#!/usr/bin/env bash
# Both manual pages render with man without a warning of groff, and say what
# --help says: every option that the programs' help lists is in the page.
# Usage: man_pages_test.sh STAGE_PREFIX
set -uo pipefail
prefix="$1"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# options: the option names of a help text, one a line.
options() { sed -nE 's/^ {2,8}(-[A-Za-z0-9-]+)(, (--[A-Za-z0-9-]+))?.*/\1\n\3/p' | sed '/^$/d'; }

# check PROGRAM HELP_ARGS...: the page of PROGRAM renders cleanly and names
# every option of each help.
check() {
  local program="$1" page="$prefix/share/man/man1/$1.1.gz" text errors
  errors="$(mktemp)"
  text="$(MANWIDTH=200 man --warnings -E UTF-8 -l "$page" 2>"$errors")" || fail "man -l $page failed"
  [ -s "$errors" ] && fail "$program.1 has warnings: $(cat "$errors")"
  rm -f "$errors"
  grep -q "^NAME" <<<"$text" || fail "$program.1 renders no NAME section"
  shift
  local args option
  for args in "$@"; do
    # shellcheck disable=SC2086
    while IFS= read -r option; do
      grep -qF -- "$option" <<<"$text" || fail "$program.1 does not mention $option of \"$program $args\""
    done < <("$prefix/bin/$program" $args | options)
  done
}

commands="$("$prefix/bin/pexira-cli" --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p')"
[ -n "$commands" ] || fail "pexira-cli --help lists no commands"
help_args=(--help)
for command in $commands; do help_args+=("$command --help"); done
check pexira-cli "${help_args[@]}"
check pexira --help

[ "$failed" = 0 ] && echo "passed: both manual pages render cleanly and name every option"
exit "$failed"

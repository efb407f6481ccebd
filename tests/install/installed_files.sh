# What an installation holds, for the install and package tests (sourced).
# The folders, under the prefix, that installed files may be in, and the
# files that must be there; APP_ID must be set.

installed_file_allowed() {
  case "$1" in
    bin/pexira | bin/pexira-cli | libexec/pexira/pexira-cli-print) return 0 ;;
    share/pexira/* | share/fonts/truetype/pexira/* | share/applications/* | share/metainfo/* | share/icons/hicolor/*/apps/* | \
      share/man/man1/* | share/bash-completion/completions/* | share/doc/pexira/*) return 0 ;;
  esac
  return 1
}

installed_files_required() {
  printf '%s\n' \
    bin/pexira \
    bin/pexira-cli \
    libexec/pexira/pexira-cli-print \
    share/fonts/truetype/pexira/ML-Pexira.ttc \
    share/pexira/ML-Pexira-OFL.txt \
    "share/applications/$APP_ID.desktop" \
    "share/metainfo/$APP_ID.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$APP_ID.svg" \
    "share/icons/hicolor/48x48/apps/$APP_ID.png" \
    "share/icons/hicolor/128x128/apps/$APP_ID.png" \
    "share/icons/hicolor/256x256/apps/$APP_ID.png" \
    share/man/man1/pexira.1.gz \
    share/man/man1/pexira-cli.1.gz \
    share/bash-completion/completions/pexira-cli \
    share/doc/pexira/copyright \
    share/doc/pexira/changelog.gz
}

# check_installed_files LIST: LIST holds the installed files, one a line,
# relative to the prefix. Says what is wrong and fails, or passes silently.
check_installed_files() {
  local list="$1" bad=0 f
  while IFS= read -r f; do
    installed_file_allowed "$f" || { echo "FAILED: $f is outside the expected folders"; bad=1; }
  done <"$list"
  while IFS= read -r f; do
    grep -qxF "$f" "$list" || { echo "FAILED: $f is missing"; bad=1; }
  done < <(installed_files_required)
  return "$bad"
}

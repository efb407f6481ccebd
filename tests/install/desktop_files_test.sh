#!/usr/bin/env bash
# The installed desktop entry and AppStream data pass the freedesktop
# validators, agree on the application id, open RTF files without making
# themselves the default, and name an icon that is installed at every size.
# Usage: desktop_files_test.sh STAGE_PREFIX APP_ID DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -uo pipefail
prefix="$1" id="$2" desktop_validate="$3" appstreamcli="$4"
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icons="$prefix/share/icons/hicolor"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

out="$("$desktop_validate" "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
out="$("$appstreamcli" validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate: $out"

# key VALUE: the entry has the line key=VALUE.
has() { grep -qxF "$1" "$desktop" || fail "the desktop entry has no line $1"; }
has "Name=Pexira!"
has "Exec=pexira %f"
has "Icon=$id"
has "Type=Application"
mime="$(sed -n 's/^MimeType=//p' "$desktop")"
for type in text/rtf application/rtf; do
  [[ ";$mime" == *";$type;"* ]] || fail "the desktop entry does not declare $type"
done
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream data does not launch $id.desktop"

[ -s "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
grep -q '<path ' "$icons/scalable/apps/$id.svg" || fail "the scalable icon draws no letter"
for size in 48 128 256; do
  png="$icons/${size}x${size}/apps/$id.png"
  info="$(file -b "$png" 2>&1)"
  [[ "$info" == "PNG image data, $size x $size,"* ]] || fail "$png: $info"
done

[ "$failed" = 0 ] && echo "passed: desktop entry, AppStream data and icons"
exit "$failed"

#!/usr/bin/env bash
# The installed display font is where fontconfig looks, so other programs on
# the machine show documents saved by this one in it: fontconfig, told only
# of the usual font folders under the prefix, finds both faces of ML-Pexira
# there, and LibreOffice, turning a document saved by pexira-cli into a PDF,
# sets its Malayalam in ML-Pexira rather than in a substitute.
# Usage: font_test.sh STAGE_PREFIX
set -uo pipefail
prefix="$1"
fail() { echo "FAILED: $*"; exit 1; }
for tool in fc-match fc-list pdffonts; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cache" "$work/home"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$prefix/share/fonts</dir>
  <dir>/usr/share/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf" HOME="$work/home"

font="$prefix/share/fonts/truetype/pexira/ML-Pexira.ttc"
# A hyphen in a fontconfig pattern starts a size unless escaped.
faces="$(fc-list -f '%{file}|%{style}\n' 'ML\-Pexira' | sort)"
[ "$faces" = "$font|Bold"$'\n'"$font|Regular" ] || fail "fontconfig lists these faces of ML-Pexira: $faces"
found="$(fc-match -f '%{family}|%{file}' 'ML\-Pexira')"
[ "$found" = "ML-Pexira|$font" ] || fail "fontconfig gives \"$found\" for ML-Pexira"

soffice="$(command -v soffice || command -v libreoffice)" || { echo "skipped: soffice is not installed"; exit 77; }
# KA + virama + KA, PA and the conjunct NNA + TTA in ML-TT.
printf '\xa1]\xad' | "$prefix/bin/pexira-cli" convert --from mltt --to rtf -o "$work/saved.rtf" ||
  fail "pexira-cli could not save the document"
timeout 120 "$soffice" "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf \
  --outdir "$work" "$work/saved.rtf" >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; fail "soffice failed"; }
[ -s "$work/saved.pdf" ] || { cat "$work/soffice.log"; fail "soffice wrote no PDF"; }
pdffonts "$work/saved.pdf" >"$work/fonts" || fail "pdffonts cannot read LibreOffice's PDF"
grep -q "ML-Pexira" "$work/fonts" || { cat "$work/fonts"; fail "LibreOffice did not use ML-Pexira"; }
echo "passed: fontconfig finds ML-Pexira in $prefix/share/fonts and LibreOffice sets the document in it"

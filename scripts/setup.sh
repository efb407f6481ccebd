#!/usr/bin/env bash
# Installs the distribution packages the build, the tests and the program need.
# A no-op when everything is there. Needs root or sudo when something is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libgl-dev libx11-dev libxcb1-dev
  # tests, benchmarks, fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # display font build
  python3 python3-fonttools libharfbuzz-bin fonts-smc-rachana fonts-smc-meera
  # the Malayalam word list the Unicode round-trip test reads
  hunspell-ml
  # end-to-end runs and a second reader of our RTF files
  xvfb xauth xdotool xclip libreoffice-writer-nogui
  # install and package: icon, man pages, the desktop files' validators, the .deb
  librsvg2-bin help2man groff-base man-db desktop-file-utils appstream dpkg-dev file lintian
  # printing read back from the PDFs it makes
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

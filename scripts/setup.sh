#!/usr/bin/env bash
# Installs the Debian packages the project needs; the one place that lists them.
set -euo pipefail
# clang and its runtime libraries build the fuzz targets (libFuzzer); xvfb, xauth and
# poppler-utils serve screenshots in a real X server and looking at printed PDFs; x11-utils
# (xwininfo) and python3 let scripts/screenshot.sh find the window and write its PNG.
PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation
  breeze-icon-theme clang libclang-rt-dev xvfb xauth poppler-utils x11-utils python3)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "All ${#PACKAGES[@]} packages are installed."
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  echo "Installing ${#missing[@]} missing packages with apt-get (the first time this downloads"
  echo "several hundred MB and takes some minutes): ${missing[*]}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
  echo "Packages installed."
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing;
# the packages named as arguments (clang for `make test-clang`) as well.
set -euo pipefail
# cairo and the DejaVu fonts draw the PDF printouts; poppler-utils reads them
# back in the tests, and python3's csv module the CSV files; bindfs mounts
# one folder twice for the test of two seats sharing a data disk.
packages=(cmake g++ make pkg-config libgtest-dev libncurses-dev libcairo2-dev fonts-dejavu-core
          poppler-utils python3 tmux bindfs "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

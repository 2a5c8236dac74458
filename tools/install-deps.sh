#!/usr/bin/env bash
# Installs the Debian packages Kugelfix needs, when missing: as root directly,
# otherwise through sudo.
#   install-deps.sh program   what building and running the program needs
#   install-deps.sh           that and everything the tests and benchmarks need
set -euo pipefail
packages=(cmake g++ make libcups2-dev nlohmann-json3-dev)
if [ "${1:-all}" != program ]; then
  packages+=(pkg-config libgtest-dev libbenchmark-dev libvterm-dev cups cups-client tmux jq clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/bin/sh
# Installs the Debian packages the build, the tests and the benchmarks use, when any is missing.
set -eu
packages="cmake make g++ pkg-config qt6-base-dev libxcb1-dev libglib2.0-dev libgtest-dev libbenchmark-dev
  xvfb openbox xdotool x11-utils python3 python3-xlib"
# "fuzz": the compiler and runtime of the fuzz targets instead.
[ "${1:-}" = fuzz ] && packages="cmake make clang libclang-rt-14-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing

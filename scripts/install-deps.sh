#!/bin/sh
# Installs the Debian packages a task needs, when any is missing:
#   run   building and running the programs (make run)
#   deb   that, and building the Debian package (make deb)
#   test  that, and the tools of the tests and benchmarks (make test, the default)
#   fuzz  the compiler and runtime of the fuzz targets instead (make fuzz)
set -eu
run="cmake make g++ pkg-config qt6-base-dev libxcb1-dev libglib2.0-dev"
deb="$run dpkg-dev file"
test="$deb libgtest-dev libbenchmark-dev xvfb openbox xdotool x11-utils python3 python3-xlib
  desktop-file-utils appstream lintian"
case "${1:-test}" in
  run) packages=$run ;;
  deb) packages=$deb ;;
  test) packages=$test ;;
  fuzz) packages="cmake make clang libclang-rt-14-dev" ;;
  *) echo "usage: $0 [run|deb|test|fuzz]" >&2; exit 2 ;;
esac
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

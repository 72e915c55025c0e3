#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a task needs, when any is missing:
#   run       building and running the programs (make run)
#   deb       that, and building the Debian package (make deb)
#   test      that, and the tools of the tests and benchmarks (make test, the default)
#   desktops  that, the window managers of the other common desktops, and their Wayland
#             compositors with XWayland (make test-desktops; kwin alone brings well over a hundred
#             packages, xfwm4 and the compositors need a session bus; foot is the native window
#             there, xhost lets root's clients onto sway's XWayland)
#   fuzz      the compiler and runtime of the fuzz targets instead (make fuzz)
#   release-root  what makes and enters a root of another Debian release (make test-debian13)
set -eu
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
package_lists() {
  apt-cache show cmake >/dev/null 2>&1 || $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
}
# The layer-shell binding for Qt 6 and Qt's Wayland platform, for the native Wayland launcher, where
# the release has them (Debian 13 and newer; Debian 12's binding is for Qt 5). With them come the
# compositors with layer-shell to test on: sway with a VNC server of it for a pointer and its
# screenshot tool, and KWin with its fake-input protocol's description and a D-Bus caller.
layer_shell="" layer_shell_tools=""
package_lists
case "$(apt-cache policy liblayershellqtinterface-dev 2>/dev/null | sed -n 's/^ *Candidate: \([0-9]*\).*/\1/p')" in
  ''|[0-5]) ;;
  *) layer_shell="liblayershellqtinterface-dev libwayland-dev qt6-wayland" layer_shell_tools="sway wayvnc grim kwin-wayland plasma-wayland-protocols libglib2.0-bin" ;;
esac
# qt6-tools-dev and qt6-l10n-tools build the translations (lupdate, lrelease).
run="cmake make g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev libxcb-xinput-dev libglib2.0-dev
  $layer_shell"
deb="$run dpkg-dev file"
test="$deb libgtest-dev libbenchmark-dev xvfb openbox metacity xdotool x11-utils python3 python3-xlib
  dbus-daemon at-spi2-core python3-pyatspi python3-gi
  desktop-file-utils appstream lintian fonts-dejavu-core xcompmgr man-db qt6-translations-l10n"
desktops="$test kwin-x11 xfwm4 icewm fluxbox dbus-daemon xwayland mutter kwin-wayland sway weston foot
  x11-xserver-utils $layer_shell_tools"
# The sanitizer and fuzzer runtime of the release's default clang (14 in Debian 12, 19 in 13),
# whose package carries the version in its name.
clang_runtime() {
  version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -1)
  echo "libclang-rt-${version:-14}-dev"
}
case "${1:-test}" in
  run) packages=$run ;;
  deb) packages=$deb ;;
  test) packages=$test ;;
  desktops) packages=$desktops ;;
  fuzz) packages="cmake make clang $(clang_runtime)" ;;
  release-root) packages="debootstrap zstd util-linux iproute2" ;;
  *) echo "usage: $0 [run|deb|test|desktops|fuzz|release-root]" >&2; exit 2 ;;
esac
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# Another apt run may hold the locks for a while: wait for it rather than fail. The install waits
# by itself; the update does not wait for the package lists' lock, so it is tried again.
lock="-o DPkg::Lock::Timeout=600"
tries=0
# shellcheck disable=SC2086
until $SUDO apt-get $lock update -qq; do
  tries=$((tries + 1))
  [ "$tries" -lt 30 ] || exit 1
  sleep 10
done
# shellcheck disable=SC2086
$SUDO apt-get $lock install -y -qq --no-install-recommends $missing

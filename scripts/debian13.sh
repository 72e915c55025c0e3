#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test run again on Debian 13 ("trixie", Qt 6.8), in a root made with debootstrap:
# the tests with warnings as errors, the layer-shell launcher required, and the sanitizers; the
# other desktops' window managers and compositors; a short fuzzing run; and the package built,
# installed and started.
#
# The prepared root (the release with every package the tests use) is kept as an archive in
# QUORVANTA_CACHE, keyed by the package lists: while they are unchanged, a run unpacks it in
# seconds instead of downloading it again. Each run starts from the archive, so nothing a run
# installs is left for the next. The tests run without network, in their own namespaces: their X
# servers cannot meet the host's, and every mount goes when the run ends.
set -eu
cd "$(dirname "$0")/.."
source=$(pwd)
cache=${QUORVANTA_CACHE:-/var/cache/quorvanta}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
suite=trixie
# Build folders of their own inside the tree, so the host's builds are never touched.
build=build-debian13

[ "$(id -u)" -eq 0 ] || { echo "$0: a root is made and entered only as the superuser" >&2; exit 2; }
sh scripts/install-deps.sh release-root

key=$( (echo "$suite"; cat scripts/install-deps.sh) | sha256sum | cut -c1-16)
archive="$cache/$suite-$key.tar.zst"
root="$cache/$suite-root"

# The folders a root needs from the running system; in a mount namespace of its own they go
# away with it, however the run ends.
enter() {
  network=$1
  shift
  unshare --mount --propagation private $network --fork sh -eu -c '
    root=$1 source=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount -t tmpfs tmpfs "$root/run"
    mount -t tmpfs tmpfs "$root/tmp"
    mkdir -p "$root/src"
    mount --bind "$source" "$root/src"
    command -v ip >/dev/null && ip link set lo up 2>/dev/null || true
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
      TERM=dumb "$@"' enter "$root" "$source" "$@"
}

if [ ! -f "$archive" ]; then
  echo "Preparing a $suite root (once per change of the package lists)"
  rm -rf "$root"
  mkdir -p "$cache"
  debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$cache/$suite-debootstrap.log" 2>&1 ||
    { tail -20 "$cache/$suite-debootstrap.log"; exit 1; }
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  enter "" sh -c 'sh /src/scripts/install-deps.sh desktops && sh /src/scripts/install-deps.sh fuzz && apt-get clean' \
    >"$cache/$suite-packages.log" 2>&1 || { tail -20 "$cache/$suite-packages.log"; exit 1; }
  rm -f "$cache/$suite"-*.tar.zst
  tar -C "$root" --one-file-system -cf - . | zstd -q -T0 -o "$archive.part"
  mv "$archive.part" "$archive"
else
  rm -rf "$root"
  mkdir -p "$root"
  zstd -q -d -c "$archive" | tar -C "$root" -xf -
fi

# shellcheck disable=SC2016
# The root's font cache is made first: fontconfig makes it at the first program that wants fonts,
# and programs starting together then wait for each other past the tests' waits.
enter --net sh -eu -c '
  cd /src
  fc-cache
  make --no-print-directory test BUILD='"$build"' SANITIZE_BUILD='"$build"'-asan \
    CMAKE_FLAGS="-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQUORVANTA_LAYER_SHELL=ON"
  make --no-print-directory test-desktops BUILD='"$build"'
  make --no-print-directory fuzz FUZZ_BUILD='"$build"'-fuzz FUZZ_SECONDS=5
  make --no-print-directory deb BUILD='"$build"'
  dpkg -i '"$build"'/package/quorvanta_*.deb >/dev/null
  sh tests/e2e/run_e2e.sh '"$build"' tests/e2e/installed_package_test.py
  echo "Debian 13: all passed"'

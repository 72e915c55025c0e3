#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the programs from a build tree into a fresh portable program folder and runs one
# end-to-end test file against it on its own X server; tests of the installed layout install
# from the build tree themselves. Usage: run_e2e.sh BUILD_DIR TEST_FILE
set -eu
build=$1
test_file=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/program" --component portable >/dev/null
export QUORVANTA_INSTALLED="$work/program"
export QUORVANTA_BUILD="$(cd "$build" && pwd)"
# The programs' own words, whatever the language of the session running the tests.
export LANGUAGE=en
cd "$(dirname "$test_file")"
# The system Python: the X library comes from Debian's package.
exec /usr/bin/python3 "$(basename "$test_file")"

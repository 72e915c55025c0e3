#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one profile-store reference case: copies its files into a fresh folder, runs the script
# there with profile_script and compares the output with expected.txt byte for byte.
set -eu
driver=$1
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$case_dir"/*; do
  case "$(basename "$f")" in script.txt|expected.txt) ;; *) cp "$f" "$work/" ;; esac
done
chmod -R u+w "$work"
(cd "$work" && "$driver" "$case_dir/script.txt") > "$work/.actual"
if ! cmp -s "$work/.actual" "$case_dir/expected.txt"; then
  diff "$case_dir/expected.txt" "$work/.actual" || true
  exit 1
fi

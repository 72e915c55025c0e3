#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: skin_mime_type_test.sh MIME_PACKAGE. The package is installed with the system's own into
# a database of its own, and the types GIO gives a skin and a text file are checked.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/mime/packages"
cp /usr/share/mime/packages/*.xml "$work/share/mime/packages/"
cp "$1" "$work/share/mime/packages/quorvanta.xml"
update-mime-database "$work/share/mime" 2>/dev/null  # it notes the folder is not the usual one
printf '[Init Skin]\r\nlauncher_build=17\r\n' > "$work/made.qs"
printf '[Init Skin]\r\nlauncher_build=17\r\n' > "$work/unnamed"
printf 'SELECT ?x WHERE { ?x ?y ?z }\n' > "$work/query.txt"
type_of() { XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/none" gio info -a standard::content-type "$1" |
              sed -n 's/^ *standard::content-type: //p'; }
status=0
for case in "made.qs application/x-quorvanta-skin" "unnamed application/x-quorvanta-skin" "query.txt text/plain"; do
  set -- $case
  got=$(type_of "$work/$1")
  if [ "$got" != "$2" ]; then echo "$1: $got, not $2"; status=1; fi
done
exit $status

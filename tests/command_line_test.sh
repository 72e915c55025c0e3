#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: command_line_test.sh LAUNCHER EDITOR MANUAL_FOLDER. The programs' command lines as a
# user or a desktop's settings use them, without a display, and their manual pages as man reads them.
set -u
launcher=$1 editor=$2 manuals=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
# Runs a program with no display at all, in $language (English unless set); its status, output and error output land in $work.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="${language:-en}" timeout 20 "$@" >"$work/out" 2>"$work/err"
  echo $? >"$work/status"
}
expect() {  # STATUS FILE TEXT: the last run ended with STATUS and FILE holds TEXT
  [ "$(cat "$work/status")" = "$1" ] || fail "$what: status $(cat "$work/status"), not $1; said: $(cat "$work/err")"
  grep -qF -- "$3" "$work/$2" || fail "$what: no '$3' in its $2: $(cat "$work/$2")"
}
for case in "$launcher quorvanta --show" "$editor quorvanta-editor [file]"; do
  set -- $case
  program=$1 name=$2 special=$3
  what="$name --help"; run "$program" --help; expect 0 out "Usage:"; expect 0 out "$special"; expect 0 out "--version"
  what="$name --version"; run "$program" --version; expect 0 out "$name 2.0"
  what="$name --bogus"; run "$program" --bogus; expect 1 err "Unknown option 'bogus'"; expect 1 err "$name --help"
  # Without a display: a line that says so, where Qt would abort.
  what="$name without a display"; run "$program"; expect 1 err "DISPLAY is not set"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: more than a line: $(cat "$work/err")"
  what="$name on a display that is not there"; run env DISPLAY=:97 "$program"; expect 1 err "cannot open the display :97"
done
what="an editor given two files"; run "$editor" a.qs b.qs; expect 1 err "unexpected argument 'b.qs'"
what="a file named like an option"; run "$editor" -odd.qs; expect 1 err "Unknown option 'odd.qs'"
what="a file named like an option, after --"; run "$editor" -- -odd.qs; expect 1 err "DISPLAY is not set"
what="Qt's own options"; run "$editor" -platform offscreen -style fusion --version; expect 0 out "quorvanta-editor 2.0"
what="a display named by -display"; run "$launcher" -display :96; expect 1 err "cannot open the display :96"
what="a platform list ending in ;"; run env QT_QPA_PLATFORM='xcb;' "$launcher"; expect 1 err "DISPLAY is not set"
# The desktop's language: LANGUAGE, or LANG where LANGUAGE is not set; English where listed first.
language=de
what="--help in German"; run "$launcher" --help; expect 0 out "Diese Hilfe anzeigen und beenden."
what="no display in German"; run "$launcher"; expect 1 err "keine Anzeige: DISPLAY ist nicht gesetzt"
language=en:fr
what="English listed before French"; run "$editor" --help; expect 0 out "Show this help and exit."
language=
what="French by LANG"; run env -u LANGUAGE LANG=fr_FR.UTF-8 "$editor" a.qs b.qs; expect 1 err "argument inattendu"
for page in quorvanta.1 quorvanta-editor.1; do
  said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manuals/$page" 2>&1 >/dev/null)
  [ -z "$said" ] || fail "man warns of $page: $said"
done
exit $status

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every catalogue in the folder given is complete, and each translation keeps what the programs
fill in or act on: its placeholders, its one mnemonic, the dots that say a dialog follows; and
the mnemonics of one menu, or of the preferences dialog, are different keys."""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[A-Z]+%|%[0-9]|\[\*\]")
EDITOR = "quorvanta::EditorWindow"
PREFERENCES = "quorvanta::PreferencesDialog"
# The captions shown together, whose keys must differ: each menu of the editor, its menu bar,
# and the preferences dialog.
GROUPS = [
    [(EDITOR, t) for t in ("&File", "&Edit", "&View", "&Skin", "&Help")],
    [(EDITOR, t) for t in ("&New", "&Open..", "Open &recent", "&Save", "Save &as..", "Import &pre-1.0 skin..",
                           "&Quit")],
    [(EDITOR, t) for t in ("&Undo", "&Redo", "&Delete hotspot", "Select &next hotspot", "Select &previous hotspot")],
    [(EDITOR, t) for t in ("Zoom &in", "Zoom &out", "&Actual size", "&Fit in window")],
    [(EDITOR, t) for t in ("&Import picture..", "&Clear hotspots")],
    [(EDITOR, t) for t in ("&About..", "&Help..")],
    [(PREFERENCES, t) for t in ("S&kin:", "&Lip:", "Slide-&out tolerance", "Slide-i&n tolerance",
                                "Slide o&ut (not recommended)", "Slide &in", "s&peed (pixels per step)",
                                "sliding di&rection (in corners)", "&Delay:", "&Add additional launcher",
                                "usin&g...", "&Save changes", "&Close", "&Help")],
]


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def key(text):
    """The letter a mnemonic marks, in lower case."""
    found = re.search(r"&([^&])", text.replace("&&", ""))
    return found.group(1).lower() if found else None


def ending(text):
    return "..." if text.endswith("...") else ".." if text.endswith("..") else ""


def problems(path):
    found = []
    translated = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text or "" if translation is not None else ""
            where = f"{name}: {source!r}"
            translated[(name, source)] = text
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished") or not text:
                found.append(f"{where} is not translated")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append(f"{where}: the placeholders differ in {text!r}")
            if mnemonics(source) != mnemonics(text):
                found.append(f"{where}: the mnemonic differs in {text!r}")
            if ending(source) != ending(text):
                found.append(f"{where}: the ending differs in {text!r}")
            if source.count("\n") != text.count("\n"):
                found.append(f"{where}: the lines differ in {text!r}")
    for group in GROUPS:
        keys = {}
        for caption in group:
            if caption not in translated:
                found.append(f"{caption} is not in the catalogue")
            elif key(translated[caption]) in keys:
                found.append(f"{translated[caption]!r} takes the key of {keys[key(translated[caption])]!r}")
            else:
                keys[key(translated[caption])] = translated[caption]
    return found


def main():
    catalogues = sorted(glob.glob(os.path.join(sys.argv[1], "quorvanta_*.ts")))
    if len(catalogues) < 2:
        print(f"no catalogues in {sys.argv[1]}")
        return 1
    failed = False
    for path in catalogues:
        for problem in problems(path):
            print(f"{os.path.basename(path)}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

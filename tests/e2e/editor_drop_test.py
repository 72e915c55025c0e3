# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Files dropped on the installed skin editor from another program, over X drag and drop as a file
manager drops them: a picture on the empty editor becomes the skin's picture, and a menu entry
dropped on a hotspot becomes its target, its name the hotspot's tip."""
import configparser
import os
import unittest

from editor_case import FACE, EditorCase
from x11_session import wait_for, write_bitmap
from xdnd import drop_files


def saved_sections(path):
    skin = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    with open(path) as f:
        skin.read_string(f.read())
    return skin


class EditorDropTest(EditorCase):
    def test_a_dropped_picture_and_a_menu_entry_dropped_on_a_hotspot(self):
        # Folders whose names must be percent-encoded in a URI: a space, and # which would end the path.
        pictures = os.path.join(self.base, "my pictures #1")
        entries = os.path.join(self.base, "menu entries #2")
        os.makedirs(pictures)
        os.makedirs(entries)
        write_bitmap(os.path.join(pictures, "dropped.bmp"), 140, 80, FACE)
        entry = os.path.join(entries, "tool.desktop")
        with open(entry, "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Some Tool\nExec=/bin/true\n")

        editor = self.start_editor()
        at = self.x.geometry(editor)
        self.assertTrue(drop_files(self.x, at["x"] + at["width"] // 2, at["y"] + at["height"] // 2,
                                   [os.path.join(pictures, "dropped.bmp")]), "the picture's drop")
        found = wait_for(lambda: self.x.find_colour(FACE), "the dropped picture in the editor")

        # A click makes a 20 x 20 hotspot from 8 pixels left of the point and 10 above: the entry is
        # dropped in its middle.
        click = (found[0] + 60, found[1] + 40)
        self.x.click(*click)
        self.assertTrue(drop_files(self.x, click[0] + 2, click[1], [entry]), "the menu entry's drop")

        self.x.activate(editor)
        self.x.key("ctrl+shift+s")
        made = os.path.join(self.skins, "dropped.qs")
        self.x.answer_file_dialog("Save as..", made)
        wait_for(lambda: os.path.exists(made), "the skin file")
        skin = saved_sections(made)
        self.assertEqual(skin["Init Skin"]["bmp_path"], "dropped.bmp")
        self.assertEqual((skin["Hotspot 1"]["hotspot_path"], skin["Hotspot 1"]["hotspot_tip"]), (entry, "Some Tool"))
        self.assertFalse(skin.has_section("Hotspot 2"), "a drop beside the hotspot makes another")


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The round trip between the two installed programs on a real X server: a skin made in the
editor with real input and file dialogs is shown by the launcher, and a click on each hotspot's
place starts its target."""
import os
import re
import shutil
import unittest

from editor_case import FACE, EditorCase
from program_case import instance_section
from skn import write_skn
from x11_session import wait_for, write_script

POINTS = [(30, 25), (70, 25), (110, 55)]  # where the hotspots are clicked, in picture pixels


class EditorRoundTripTest(EditorCase):
    def setUp(self):
        super().setUp()
        self.targets = []
        for n in range(3):
            path = os.path.join(self.base, f"target{n}.sh")
            write_script(path, f"touch '{self.base}/ran{n}'\n")
            self.targets.append(path)

    def start_launcher(self, skin):
        self.write_settings(instance_section(1, skin=skin, dock=0, x=500, y=500))
        self.run_program("quorvanta")
        launcher = self.x.wait_window(r"^Quorvanta 2\.0 \(" + re.escape(skin) + r"\)$")[0]
        wait_for(lambda: self.x.geometry(launcher)["x"] == 500, "the launcher at its place")
        return launcher

    def test_an_old_skin_imported_and_saved_as_launches_from_the_launcher(self):
        # Hotspots in editor-window pixels, as the old format stores them.
        spots = [(30, 30), (80, 30), (30, 60)]
        write_skn(os.path.join(self.base, "old.skn"), "made.bmp",
                  [(x, y, 20, 20, target) for (x, y), target in zip(spots, self.targets)])
        shutil.copy(os.path.join(self.skins, "made.bmp"), os.path.join(self.base, "made.bmp"))
        editor = self.start_editor()
        self.open_file_menu(editor)
        self.x.key("p")  # Import &pre-1.0 skin.., by its mnemonic
        self.x.answer_file_dialog("Import pre-1.0 skin..", os.path.join(self.base, "old.skn"))
        wait_for(lambda: self.x.find_colour(FACE), "the imported picture")
        self.open_file_menu(editor)
        self.x.key("a")  # Save &as.., by its mnemonic
        made = os.path.join(self.skins, "old.qs")
        self.x.answer_file_dialog("Save as..", made)
        wait_for(lambda: os.path.exists(made), "the skin file")

        self.start_launcher("old.qs")
        for n, (x, y) in enumerate(spots):
            # The frame rule: 8 pixels off the left and 10 off the top in the launcher.
            self.x.click(500 + x - 8 + 10, 500 + y - 10 + 10)
            wait_for(lambda: os.path.exists(os.path.join(self.base, f"ran{n}")), f"hotspot {n + 1}'s target")

    def test_closing_with_unsaved_changes_asks_and_saves_or_stays(self):
        editor = self.start_editor()
        self.import_picture()
        found = wait_for(lambda: self.x.find_colour(FACE), "the picture in the editor")
        self.x.click(found[0] + 30, found[1] + 30)  # a hotspot
        self.x.wait_window("^Untitled\\* \u2014 Quorvanta Skin Editor$")  # marked as changed
        question = "^Quorvanta Skin Editor$"
        # Cancel keeps the editor and its skin.
        self.x.close_window(editor)
        box = self.x.wait_window(question)[0]
        self.x.activate(box)
        self.x.key("Escape")
        wait_for(lambda: not self.x.visible_windows(question), "the question to close")
        self.assertIsNone(self.processes[0].poll())
        self.assertTrue(self.x.find_colour(FACE))
        # Save (the default button) asks where, writes the skin, and the editor closes.
        self.x.close_window(editor)
        box = self.x.wait_window(question)[0]
        self.x.activate(box)
        self.x.key("Return")
        made = os.path.join(self.skins, "kept.qs")
        self.x.answer_file_dialog("Save as..", made)
        self.assertEqual(self.processes[0].wait(10), 0)
        with open(made) as f:
            self.assertIn("[Hotspot 1]", f.read())

    def test_a_hotspot_shaped_with_the_mouse_and_the_keys_lands_where_it_was_shown(self):
        self.start_editor()
        self.import_picture()
        found = wait_for(lambda: self.x.find_colour(FACE), "the picture in the editor")
        origin = (found[0] - 1, found[1] - 1)  # the picture's first pixel, inside its magenta frame

        def at(x, y):
            return origin[0] + x, origin[1] + y

        self.x.drag(at(20, 10), at(40, 30), at(59, 49))  # drawn: picture pixels 20..59 by 10..49
        self.x.drag(at(40, 30), at(45, 32), at(50, 35))  # moved by its middle: 30..69 by 15..54
        self.x.drag(at(69, 54), at(80, 56), at(89, 59))  # its bottom-right corner: 60 x 45
        self.x.key("Right", "shift+Down", "ctrl+Left")  # a pixel right, a pixel taller, ten left
        self.x.key("ctrl+shift+s")
        made = os.path.join(self.skins, "shaped.qs")
        self.x.answer_file_dialog("Save as..", made)
        wait_for(lambda: os.path.exists(made), "the skin file")
        with open(made) as f:
            text = f.read()
        # In the file, 8 pixels right of and 10 below the picture's own: where the launcher puts it.
        spot = text[text.index("[Hotspot 1]"):]
        for key, value in (("left", 21 + 8), ("top", 15 + 10), ("width", 60), ("height", 46)):
            self.assertIn(f"hotspot_{key}={value}\n", spot)
        self.assertNotIn("[Hotspot 2]", text)

    def test_a_skin_made_in_the_editor_launches_from_the_launcher(self):
        self.start_editor()
        # The picture lies in another folder: saved beside the skin, it comes along.
        self.import_picture(os.path.join(self.base, "pictures"))
        # The picture's first pixel inside its magenta frame is at (1, 1).
        found = wait_for(lambda: self.x.find_colour(FACE), "the picture in the editor")
        origin = (found[0] - 1, found[1] - 1)
        canvas = (origin[0] - 8, origin[1] - 10)  # the picture control stands at (6, 8) with a 2-pixel border

        panel_top = 84 + 34  # picture height + 4, then 510 twips
        path_field = (canvas[0] + 8 + 8 + 40, canvas[1] + panel_top + 32 + 9)
        for (px, py), target in zip(POINTS, self.targets):
            self.x.click(origin[0] + px, origin[1] + py)  # creates a hotspot, 8 pixels left of and 10 above
            centre = (origin[0] + px + 1, origin[1] + py)
            self.x.click(*centre)  # makes it the one the panel edits
            self.x.click(*centre, button="3")
            wait_for(lambda: self.x.popup_menus(self.processes[0].pid), "the hotspot's menu")
            self.x.key("Down", "Return")  # Launch file..
            self.x.window_under(path_field[0], path_field[1] - 30)  # down over the background: the panel wakes
            self.x.window_under(*path_field)
            self.x.run("xdotool", "click", "1")
            self.x.key("ctrl+a")
            self.x.run("xdotool", "type", "--delay", "5", target)

        self.x.click(canvas[0] + 12, canvas[1] - 10)  # the File menu
        wait_for(lambda: self.x.popup_menus(self.processes[0].pid), "the File menu")
        self.x.key("a")  # Save &as.., by its mnemonic
        made = os.path.join(self.skins, "made.qs")
        self.x.answer_file_dialog("Save as..", made)
        wait_for(lambda: os.path.exists(made), "the skin file")
        with open(made) as f:
            text = f.read()
        self.assertIn("bmp_path=made.bmp\n", text)
        self.assertIn("bmp_width=144\n", text)
        for n, target in enumerate(self.targets, 1):
            self.assertIn(f"[Hotspot {n}]", text)
            self.assertIn(f"hotspot_path={target}\n", text)
        self.assertNotIn("[Hotspot 4]", text)

        launcher = self.start_launcher("made.qs")
        self.assertEqual((self.x.geometry(launcher)["width"], self.x.geometry(launcher)["height"]), (140, 80))
        for n, (px, py) in enumerate(POINTS):
            self.x.click(500 + px + 1, 500 + py)  # where the hotspot was drawn on the picture
            wait_for(lambda: os.path.exists(os.path.join(self.base, f"ran{n}")), f"hotspot {n + 1}'s target")


if __name__ == "__main__":
    unittest.main(verbosity=2)

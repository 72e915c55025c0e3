# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher's control panel on a real X server: the preferences dialog saving and
rebuilding the window, and adding an instance. (Docking and always-on-top switched from the popup
menu, and the stacking and keyboard of its dialogs, are checked under every window manager by
launcher_desktop_test.)"""
import os
import re
import unittest

from program_case import ProgramCase, instance_section, write_skin
from x11_session import wait_for, write_bitmap


class LauncherPanelTest(ProgramCase):
    def setUp(self):
        super().setUp()
        write_bitmap(os.path.join(self.skins, "other.bmp"), 120, 50, (200, 120, 40))
        write_skin(os.path.join(self.skins, "other.qs"), "other.bmp", 120, 50)

    def start(self, dock, x=634):
        self.write_settings(instance_section(1, dock=dock, x=x))
        self.x.window_under(x + 32, 200 + 215)  # on the window's face, so a docked window stays out
        self.process = self.run_program()
        return self.x.wait_window(r"^Quorvanta 2\.0 \(sample\.qs\)$")[0]

    def open_menu(self):
        self.x.run("xdotool", "click", "3")
        return wait_for(lambda: self.x.popup_menus(self.process.pid), "the popup menu")

    def open_preferences(self):
        self.open_menu()
        self.x.key("Down", "Down", "Right", "Return")  # Setup.. > Preferences..
        return self.x.wait_window("^Quorvanta Preferences$")[0]

    def click_in(self, dialog, x, y):
        """Clicks the preferences dialog at a place of its design."""
        self.x.click(*self.x.design_point(dialog, x, y))

    def test_saved_preferences_rebuild_the_window_at_once(self):
        window = self.start(dock=0)
        dialog = self.open_preferences()
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", self.x.net_wm_state(dialog))
        self.click_in(dialog, 88 + 50, 16 + 9)  # the skin box
        self.x.key("ctrl+a")
        self.x.run("xdotool", "type", "other.qs")
        self.click_in(dialog, 88 + 12, 56 + 9)  # the lip box
        self.x.key("ctrl+a")
        self.x.run("xdotool", "type", "9")
        self.click_in(dialog, 272 + 40, 8 + 12)  # Save changes
        rebuilt = self.x.wait_window(r"^Quorvanta 2\.0 \(other\.qs\)$")[0]
        self.assertNotEqual(rebuilt, window)
        self.assertIn("_NET_WM_WINDOW_TYPE_DOCK", self.x.window_type(rebuilt))  # left where it is put, as the first
        geometry = self.x.geometry(rebuilt)
        self.assertEqual((geometry["width"], geometry["height"]), (120, 50))
        self.assertEqual(self.x.visible_windows(r"^Quorvanta 2\.0 \(sample\.qs\)$"), [])
        text = self.stored()
        self.assertIn("skin_path=other.qs\r\n", text)
        self.assertIn("skin_lip=9\r\n", text)
        self.assertIn("launcher_total_skins=1\r\n", text)
        self.assertIn("launcher_current_instance=1\r\n", text)
        self.assertEqual(self.x.visible_windows("^Quorvanta Preferences$"), [dialog])  # it stays open
        wait_for(lambda: self.x.transient_for(dialog) == rebuilt, "the dialog to belong to the new window")

    def test_adding_an_instance_starts_its_window_and_writes_its_section(self):
        first = self.start(dock=0)
        dialog = self.open_preferences()
        self.click_in(dialog, 88 + 50, 328 + 9)  # the box of the new instance's skin
        self.x.run("xdotool", "type", "other.qs")
        self.click_in(dialog, 88 + 60, 296 + 12)  # Add additional launcher
        second = self.x.wait_window(r"^Quorvanta 2\.0 \(other\.qs\)$")[0]
        self.assertNotEqual(self.x.pid(second), self.process.pid)
        wait_for(lambda: self.x.visible_windows("^Quorvanta Preferences$") == [], "the dialog to hide")
        text = wait_for(lambda: (lambda t: t if "launcher_current_instance=1\r\n" in t else None)(self.stored()),
                        "the new instance to reset the counter")
        self.assertIn("launcher_total_skins=2\r\n", text)
        section = re.search(r"\[Skin 2\]\r\n(.*)", text, re.S).group(1)
        self.assertTrue(section.startswith("skin_path=other.qs\r\nskin_dock=0\r\n"), section)
        # Floating as the first one, the new launcher stands beside it, where it can be seen.
        at = self.x.geometry(first)
        wait_for(lambda: (self.x.geometry(second)["x"], self.x.geometry(second)["y"]) == (at["x"] + at["width"] + 8, at["y"]),
                 "the new launcher beside the first")
        self.assertIsNone(self.process.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)

"""The installed launcher's control panel on a real X server: the preferences dialog saving and
rebuilding the window, and adding an instance. (Docking and always-on-top switched from the popup
menu are checked under every window manager by launcher_desktop_test.)"""
import os
import re
import unittest

from program_case import ProgramCase, instance_section, write_skin
from x11_session import stays, wait_for, write_bitmap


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
        self.start(dock=0)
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
        self.assertTrue(section.startswith("skin_path=other.qs\r\nskin_dock=1\r\nskin_x=634\r\n"), section)
        self.assertIsNone(self.process.poll())

    def wait_message(self):
        return self.x.wait_window("^Quorvanta$")[0]

    def test_dialogs_belong_to_their_window_and_give_the_keyboard_back(self):
        window = self.start(dock=0, x=100)  # clear of the dialog in the middle of the screen
        dialog = self.open_preferences()
        self.assertEqual(self.x.transient_for(dialog), window)
        wait_for(lambda: self.x.is_above(dialog, window), "the dialog above the launcher")
        self.x.window_under(100 + 30, 200 + 215)  # the launcher comes on top again: its dialog with it
        stays(lambda: self.x.is_above(dialog, window), "the dialog above the launcher", seconds=0.5)

        # A refused save: its message is the dialog's, above it, and the keys go back to the dialog.
        self.click_in(dialog, 88 + 12, 56 + 9)  # the lip box
        self.x.key("ctrl+a", "BackSpace")
        self.click_in(dialog, 272 + 40, 8 + 12)  # Save changes
        box = self.wait_message()
        self.assertEqual(self.x.transient_for(box), dialog)
        self.assertIn("_NET_WM_STATE_MODAL", self.x.net_wm_state(box))
        self.assertTrue(self.x.is_above(box, dialog))
        self.x.confirm_message()
        wait_for(lambda: self.x.active_window() == dialog, "the keyboard back on the dialog")

        # The browse dialog blocks the preferences dialog only: the launcher's menu still opens.
        self.click_in(dialog, 192 + 12, 16 + 9)  # the skin's "..."
        browse = self.x.wait_window(r"^Open skin\.\.$")[0]
        self.assertEqual(self.x.transient_for(browse), dialog)
        self.x.window_under(100 + 32, 200 + 215)
        self.open_menu()
        self.x.key("Escape")
        wait_for(lambda: not self.x.popup_menus(self.process.pid), "the menu to close")
        self.x.activate(browse)
        self.x.key("Escape")
        wait_for(lambda: browse not in self.x.visible_windows(r"^Open skin\.\.$"), "the browse dialog to close")
        wait_for(lambda: self.x.active_window() == dialog, "the keyboard back on the dialog")

        # The about box is the launcher window's.
        self.x.window_under(100 + 32, 200 + 215)
        self.open_menu()
        self.x.key("Up", "Up", "Up", "Return")  # past Quit and Help.. to About..
        about = self.wait_message()
        self.assertEqual(self.x.transient_for(about), window)
        self.assertTrue(self.x.is_above(about, window))
        self.x.confirm_message()
        # The launcher window takes no keyboard; its menu opens again at once.
        self.open_menu()
        self.x.key("Escape")
        wait_for(lambda: not self.x.popup_menus(self.process.pid), "the menu to close")

    def test_a_covered_topmost_window_comes_back_on_top_as_the_pointer_moves_over_it(self):
        window = self.start(dock=0, x=100)  # 64 x 232 at (100, 200)
        cover = self.x.normal_window("Cover", 120, 150, 200, 200, above=True)  # topmost as well
        self.addCleanup(lambda: (self.x.x.create_resource_object("window", cover).destroy(), self.x.x.flush()))
        self.x.activate(cover)
        wait_for(lambda: self.x.is_above(cover, window), "the other window over the launcher")
        self.x.window_under(100 + 32, 200 + 215)  # the part of the launcher left uncovered
        wait_for(lambda: self.x.is_above(window, cover), "the launcher back on top")


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher among other windows, under the window manager QUORVANTA_WM names: no
task-bar or pager entry, its popup menu, tool tips and hand pointer, its place above or among
normal windows, docking and always-on-top switched while it runs, its dialogs stacked above
it and giving the keyboard back, and the keyboard it has when called out."""
import os
import unittest

from Xlib import X

from program_case import Hotspot, ProgramCase, instance_section, kept_above_under_kwin6, write_skin
from x11_session import stays, wait_for, write_bitmap

CAPTION = r"^Quorvanta 2\.0 \(desk\.qs\)$"
LEFT, TOP, WIN_W, WIN_H = 500, 300, 200, 100
OTHER = (600, 250, 400, 250)  # a normal window over the launcher's right half
COVERED = (LEFT + 150, TOP + 80)  # a point of the launcher under that window
OPEN = (LEFT + 50, TOP + 80)      # a point of the launcher beside it
HOTSPOT = (LEFT + 30, TOP + 30)   # the middle of the hotspot, which has a tip
# Managers that stack a dock in a layer above every always-on-top window: no such window covers it.
DOCKS_OVER_TOPMOST = {"icewm"}


class LauncherDesktopTest(ProgramCase):
    def setUp(self):
        super().setUp()
        write_bitmap(os.path.join(self.skins, "desk.bmp"), WIN_W, WIN_H, (90, 140, 60))
        write_skin(os.path.join(self.skins, "desk.qs"), "desk.bmp", WIN_W, WIN_H,
                   [Hotspot(10, 10, 40, 40, "/nowhere", tip="Hello")])

    def start(self, dock=0, on_top=1, x=LEFT, y=TOP, pointer=(100, 100)):
        self.write_settings(instance_section(1, skin="desk.qs", dock=dock, x=x, y=y, on_top=on_top))
        self.x.window_under(*pointer)
        self.process = self.run_program()
        window = self.x.wait_window(CAPTION)[0]
        wait_for(lambda: (lambda g: (g["x"], g["y"]) == (x, y))(self.x.geometry(window)), "the launcher in place")
        return window

    def other_window(self, above=False):
        window = self.x.normal_window("Other", *OTHER, above=above)
        self.addCleanup(lambda: (self.x.x.create_resource_object("window", window).destroy(), self.x.x.flush()))
        return window

    def choose(self, point, *keys):
        """Opens the popup menu at a point of the launcher's face and goes through it with keys."""
        self.x.window_under(*point)
        self.x.run("xdotool", "click", "3")
        wait_for(lambda: self.x.popup_menus(self.process.pid), "the popup menu")
        self.x.key(*keys)
        wait_for(lambda: not self.x.popup_menus(self.process.pid), "the popup menu to close")

    def toggle_always_on_top(self, stored):
        self.choose(OPEN, "Down", "Right", "Down", "Down", "Return")  # Docking.. > Always on top
        wait_for(lambda: f"skin_always_visible={stored}\r\n" in self.stored(), f"skin_always_visible={stored}")

    def on_top_at(self, point, window):
        # Managers differ in whether a dock gets a frame, and xdotool in which of the two it names.
        return self.x.window_under(*point) in (window, self.x.frame_of(window))

    def test_it_is_a_dock_off_the_task_bar_with_its_menu_tool_tips_and_hand(self):
        window = self.start()
        self.assertIn("_NET_WM_WINDOW_TYPE_DOCK", self.x.window_type(window))
        states = self.x.net_wm_state(window)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", states)
        self.assertIn("_NET_WM_STATE_SKIP_PAGER", states)
        geometry = self.x.geometry(window)
        self.assertEqual((geometry["width"], geometry["height"]), (WIN_W, WIN_H))

        self.x.window_under(HOTSPOT[0] - 3, HOTSPOT[1] - 3)
        self.x.window_under(*HOTSPOT)
        wait_for(lambda: self.x.cursor_hot_spot() == (18, 15), "the hand pointer")
        wait_for(lambda: self.x.tooltips(self.process.pid), "the tool tip")
        self.x.window_under(*OPEN)
        wait_for(lambda: self.x.cursor_hot_spot() != (18, 15), "the arrow pointer")

        self.x.run("xdotool", "click", "3")
        wait_for(lambda: self.x.popup_menus(self.process.pid), "the popup menu")
        self.x.key("Escape")
        wait_for(lambda: not self.x.popup_menus(self.process.pid), "the popup menu to close")

    @kept_above_under_kwin6
    def test_always_on_top_keeps_it_above_an_activated_window_and_switches_while_it_runs(self):
        window = self.start(on_top=1)
        other = self.other_window()
        self.x.activate(other)
        wait_for(lambda: self.on_top_at(COVERED, window), "the launcher above the activated window")

        self.toggle_always_on_top(0)
        self.x.activate(other)
        wait_for(lambda: not self.on_top_at(COVERED, window), "the activated window over the launcher")

        self.toggle_always_on_top(1)
        self.x.activate(other)
        wait_for(lambda: self.on_top_at(COVERED, window), "the launcher above the activated window again")
        stays(lambda: self.on_top_at(COVERED, window), "the launcher above", seconds=0.5)

    @kept_above_under_kwin6
    def test_without_always_on_top_a_normal_window_covers_it(self):
        window = self.start(on_top=0)
        self.assertTrue(self.on_top_at(COVERED, window))  # nothing over it yet
        other = self.other_window()
        self.x.activate(other)
        wait_for(lambda: not self.on_top_at(COVERED, window), "the activated window over the launcher")
        self.assertTrue(self.on_top_at(OPEN, window))  # guards only that it is still mapped there

    def test_docking_switches_off_and_on_while_it_runs(self):
        right = self.SCREEN[0] - WIN_W
        on_face = (right + 50, TOP + 80)
        window = self.start(dock=1, x=right, pointer=on_face)
        self.choose(on_face, "Down", "Right", "Down", "Return")  # Docking.. > Floating skin
        wait_for(lambda: "skin_dock=0\r\n" in self.stored(), "skin_dock=0")
        self.x.window_under(100, 100)  # far from the window: a docked one would hide now
        stays(lambda: self.x.geometry(window)["x"] == right, "the floating window where it stands")

        self.choose(on_face, "Down", "Right", "Return")  # Docking.. > Dockable skin
        wait_for(lambda: "skin_dock=1\r\n" in self.stored(), "skin_dock=1")
        self.x.window_under(100, 100)
        wait_for(lambda: self.x.geometry(window)["x"] == self.SCREEN[0] - 6, "the docked window hidden at its lip")

    def test_a_covered_topmost_window_comes_back_on_top_as_the_pointer_moves_over_it(self):
        window = self.start(on_top=1)
        cover = self.other_window(above=True)  # topmost as well
        self.x.activate(cover)
        if self.x.wm_name in DOCKS_OVER_TOPMOST:
            stays(lambda: self.x.is_above(window, cover), "the launcher above the activated topmost window")
        else:
            wait_for(lambda: self.x.is_above(cover, window), "the other window over the launcher")
        self.x.window_under(*OPEN)  # the part of the launcher left uncovered
        wait_for(lambda: self.x.is_above(window, cover), "the launcher back on top")

    def test_a_topmost_launcher_on_top_keeps_its_layer_as_the_pointer_moves_over_it(self):
        # It is raised at every motion of the pointer over it; where a raise means leaving the
        # topmost layer for a moment (fluxbox), that is only for a launcher something covers.
        window = self.start(on_top=1)
        wait_for(lambda: "_NET_WM_STATE_ABOVE" in self.x.net_wm_state(window), "the launcher topmost")
        state = self.x.x.intern_atom("_NET_WM_STATE")
        self.x.x.create_resource_object("window", window).change_attributes(event_mask=X.PropertyChangeMask)
        self.x.x.sync()
        while self.x.x.pending_events():
            self.x.x.next_event()
        for step in range(8):
            self.x.window_under(OPEN[0] + 10 * step, OPEN[1])

        def changes():
            self.x.x.sync()
            seen = 0
            while self.x.x.pending_events():
                event = self.x.x.next_event()
                seen += event.type == X.PropertyNotify and event.atom == state
            return seen
        stays(lambda: changes() == 0, "the launcher's state untouched")

    def test_a_docked_topmost_window_comes_out_over_a_topmost_window_that_covers_its_lip(self):
        right = self.SCREEN[0] - WIN_W
        self.write_settings(instance_section(1, skin="desk.qs", dock=1, x=right, y=TOP, on_top=1))
        self.x.window_under(100, 100)
        self.process = self.run_program()
        window = self.x.wait_window(CAPTION)[0]
        wait_for(lambda: self.x.geometry(window)["x"] == self.SCREEN[0] - 6, "the launcher hidden at its lip")
        cover = self.x.normal_window("Other", self.SCREEN[0] - 300, TOP - 50, 300, 200, above=True)
        self.addCleanup(lambda: (self.x.x.create_resource_object("window", cover).destroy(), self.x.x.flush()))
        self.x.activate(cover)
        if self.x.wm_name not in DOCKS_OVER_TOPMOST:
            wait_for(lambda: self.x.is_above(cover, window), "the other window over the lip")
        self.x.window_under(self.SCREEN[0] - 2, TOP + 50)  # on the lip, which the other window covers
        wait_for(lambda: self.x.geometry(window)["x"] == right, "the launcher out")
        wait_for(lambda: self.x.is_above(window, cover), "the launcher over the other window")

    def test_called_out_it_has_the_keyboard_for_its_menu_until_the_user_goes_on(self):
        other = self.other_window()
        window = self.start()
        self.x.activate(other)
        self.assertEqual(self.run_program("quorvanta", arguments=("--show",)).wait(10), 0)
        wait_for(lambda: self.x.focus_in(window), "the keyboard on the launcher called out")
        # It keeps it once it takes no more (a click would give it none): until the user goes on.
        stays(lambda: self.x.focus_in(window), "the keyboard on the launcher", seconds=2.5)
        for keys in ("Menu", "shift+F10"):
            self.x.key(keys)
            menus = wait_for(lambda: self.x.popup_menus(self.process.pid), f"the menu opened with {keys}")
            menu = self.x.geometry(menus[0])
            self.assertTrue(LEFT <= menu["x"] < LEFT + WIN_W and TOP <= menu["y"] < TOP + WIN_H,
                            f"the menu at {menu}, over the launcher rather than at the pointer")
            self.x.key("Escape")
            wait_for(lambda: not self.x.popup_menus(self.process.pid), "the menu to close")
        self.x.key("Menu")
        wait_for(lambda: self.x.popup_menus(self.process.pid), "the menu")
        self.x.key("Up", "Up", "Up", "Return")  # past Quit and Help.. to About..
        self.x.wait_window("^Quorvanta$")
        self.x.confirm_message()
        # Once the user has gone on to another window, the launcher takes the keyboard no more,
        # not even from a click that opens its menu.
        self.x.activate(other)
        self.choose(OPEN, "Escape")
        stays(lambda: self.x.focus_in(other), "the keyboard with the other window", seconds=0.5)

    def test_dialogs_belong_to_their_window_and_give_the_keyboard_back(self):
        x = 50  # clear of the dialogs in the middle of the screen
        face = (x + 150, TOP + 80)
        window = self.start(x=x)
        self.choose(face, "Down", "Down", "Right", "Return")  # Setup.. > Preferences..
        dialog = self.x.wait_window("^Quorvanta Preferences$")[0]
        self.assertEqual(self.x.transient_for(dialog), window)
        wait_for(lambda: self.x.is_above(dialog, window), "the dialog above the launcher")
        self.x.window_under(*face)  # the launcher comes on top again: its dialog with it
        stays(lambda: self.x.is_above(dialog, window), "the dialog above the launcher", seconds=0.5)

        # A refused save: its message is the dialog's, above it, and the keys go back to the dialog.
        self.x.click(*self.x.design_point(dialog, 88 + 12, 56 + 9))  # the lip box
        self.x.key("ctrl+a", "BackSpace")
        self.x.click(*self.x.design_point(dialog, 272 + 40, 8 + 12))  # Save changes
        box = self.x.wait_window("^Quorvanta$")[0]
        self.assertEqual(self.x.transient_for(box), dialog)
        self.assertIn("_NET_WM_STATE_MODAL", self.x.net_wm_state(box))
        self.assertTrue(self.x.is_above(box, dialog))
        self.x.confirm_message()
        wait_for(lambda: self.x.active_window() == dialog and self.x.focus_in(dialog),
                 "the keyboard back on the dialog")

        # The browse dialog blocks the preferences dialog only: the launcher's menu still opens.
        self.x.click(*self.x.design_point(dialog, 192 + 12, 16 + 9))  # the skin's "..."
        browse = self.x.wait_window(r"^Open skin\.\.$")[0]
        self.assertEqual(self.x.transient_for(browse), dialog)
        self.choose(face, "Escape")
        self.x.activate(browse)
        self.x.key("Escape")
        wait_for(lambda: browse not in self.x.visible_windows(r"^Open skin\.\.$"), "the browse dialog to close")
        wait_for(lambda: self.x.active_window() == dialog and self.x.focus_in(dialog),
                 "the keyboard back on the dialog")

        # The about box is the launcher window's.
        self.choose(face, "Up", "Up", "Up", "Return")  # past Quit and Help.. to About..
        about = self.x.wait_window("^Quorvanta$")[0]
        self.assertEqual(self.x.transient_for(about), window)
        self.assertTrue(self.x.is_above(about, window))
        self.x.confirm_message()
        # The launcher window takes no keyboard; its menu opens again at once.
        self.choose(face, "Escape")


if __name__ == "__main__":
    unittest.main(verbosity=2)

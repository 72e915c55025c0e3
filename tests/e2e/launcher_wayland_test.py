# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher through XWayland under the Wayland compositor QUORVANTA_WM names (a row of
wayland_session.COMPOSITORS): where X windows stand where they ask, a docked launcher hides at its
lip, comes out when the compositor's pointer reaches it and hides again when the pointer goes, onto
a native Wayland window where one can be shown; where the compositor places X windows itself, it
never becomes a tile or a lip in the middle of the screen, and says why it floats. Called out, it
has the keyboard where the compositor gives it to a window that asks."""
import os
import re
import unittest

from program_case import ProgramCase, instance_section, on_screen, write_skin
from x11_session import stays, wait_for, write_bitmap

SCREEN_W, SCREEN_H = ProgramCase.SCREEN
WIN_W, WIN_H = 200, 100
TOP = 350
SKIN = (40, 90, 160)
CAPTION = r"^Quorvanta 2\.0 \(test\.qs\)$"
SHOWN = (SCREEN_W - WIN_W, TOP, WIN_W, WIN_H)
HIDDEN = (SCREEN_W - 6, TOP, 6, WIN_H)  # the lip, 6 pixels as instance_section writes it
ON_LIP = (SCREEN_W - 4, TOP + 50)  # inside the skin's magenta frame, which is cut out
AWAY = (SCREEN_W // 2, SCREEN_H // 2)
FLOATS = ("Quorvanta floats here: this desktop places windows itself, so hiding at a screen edge needs a "
          "build of Quorvanta with layer-shell support.")


class LauncherWaylandTest(ProgramCase):
    def setUp(self):
        super().setUp()
        write_bitmap(os.path.join(self.skins, "wide.bmp"), WIN_W, WIN_H, SKIN)
        write_skin(os.path.join(self.skins, "test.qs"), "wide.bmp", WIN_W, WIN_H)
        self.write_settings(instance_section(1, skin="test.qs", x=SHOWN[0], y=TOP))

    def on_screen(self, window):
        """The part of the window on the screen: where X windows are cut to their monitor by their
        shape, the window itself stands whole beyond the edge."""
        x, y, w, h = self.x.rect(window)
        return on_screen((x, y), ProgramCase.SCREEN, (w, h))

    def shape_on_screen(self, window):
        """Whether nothing of the window's shape lies beyond the screen, where a neighbouring
        monitor would show it."""
        x, y, w, h = self.x.rect(window)
        for rx, ry, rw, rh in self.x.bounding_shape(window):
            # The shape counts only within the window.
            left, top = x + max(rx, 0), y + max(ry, 0)
            right, bottom = x + min(rx + rw, w), y + min(ry + rh, h)
            beyond = left < 0 or top < 0 or right > SCREEN_W or bottom > SCREEN_H
            if right > left and bottom > top and beyond:
                return False
        return True

    def notes(self):
        return [w for w in self.x.tooltips(self.process.pid) if self.x.name(w) == FLOATS]

    def test_a_docked_launcher_hides_comes_out_at_its_lip_and_hides_again_when_the_pointer_leaves(self):
        if not self.x.places_x_windows:
            self.skipTest(f"{self.x.wm_name} places X windows itself")
        if self.x.outer:
            self.x.native_window()  # where the pointer goes when it leaves: XWayland cannot see it there
        self.x.move_pointer(*AWAY)
        self.process = self.run_program()
        window = self.x.wait_window(CAPTION)[0]
        for _ in range(2):
            wait_for(lambda: self.on_screen(window) == HIDDEN, "the launcher hidden at its lip")
            self.assertTrue(self.shape_on_screen(window))
            if self.x.outer:  # the lip on the screen, over the native window
                wait_for(lambda: self.x.outer_pixel(*ON_LIP) == SKIN, "the lip on the screen")
            self.x.move_pointer(*ON_LIP)
            wait_for(lambda: self.on_screen(window) == SHOWN, "the launcher out")
            stays(lambda: self.on_screen(window) == SHOWN, "the launcher out while the pointer rests on it")
            self.x.move_pointer(*AWAY)
        wait_for(lambda: self.on_screen(window) == HIDDEN, "the launcher hidden again")
        self.assertEqual(self.notes(), [])

    def test_called_out_it_has_the_keyboard_and_its_menu_opens_from_there(self):
        self.process = self.run_program()
        window = self.x.wait_window(CAPTION)[0]
        takes_input = lambda: "accepts input or input focus: True" in self.x.run("xprop", "-id", str(window), "WM_HINTS")
        self.assertFalse(takes_input())
        self.assertEqual(self.run_program("quorvanta", arguments=("--show",)).wait(10), 0)
        if not self.x.activates_x_windows:
            # The compositor keeps the keyboard where it is: the launcher's loan of it ends unused,
            # so that a later click on it takes none either.
            wait_for(takes_input, "the launcher asking for the keyboard")
            wait_for(lambda: not takes_input(), "the launcher taking no keyboard again")
            return
        wait_for(lambda: self.x.focus_in(window), "the keyboard on the launcher called out")
        self.x.key("Menu")
        wait_for(lambda: self.x.popup_menus(self.process.pid), "the menu opened from the keyboard")
        self.x.key("Escape")
        wait_for(lambda: not self.x.popup_menus(self.process.pid), "the menu to close")

    def test_where_the_compositor_places_x_windows_a_docked_launcher_floats_whole_and_says_so_once(self):
        if self.x.places_x_windows:
            self.skipTest(f"{self.x.wm_name} places X windows where they ask")
        self.process = self.run_program()
        window = self.x.wait_window(CAPTION)[0]
        whole = lambda: self.x.rect(window)[2:] == (WIN_W, WIN_H)  # not a tile, not a lip
        wait_for(whole, "the launcher whole")
        wait_for(self.notes, "the note that docking needs layer-shell")
        self.assertNotIn("_NET_WM_WINDOW_TYPE_DOCK", self.x.window_type(window))  # sway tiles docks
        hints = self.x.run("xprop", "-id", str(window), "WM_NORMAL_HINTS")
        self.assertIn(f"minimum size: {WIN_W} by {WIN_H}", hints)  # fixed: sway floats it
        self.assertIn(f"maximum size: {WIN_W} by {WIN_H}", hints)
        place = self.x.rect(window)
        if self.x.pointer:
            self.x.move_pointer(SCREEN_W - 1, place[1] + WIN_H // 2)  # at the edge a docked one hid at
        stays(lambda: self.x.rect(window) == place, "the launcher whole where the compositor put it")
        wait_for(lambda: not self.notes(), "the note to close by itself")
        stays(lambda: not self.notes(), "no second note", seconds=0.5)
        self.assertTrue(re.match(CAPTION, self.x.name(window)))
        self.assertIsNone(self.process.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)

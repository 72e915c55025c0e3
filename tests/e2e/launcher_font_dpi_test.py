# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher under a font setting of more dots per inch (Xft.dpi, as desktops set it on
high-density screens): a floating launcher stands where it was saved with its size, a docked one
hides to a lip of the width it was given, and a hotspot answers the pointer on exactly its pixels;
only the text grows. What the launcher tells Qt to get there is not passed on to the programs it starts."""
import os
import unittest

from Xlib import Xatom

from program_case import Hotspot, ProgramCase, instance_section, write_skin
from x11_session import kill_programs_in, wait_for, write_bitmap, write_script

WIN_W, WIN_H = 200, 100
FLOATING = (300, 500)
DOCKED_TOP = 200
SPOT = Hotspot(40, 30, 50, 20, "/nowhere", tip="Spot")
HAND = (18, 15)  # the hand pointer's hot spot


class LauncherFontDpiTest(ProgramCase):
    def set_font_dpi(self, dpi):
        """What xrdb -merge would leave for Qt to read: the root window's resource database."""
        root = self.x.x.screen().root
        root.change_property(self.x.x.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8, f"Xft.dpi:\t{dpi}\n".encode())
        self.x.x.sync()
        self.addCleanup(lambda: (root.delete_property(self.x.x.intern_atom("RESOURCE_MANAGER")), self.x.x.sync()))

    def test_place_size_lip_and_hotspots_do_not_follow_the_font_setting(self):
        write_bitmap(os.path.join(self.skins, "dpi.bmp"), WIN_W, WIN_H, (70, 110, 160))
        write_skin(os.path.join(self.skins, "dpi.qs"), "dpi.bmp", WIN_W, WIN_H, [SPOT])
        screen_w = self.SCREEN[0]
        menu_heights = []
        for dpi in (96, 144, 192):
            with self.subTest(dpi=dpi):
                self.set_font_dpi(dpi)
                self.write_settings(instance_section(1, skin="dpi.qs", dock=0, x=FLOATING[0], y=FLOATING[1]),
                                    instance_section(2, skin="dpi.qs", dock=1, x=screen_w - WIN_W, y=DOCKED_TOP))
                self.x.window_under(100, 100)
                self.run_program()
                windows = self.x.wait_window(r"^Quorvanta 2\.0 \(dpi\.qs\)$", count=2)
                wait_for(lambda: sorted(map(self.x.rect, windows)) ==
                         [(FLOATING[0], FLOATING[1], WIN_W, WIN_H), (screen_w - 6, DOCKED_TOP, 6, WIN_H)],
                         f"at {dpi} dots per inch, the floating launcher in place and the docked one at its lip")
                # The hotspot's first pixels and the ones just before them, of the floating launcher.
                left, top = FLOATING[0] + SPOT.left, FLOATING[1] + SPOT.top
                self.x.window_under(left, top)
                wait_for(lambda: self.x.cursor_hot_spot() == HAND, f"at {dpi}: the hand on the hotspot's corner")
                self.x.window_under(left - 1, top + 5)
                wait_for(lambda: self.x.cursor_hot_spot() != HAND, f"at {dpi}: no hand left of the hotspot")
                self.x.window_under(left + 5, top - 1)
                wait_for(lambda: self.x.cursor_hot_spot() != HAND, f"at {dpi}: no hand above the hotspot")
                self.x.window_under(left + SPOT.width - 1, top + SPOT.height - 1)
                wait_for(lambda: self.x.cursor_hot_spot() == HAND, f"at {dpi}: the hand on the hotspot's far corner")
                self.x.window_under(left + SPOT.width, top + SPOT.height - 1)
                wait_for(lambda: self.x.cursor_hot_spot() != HAND, f"at {dpi}: no hand right of the hotspot")
                # The text does follow the font setting: the popup menu's, for one.
                pid = self.processes[-1].pid
                self.x.run("xdotool", "click", "3")
                menus = wait_for(lambda: self.x.popup_menus(pid), f"at {dpi}: the popup menu")
                menu_heights.append(self.x.rect(menus[0])[3])
                self.x.key("Escape")
                wait_for(lambda: not self.x.popup_menus(pid), f"at {dpi}: the popup menu closed")
                kill_programs_in(self.folder)
                wait_for(lambda: not self.x.visible_windows("^Quorvanta"), "the launchers closed")
        self.assertTrue(menu_heights[0] < menu_heights[1] < menu_heights[2], f"menus {menu_heights} high")

    def test_the_programs_it_starts_get_the_environment_it_was_given(self):
        said = os.path.join(self.base, "environment")
        script = os.path.join(self.base, "tell.sh")
        write_script(script, f'env > "{said}.part" && mv "{said}.part" "{said}"\n')
        write_bitmap(os.path.join(self.skins, "dpi.bmp"), WIN_W, WIN_H, (70, 110, 160))
        write_skin(os.path.join(self.skins, "dpi.qs"), "dpi.bmp", WIN_W, WIN_H, [SPOT._replace(path=script)])
        self.write_settings(instance_section(1, skin="dpi.qs", dock=0, x=FLOATING[0], y=FLOATING[1]))
        self.x.window_under(100, 100)
        self.run_program()
        window = self.x.wait_window(r"^Quorvanta 2\.0 \(dpi\.qs\)$")[0]
        wait_for(lambda: self.x.rect(window)[:2] == FLOATING, "the launcher in place")
        self.x.click(FLOATING[0] + SPOT.left + 5, FLOATING[1] + SPOT.top + 5)
        wait_for(lambda: os.path.exists(said), "the started program's environment")
        with open(said) as f:
            names = {line.split("=", 1)[0] for line in f if "=" in line}
        for name in ("QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORM"):
            self.assertEqual(name in names, name in self.x.env, name)


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher on a desktop of two monitors of different sizes, the primary one on the
right (one Xvfb screen split with RandR monitors): docking at the outer and at the shared edge,
a floating launcher dragged across, a place on no monitor, a monitor removed while it runs, and
per-monitor scale factors."""
import os
import unittest

from Xlib import X

from program_case import Hotspot, ProgramCase, instance_section, write_skin
from x11_session import (delete_monitor, kill_programs_in, monitors, set_monitor, stays, wait_for, write_bitmap,
                         write_script)

LEFT = (0, 0, 640, 800)
RIGHT = (640, 0, 800, 600)  # the primary one
W, H = 200, 100  # the skin: wider than a tenth of it could hide
FACE = (40, 160, 90)
CAPTION = r"^Quorvanta 2\.0 \(wide\.qs\)$"


def add_monitors(session):
    set_monitor(session, "LEFT", *LEFT, output="screen")
    set_monitor(session, "RIGHT", *RIGHT, primary=True)


class MonitorsCase(ProgramCase):
    SCREEN = (1440, 800)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        add_monitors(cls.x)

    def setUp(self):
        super().setUp()
        write_bitmap(os.path.join(self.skins, "wide.bmp"), W, H, FACE)
        self.marker = os.path.join(self.base, "marker")
        script = os.path.join(self.base, "mark.sh")
        write_script(script, f"echo ran > '{self.marker}'\n")
        write_skin(os.path.join(self.skins, "wide.qs"), "wide.bmp", W, H, [Hotspot(80, 30, 40, 40, script)])

    def start(self, *sections, pointer=(300, 780), env=None, count=1):
        self.write_settings(*sections)
        self.x.window_under(*pointer)
        self.run_program(env=dict(self.x.env, **(env or {})))
        # Exactly so many: while fluxbox took the windows in, a search once listed a third of the
        # same name and place, whose place then never changed.
        return wait_for(lambda: (lambda found: found if len(found) == count else None)(
            self.x.visible_windows(CAPTION)), f"{count} launcher window(s)")

    def stop(self):
        kill_programs_in(self.folder)
        wait_for(lambda: not self.x.visible_windows("^Quorvanta"), "the launchers to close")

    def wait_native(self, window, x, y, width, height):
        """Waits until the native window is this rectangle of the desktop."""
        want = {"x": x, "y": y, "width": width, "height": height}
        return wait_for(lambda: self.x.geometry(window) == want, f"the window at {want}")

    def face_columns(self, y):
        """The columns of row y that show the skin's face colour."""
        screen = self.x.x.screen()
        row = screen.root.get_image(0, y, screen.width_in_pixels, 1, X.ZPixmap, 0xFFFFFFFF).data
        wanted = bytes((FACE[2], FACE[1], FACE[0]))
        return [i // 4 for i in range(0, len(row), 4) if row[i:i + 3] == wanted]


class LauncherMonitorsTest(MonitorsCase):
    def test_a_docked_launcher_hides_into_the_outer_or_the_shared_edge_of_its_own_monitor(self):
        cases = [
            # edge code, shown place, the native window when hidden, a pointer at its lip
            ("right at the shared edge", 3, (300, 300), (634, 300, 6, H), (637, 350), (440, 300)),
            ("left at the shared edge", 7, (900, 100), (640, 100, 6, H), (643, 150), (640, 100)),
            ("right at the outer edge", 3, (900, 100), (1434, 100, 6, H), (1438, 150), (1240, 100)),
            ("left at the outer edge", 7, (100, 650), (0, 650, 6, H), (2, 700), (0, 650)),
            ("bottom of the shorter monitor", 5, (900, 100), (900, 594, W, 6), (950, 597), (900, 500)),
        ]
        for what, edge, (x, y), hidden, lip, shown in cases:
            with self.subTest(what):
                window = self.start(instance_section(1, skin="wide.qs", x=x, y=y, edge=edge))[0]
                self.wait_native(window, *hidden)
                self.x.window_under(*lip)
                self.wait_native(window, *shown, W, H)
                self.x.window_under(300, 780)
                self.wait_native(window, *hidden)
                self.stop()

    def test_at_a_shared_edge_nothing_shows_on_the_neighbour_and_its_pointer_does_not_call_the_launcher(self):
        window = self.start(instance_section(1, skin="wide.qs", x=300, y=300))[0]
        self.wait_native(window, 634, 300, 6, H)
        # The lip, but its frame's pixel; drawn a moment after the window is in place.
        lip = [635, 636, 637, 638, 639]
        wait_for(lambda: self.face_columns(350) == lip, f"the face in columns {lip} only")
        for x in (641, 700, 1200):  # on the right monitor, level with the launcher
            self.x.window_under(x, 350)
            stays(lambda: self.x.geometry(window)["x"] == 634, "the launcher hidden", 0.5)

    def test_a_floating_launcher_dragged_onto_the_other_monitor_docks_there(self):
        window = self.start(instance_section(1, skin="wide.qs", dock=0, x=200, y=300))[0]
        self.drag((200 + 20, 300 + 10), *((x, 310) for x in list(range(260, 1080, 60)) + [1080]))
        self.wait_native(window, 1080 - 20, 300, W, H)
        self.x.run("xdotool", "mouseup", "1")
        wait_for(lambda: "skin_x=1060\r\n" in self.stored(), "the new place in the settings file")

        self.x.run("xdotool", "click", "3")
        wait_for(lambda: self.x.popup_menus(self.x.pid(window)), "the popup menu")
        self.x.key("Down", "Right", "Return")  # Docking.. > Dockable skin
        wait_for(lambda: "skin_dock=1\r\n" in self.stored(), "skin_dock=1 in the settings file")
        self.x.window_under(300, 780)
        self.wait_native(window, 1434, 300, 6, H)

    def test_a_place_on_no_monitor_comes_up_on_the_primary_one(self):
        window = self.start(instance_section(1, skin="wide.qs", dock=0, x=3000, y=-900))[0]
        self.wait_native(window, 1240, 0, W, H)


class MonitorRemovedTest(MonitorsCase):
    def test_a_monitor_removed_while_it_runs_leaves_every_launcher_within_reach(self):
        self.start(instance_section(1, skin="wide.qs", x=900, y=450),
                   instance_section(2, skin="wide.qs", dock=0, x=1100, y=200), count=2)
        # Looked for afresh each time: a window manager taking the windows in may list one of them
        # twice for a moment, the second never to move.
        placed = {(1100, 200, W, H): None, (1434, 450, 6, H): None}

        def both_in_place():
            for window in self.x.visible_windows(CAPTION):
                rect = self.x.rect(window)
                if rect in placed:
                    placed[rect] = window
            return all(placed.values())
        wait_for(both_in_place, "the docked launcher hidden and the floating one in its place")
        docked, floating = placed[(1434, 450, 6, H)], placed[(1100, 200, W, H)]

        delete_monitor(self.x, "RIGHT")
        wait_for(lambda: len(monitors(self.x)) == 1, "one monitor")
        self.wait_native(docked, 634, 450, 6, H)  # hidden at the right edge of the one that is left
        self.wait_native(floating, 440, 200, W, H)  # moved onto it the shortest way
        self.x.window_under(637, 500)
        self.wait_native(docked, 440, 450, W, H)


class ScaledMonitorsTest(MonitorsCase):
    SCALE = {"QT_SCREEN_SCALE_FACTORS": "LEFT=1;RIGHT=2"}

    # The right monitor is 400 x 300 of Qt's pixels: a place x, y on it is 640 + 2 (x - 640), 2 y.
    def test_each_launcher_is_drawn_whole_at_its_place_with_its_key_colour_cut_out(self):
        window = self.start(instance_section(1, skin="wide.qs", dock=0, x=700, y=100), env=self.SCALE)[0]
        self.wait_native(window, 760, 200, 2 * W, 2 * H)
        wait_for(lambda: self.face_columns(300) == list(range(762, 760 + 2 * W - 2)), "the face drawn whole")
        self.assertIsNone(self.x.find_colour((255, 0, 255)))
        self.x.window_under(760 + 2 * 100, 200 + 2 * 50)  # the hotspot, as its picture shows it
        self.x.run("xdotool", "click", "1")
        wait_for(lambda: os.path.exists(self.marker), "the hotspot's script to run")

    def test_a_docked_launcher_placed_across_the_seam_hides_and_comes_out_whole_on_the_scaled_monitor(self):
        window = self.start(instance_section(1, skin="wide.qs", x=634, y=200), env=self.SCALE)[0]
        self.wait_native(window, 1440 - 12, 400, 12, 2 * H)  # a lip of 6 of its pixels
        self.x.window_under(1436, 450)
        self.wait_native(window, 1440 - 2 * W, 400, 2 * W, 2 * H)
        wait_for(lambda: self.face_columns(500) == list(range(1042, 1438)), "the face drawn whole")
        self.assertIsNone(self.x.find_colour((255, 0, 255)))

    def test_a_launcher_on_the_unscaled_monitor_keeps_its_size_and_a_docked_one_its_lip(self):
        window = self.start(instance_section(1, skin="wide.qs", dock=0, x=300, y=300), env=self.SCALE)[0]
        self.wait_native(window, 300, 300, W, H)
        wait_for(lambda: self.face_columns(350) == list(range(301, 300 + W - 1)), "the face drawn whole")
        self.assertIsNone(self.x.find_colour((255, 0, 255)))
        self.stop()
        window = self.start(instance_section(1, skin="wide.qs", x=700, y=100), env=self.SCALE)[0]
        self.wait_native(window, 1440 - 12, 200, 12, 2 * H)


if __name__ == "__main__":
    unittest.main(verbosity=2)

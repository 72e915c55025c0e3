# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher as a native Wayland layer surface, on the compositor QUORVANTA_COMPOSITOR
names, driven by the compositor's own pointer: hiding to its lip and sliding out at every docking
position, floating at its stored place, dragging, hotspot launches and the hand pointer; where the
compositor takes screenshots, also its cut-away frame see-through, its popup menu, notes and tips,
and a second output. Each launcher has a skin of a colour of its own, and is found on screenshots
by that colour; under a compositor without them, by the place of its surface."""
import os
import re
import unittest

from layer_shell_session import COMPOSITOR, LayerShellSession
from program_case import Hotspot, ProgramCase, docking_positions, instance_section, write_skin
from program_case import on_screen as native_window
from x11_session import kill_programs_in, wait_for, write_bitmap, write_png, write_script

SCREEN_W, SCREEN_H = 1024, 768
WIN_W, WIN_H = 200, 100
LIP = 6  # as instance_section writes it
AWAY = (SCREEN_W // 2, SCREEN_H // 2)
TIP = "Hello there"

# Every docking position: the shown place, the hidden one, and a point on its lip.
POSITIONS = docking_positions((SCREEN_W, SCREEN_H), (WIN_W, WIN_H), LIP)


def colour(n):
    """A skin colour of its own for launcher n: no two alike, none the background's."""
    return (40 + 15 * n, 200 - 10 * n, 90 + 5 * n)


def on_screen(place):
    return native_window(place, (SCREEN_W, SCREEN_H), (WIN_W, WIN_H))


def seen_part(place):
    """What shows of a launcher standing at place: its skin within its magenta frame, on the screen."""
    x, y = place
    left, top = max(x + 1, 0), max(y + 1, 0)
    right, bottom = min(x + WIN_W - 2, SCREEN_W - 1), min(y + WIN_H - 2, SCREEN_H - 1)
    return (left, top, right, bottom) if left <= right and top <= bottom else None


needs_screenshots = unittest.skipUnless(COMPOSITOR == "sway", "the compositor takes no screenshots")


class LauncherLayerShellTest(ProgramCase):
    SCREEN = (SCREEN_W, SCREEN_H)

    @classmethod
    def setUpClass(cls):
        cls.x = LayerShellSession(SCREEN_W, SCREEN_H)

    def setUp(self):
        super().setUp()
        self.targets = os.path.join(self.base, "targets")
        os.mkdir(self.targets)
        self.x.pointer.move(*AWAY)

    def skin(self, n, hotspots=()):
        write_bitmap(os.path.join(self.skins, f"s{n}.bmp"), WIN_W, WIN_H, colour(n))
        write_skin(os.path.join(self.skins, f"s{n}.qs"), f"s{n}.bmp", WIN_W, WIN_H, hotspots)

    def wait_seen(self, n, place, what):
        if self.x.screenshots:
            want, seen = seen_part(place), []

            def there():
                seen[:] = [self.x.find_colour(colour(n))]
                return seen[0] == want
        else:
            want, seen = on_screen(place), []

            def there():
                seen[:] = [[window[:4] for window in self.x.windows()]]
                return want in seen[0]
        try:
            wait_for(there, what)
        except AssertionError as failure:
            raise AssertionError(f"{failure}: {want} wanted on the screen, {seen[0]} seen") from None

    def test_every_docking_position_hides_to_its_lip_and_slides_out_when_the_pointer_reaches_it(self):
        # In two rounds, by slide axis: a corner's launchers of both axes overlap, and a layer
        # surface coming out is not raised over the others of its layer.
        for axis in (1, 2):
            positions = [(n, *position) for n, position in enumerate(POSITIONS, 1) if position[1] == axis]
            for n, *_ in positions:
                self.skin(n)
            self.write_settings(*(instance_section(i, skin=f"s{n}.qs", x=shown[0], y=shown[1], edge=edge, axis=axis)
                                  for i, (n, edge, axis, shown, _, _) in enumerate(positions, 1)))
            self.run_program(env=self.x.env)
            for n, edge, axis, shown, hidden, lip in positions:
                self.wait_seen(n, hidden, f"edge {edge} axis {axis}: the launcher hidden to its lip")
            for n, edge, axis, shown, hidden, lip in positions:
                what = f"edge {edge} axis {axis}:"
                self.x.pointer.move(*lip)
                self.wait_seen(n, shown, f"{what} the launcher out")
                self.x.pointer.move(*AWAY)
                self.wait_seen(n, hidden, f"{what} the launcher hidden again")
            kill_programs_in(self.folder)

    def test_a_floating_launcher_stands_at_its_stored_place_with_its_frame_cut_away(self):
        self.skin(1)
        self.write_settings(instance_section(1, skin="s1.qs", dock=0, x=300, y=200))
        self.run_program(env=self.x.env)
        self.wait_seen(1, (300, 200), "the floating launcher")
        if not self.x.screenshots:
            return
        self.assertIsNone(self.x.find_colour((255, 0, 255)), "the magenta frame shows")
        self.assertNotEqual(self.x.colour_at(300, 200), (255, 0, 255))

    def test_a_hotspot_click_runs_its_target(self):
        marker = os.path.join(self.targets, "marker")
        script = os.path.join(self.targets, "mark.sh")
        write_script(script, f"echo ran > '{marker}'\n")
        self.skin(1, [Hotspot(10, 10, 40, 40, script)])
        self.write_settings(instance_section(1, skin="s1.qs", dock=0, x=300, y=200))
        process = self.run_program(env=self.x.env)
        self.wait_seen(1, (300, 200), "the floating launcher")
        self.x.pointer.click(300 + 30, 200 + 30)
        wait_for(lambda: os.path.exists(marker), "the hotspot's script to run")
        self.assertIsNone(process.poll())

    @needs_screenshots
    def test_the_popup_menu_opens_at_the_pointer(self):
        self.skin(1)
        self.write_settings(instance_section(1, skin="s1.qs", dock=0, x=300, y=200))
        self.run_program(env=self.x.env)
        self.wait_seen(1, (300, 200), "the floating launcher")
        self.x.pointer.move(350, 250)
        self.x.pointer.press(3)
        self.x.pointer.release(3)
        self.x.pointer.move(5, 5)  # the pointer's own picture out of the way

        def menu():
            """What shows below the launcher and right of the pointer's corner: the menu's lower part."""
            return self.x.find_other_than((0, 0, 0), within=(20, 300, SCREEN_W - 1, SCREEN_H - 1))
        box = wait_for(menu, "the popup menu")
        self.assertTrue(348 <= box[0] <= 356 and box[1] == 300 and box[2] < 650, f"the menu's part below the launcher is {box}")

    def test_a_floating_drag_takes_the_launcher_with_the_pointer_and_stores_its_place(self):
        self.skin(1)
        self.write_settings(instance_section(1, skin="s1.qs", dock=0, x=300, y=200))
        self.run_program(env=self.x.env)
        self.wait_seen(1, (300, 200), "the floating launcher")
        self.x.pointer.move(350, 250)
        self.x.pointer.press(1)
        self.addCleanup(self.x.pointer.release, 1)
        for step in range(1, 11):
            self.x.pointer.move(350 + 10 * step, 250 + 5 * step)
            self.wait_seen(1, (300 + 10 * step, 200 + 5 * step), f"the launcher dragged {step} steps")
        self.x.pointer.release(1)
        wait_for(lambda: "skin_x=400\r\n" in self.stored() and "skin_y=250\r\n" in self.stored(),
                 "the new place in the settings file")

    @needs_screenshots
    def test_a_failed_launch_is_noted_beside_the_launcher(self):
        self.skin(1, [Hotspot(10, 10, 40, 40, os.path.join(self.targets, "missing"))])
        self.write_settings(instance_section(1, skin="s1.qs", dock=0, x=300, y=200))
        self.run_program(env=self.x.env)
        self.wait_seen(1, (300, 200), "the floating launcher")
        self.x.pointer.click(300 + 30, 200 + 30)
        self.x.pointer.move(5, SCREEN_H - 5)
        # Right of the launcher, a gap of 4 pixels away, level with its top: nothing else is drawn
        # there. Its frame is black, as the background is.
        note = wait_for(lambda: self.x.find_other_than((0, 0, 0), within=(500, 150, SCREEN_W - 1, 600)), "the note")
        self.assertTrue(504 <= note[0] <= 506 and 200 <= note[1] <= 202, f"the note stands at {note}")

    def test_a_hotspot_asks_for_the_hand_pointer_and_keeps_it_when_its_tip_shows(self):
        # A headless compositor's screenshots show its own arrow whatever a client asks for, so
        # what the launcher asks is read from its Wayland log: the hand's picture, whose hot spot
        # is (18, 15), as the pointer comes onto the hotspot, and as the last word once the tip
        # (a popup) is up.
        self.skin(1, [Hotspot(10, 10, 40, 40, os.path.join(self.targets, "x"), tip=TIP)])
        self.write_settings(instance_section(1, skin="s1.qs", dock=0, x=300, y=200))
        self.run_program(env=dict(self.x.env, WAYLAND_DEBUG="client"))
        self.wait_seen(1, (300, 200), "the floating launcher")
        log = self.said[-1][0]
        hand = re.compile(r"wl_pointer#\d+\.set_cursor\(\d+, wl_surface#\d+, 18, 15\)")
        request = re.compile(r"\.set_cursor\(|\.set_shape\(")

        def said():
            with open(log, errors="replace") as f:
                return f.read()

        def requests():
            return [line for line in said().splitlines() if request.search(line)]
        self.x.pointer.move(398, 268)
        self.x.pointer.move(400, 270)  # on the face, off the hotspot
        wait_for(lambda: requests(), "the pointer on the launcher")
        before = len(requests())
        self.x.pointer.move(328, 228)
        self.x.pointer.move(330, 230)  # on the hotspot, and a rest there
        wait_for(lambda: any(hand.search(line) for line in requests()[before:]), "the hand pointer asked for")
        wait_for(lambda: "get_popup" in said() and (not self.x.screenshots or self.x.find_other_than(
            colour(1), within=(301, 256, 498, 298))), "the tip")
        wait_for(lambda: hand.search(requests()[-1]), "the hand pointer asked for again after the tip")

    @needs_screenshots
    def test_a_hotspot_shows_its_tip(self):
        self.skin(1, [Hotspot(10, 10, 40, 40, os.path.join(self.targets, "x"), tip=TIP)])
        self.write_settings(instance_section(1, skin="s1.qs", dock=0, x=300, y=200))
        self.run_program(env=self.x.env)
        self.wait_seen(1, (300, 200), "the floating launcher")
        self.x.pointer.move(328, 228)
        self.x.pointer.move(330, 230)  # a movement on the hotspot, and a rest there
        # Below the pointer's picture, on the launcher: what is not skin there is the tip.
        wait_for(lambda: self.x.find_other_than(colour(1), within=(301, 256, 498, 298)) is not None, "the hotspot's tip")


    @needs_screenshots
    def test_a_picture_with_alpha_blends_with_the_desktop_at_scale_1_and_1_5(self):
        # Columns: transparent, opaque red, three quarters and one quarter opaque blue; the
        # larger drawing's opaque part is green.
        def pixel(x, y, opaque=(200, 40, 40)):
            return (0, 0, 0, 0) if x < 8 else opaque + (255,) if x < 28 else (40, 40, 200, 192 if x < 34 else 64)
        write_png(os.path.join(self.skins, "alpha.png"), 40, 30, pixel)
        write_png(os.path.join(self.skins, "alpha@2x.png"), 80, 60, lambda x, y: pixel(x // 2, y // 2, (40, 160, 40)))
        write_skin(os.path.join(self.skins, "alpha.qs"), "alpha.png", 40, 30)
        for scale, opaque in ((1, (200, 40, 40)), (1.5, (40, 160, 40))):
            with self.subTest(scale=scale):
                self.x.output("HEADLESS-1", "scale", str(scale))
                self.addCleanup(self.x.output, "HEADLESS-1", "scale", "1")
                self.write_settings(instance_section(1, skin="alpha.qs", dock=0, x=100, y=100))
                self.run_program(env=self.x.env)

                def at(column):
                    return self.x.colour_at(int((100 + column) * scale), int((100 + 14) * scale))
                wait_for(lambda: at(18) == opaque, f"at {scale}: the opaque part drawn from the closest drawing")
                background = at(4)
                for column, alpha in ((31, 192), (37, 64)):
                    blended = tuple(round((c * alpha + b * (255 - alpha)) / 255) for c, b in zip((40, 40, 200), background))
                    seen = at(column)
                    self.assertTrue(all(abs(a - b) <= 8 for a, b in zip(seen, blended)),
                                    f"at {scale}, alpha {alpha}: {seen}, not {blended} over {background}")
                kill_programs_in(self.folder)
                wait_for(lambda: not self.x.visible_windows("^Quorvanta"), "the launcher closed")


class TwoOutputsCase(ProgramCase):
    """Two outputs side by side, each of the screen's size; a launcher docked at the right edge of
    the second."""

    @classmethod
    def setUpClass(cls):
        cls.x = LayerShellSession(SCREEN_W, SCREEN_H, outputs=2)

    @staticmethod
    def hidden_at(right):
        """What shows of the launcher hidden at the right edge whose last column is right."""
        return (right - LIP + 2, 351, right, 350 + WIN_H - 2)

    @staticmethod
    def shown_at(right):
        return (right - WIN_W + 2, 351, right - 1, 350 + WIN_H - 2)

    def dock_on_the_second_output(self):
        write_bitmap(os.path.join(self.skins, "s1.bmp"), WIN_W, WIN_H, colour(1))
        write_skin(os.path.join(self.skins, "s1.qs"), "s1.bmp", WIN_W, WIN_H)
        self.x.pointers[0].move(*AWAY)
        self.write_settings(instance_section(1, skin="s1.qs", x=2 * SCREEN_W - WIN_W, y=350, edge=3))
        self.run_program(env=self.x.env)
        wait_for(lambda: self.x.find_colour(colour(1)) == self.hidden_at(2 * SCREEN_W - 1),
                 "the launcher hidden at the second output's edge")


@unittest.skipUnless(COMPOSITOR == "sway", "one output under KWin")
class LauncherLayerShellOutputsTest(TwoOutputsCase):
    def test_a_launcher_docked_on_the_second_output_hides_and_slides_out_at_that_outputs_edge(self):
        self.dock_on_the_second_output()
        self.x.pointers[1].move(SCREEN_W - 2, 400)
        wait_for(lambda: self.x.find_colour(colour(1)) == self.shown_at(2 * SCREEN_W - 1),
                 "the launcher out on the second output")


@unittest.skipUnless(COMPOSITOR == "sway", "one output under KWin")
class LauncherLayerShellOutputGoneTest(TwoOutputsCase):
    """In a session of its own: the second output does not come back."""

    def test_a_launcher_on_an_output_that_goes_comes_up_at_the_same_edge_of_the_one_left(self):
        self.dock_on_the_second_output()
        self.x.output("HEADLESS-2", "disable")
        wait_for(lambda: self.x.find_colour(colour(1)) == self.hidden_at(SCREEN_W - 1),
                 "the launcher hidden at the first output's edge")
        self.x.pointers[0].move(SCREEN_W - 2, 400)
        wait_for(lambda: self.x.find_colour(colour(1)) == self.shown_at(SCREEN_W - 1),
                 "the launcher out on the first output")

if __name__ == "__main__":
    unittest.main()

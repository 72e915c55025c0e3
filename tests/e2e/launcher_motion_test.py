# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher on a real X server, driven with real pointer input, under the window
manager QUORVANTA_WM names: hiding and showing at every docking position, hotspot launches, the
quit flag, docked and floating dragging, targets whose names hold shell metacharacters, and the
notes of launches that fail. The skin is wider than 60 pixels, so that a manager that keeps a tenth of a window on the screen
cannot pass for one that leaves it hidden."""
import os
import re
import time
import unittest

from program_case import Hotspot, ProgramCase, docking_positions, instance_section, write_skin
from program_case import on_screen as native_window
from x11_session import stays, voluntary_switches, wait_for, write_bitmap, write_script, xwininfo_geometry

SCREEN_W, SCREEN_H = ProgramCase.SCREEN
WIN_W, WIN_H = 200, 100
LIP, TOLERANCE = 6, 20  # as instance_section writes them
CAPTION = r"^Quorvanta 2\.0 \(test\.qs\)$"
SHELL_NAME = "run me; touch pwned1 $(touch pwned2) `touch pwned3`.sh"
AWAY = (SCREEN_W // 2, SCREEN_H // 2)  # far from every window and edge
GRIP = (100, 70)  # where a drag takes the window: on its face, below the hotspots

POSITIONS = docking_positions((SCREEN_W, SCREEN_H), (WIN_W, WIN_H), LIP)  # (edge, axis, shown, hidden, approach)


def on_screen(place):
    return native_window(place, (SCREEN_W, SCREEN_H), (WIN_W, WIN_H))


def place_of(geometry):
    """Where a launcher stands whose native window has this geometry: cut at the left or top edge
    of the screen, it reaches beyond it."""
    x, y, width, height = geometry["x"], geometry["y"], geometry["width"], geometry["height"]
    return x - (WIN_W - width) if x == 0 else x, y - (WIN_H - height) if y == 0 else y


def within_tolerance(shown, hidden):
    """A point off the shown window, less than the tolerance away, on the side facing the screen."""
    (left, top), (hidden_left, hidden_top) = shown, hidden
    if hidden_left > left:
        return left - TOLERANCE // 2, top + WIN_H // 2
    if hidden_left < left:
        return left + WIN_W + TOLERANCE // 2, top + WIN_H // 2
    if hidden_top < top:
        return left + WIN_W // 2, top + WIN_H + TOLERANCE // 2
    return left + WIN_W // 2, top - TOLERANCE // 2


class LauncherMotionTest(ProgramCase):
    def setUp(self):
        super().setUp()
        write_bitmap(os.path.join(self.skins, "wide.bmp"), WIN_W, WIN_H, (40, 90, 160))
        self.targets = os.path.join(self.base, "targets")
        os.mkdir(self.targets)
        self.write_skin("test.qs", [
            Hotspot(10, 10, 40, 40, self.script("mark.sh", "marker1")),
            Hotspot(60, 10, 40, 40, self.script("quit.sh", "marker2"), quit=1),
            Hotspot(110, 10, 40, 40, self.script(SHELL_NAME, "marker3")),
            Hotspot(160, 10, 30, 20, f"x; touch {self.targets}/pwned4"),
        ])

    def write_skin(self, name, hotspots):
        write_skin(os.path.join(self.skins, name), "wide.bmp", WIN_W, WIN_H, hotspots)

    def script(self, name, marker):
        path = os.path.join(self.targets, name)
        write_script(path, f"echo ran > '{self.targets}/{marker}'\n")
        return path

    def start(self, dock, x, y, pointer, skin="test.qs", env=None):
        self.write_settings(instance_section(1, skin=skin, dock=dock, x=x, y=y))
        self.x.window_under(*pointer)
        self.process = self.run_program(env=env)
        return self.x.wait_window(r"^Quorvanta 2\.0 \(" + re.escape(skin) + r"\)$")[0]

    def notices(self):
        """The visible notes of the launcher: its tool-tip windows, with their texts."""
        return {w: self.x.name(w) for w in self.x.tooltips(self.process.pid)}

    def wait_notice(self, text):
        return wait_for(lambda: [w for w, name in self.notices().items() if name == text], f"the note {text!r}")[0]

    def wait_at(self, window, place, what=""):
        """Waits for the launcher to stand at place: its native window the part of it on screen."""
        want, seen = on_screen(place), []

        def there():
            seen[:] = [self.x.rect(window)]
            return seen[0] == want
        try:
            wait_for(there, f"{what} window at {tuple(place)}".strip())
        except AssertionError as failure:
            raise AssertionError(f"{failure}: a native window of {want}; it is {seen[0]}") from None

    def marker(self, name):
        return os.path.join(self.targets, name)

    def test_every_docking_position_hides_to_its_lip_and_slides_out_at_its_edge(self):
        # One instance per position, each with a skin of its own name so that its caption tells it.
        for n in range(1, len(POSITIONS) + 1):
            self.write_skin(f"p{n}.qs", [])
        self.write_settings(*(instance_section(n, skin=f"p{n}.qs", x=shown[0], y=shown[1], edge=edge, axis=axis)
                              for n, (edge, axis, shown, _, _) in enumerate(POSITIONS, 1)))
        self.x.window_under(*AWAY)
        self.run_program()
        windows = [self.x.wait_window(rf"^Quorvanta 2\.0 \(p{n}\.qs\)$")[0] for n in range(1, len(POSITIONS) + 1)]
        for window, (edge, axis, shown, hidden, approach) in zip(windows, POSITIONS):
            what = f"edge {edge} axis {axis}:"
            self.wait_at(window, hidden, what + " the hidden")
        for window, (edge, axis, shown, hidden, approach) in zip(windows, POSITIONS):
            what = f"edge {edge} axis {axis}:"
            self.x.window_under(*approach)
            self.wait_at(window, shown, what + " the shown")
            self.x.window_under(*within_tolerance(shown, hidden))
            stays(lambda: (lambda g: (g["x"], g["y"]) == shown)(self.x.geometry(window)),
                  what + " the window out while the pointer is near", seconds=0.4)
            self.x.window_under(*AWAY)
            self.wait_at(window, hidden, what + " the hidden again")

    def wait_resting(self):
        """Waits until the launcher's main thread has not woken for half a second (five ticks of a
        watch that polls): its edge watch rests until the pointer moves."""
        seen = {"switches": None, "since": 0.0}

        def quiet():
            switches = voluntary_switches(self.process.pid)
            now = time.monotonic()
            if switches != seen["switches"]:
                seen["switches"], seen["since"] = switches, now
            return now - seen["since"] >= 0.5
        wait_for(quiet, "the edge watch to rest")

    def wait_left(self, window, left):
        wait_for(lambda: self.x.geometry(window)["x"] == left, f"the window's left edge at {left}")

    def test_a_resting_docked_window_wakes_when_the_pointer_moves(self):
        # An approach zone reaching 10 pixels beyond the window: its top rows there are off the
        # window, so only the pointer's raw motion can wake the watch.
        self.write_settings(instance_section(1, skin="test.qs", x=634, y=200).replace(
            "skin_tolerence_in=0", "skin_tolerence_in=150"))
        self.x.window_under(100, 100)
        self.process = self.run_program()
        window = self.x.wait_window(CAPTION)[0]
        for _ in range(2):
            self.wait_left(window, SCREEN_W - 6)
            self.wait_resting()
            self.x.window_under(SCREEN_W - 10, 195)  # in the zone, above the window
            self.wait_left(window, SCREEN_W - WIN_W)  # out, the watch keeps its tick
            self.x.window_under(600, 195)
        # A warp onto the window and off it again: the window's border crossings wake the watch.
        self.wait_left(window, SCREEN_W - 6)
        self.wait_resting()
        self.x.window_under(SCREEN_W - 2, 250, warp=True)  # onto the lip (rows 200 to 299)
        self.wait_left(window, SCREEN_W - WIN_W)
        self.x.window_under(600, 250, warp=True)
        self.wait_left(window, SCREEN_W - 6)
        # A warp away from beside the shown window crosses none of its borders: the watch of a
        # window that stands out keeps its tick, and sees the pointer gone. (A warp into the zone
        # beside a hidden window at rest goes unseen until the pointer next moves.)
        self.wait_resting()
        self.x.window_under(SCREEN_W - 10, 195)
        self.wait_left(window, SCREEN_W - WIN_W)
        stays(lambda: self.x.geometry(window)["x"] == SCREEN_W - WIN_W, "the window out, the pointer beside it")
        self.x.window_under(600, 195, warp=True)
        self.wait_left(window, SCREEN_W - 6)

    def test_a_hotspot_click_hides_the_window_then_runs_its_target(self):
        window = self.start(1, SCREEN_W - WIN_W, 200, pointer=(SCREEN_W - WIN_W + 30, 200 + 30))
        # The target notes where the launcher stands as it starts (the skin only names the script:
        # it is written now that the window's id is known).
        marker = self.marker("marker1")
        write_script(os.path.join(self.targets, "mark.sh"),
                     f"xwininfo -id {window} > '{marker}.part' && mv '{marker}.part' '{marker}'\n")
        self.x.run("xdotool", "click", "1")
        wait_for(lambda: os.path.exists(marker), "the hotspot's script to run")
        with open(marker) as f:
            self.assertEqual(xwininfo_geometry(f.read())["x"], SCREEN_W - LIP, "the launcher as its target started")
        self.assertEqual(self.x.geometry(window)["x"], SCREEN_W - LIP)
        self.assertIsNone(self.process.poll())

    def test_a_quit_hotspot_runs_its_target_and_ends_the_launcher(self):
        self.start(0, 300, 200, pointer=AWAY)
        self.x.click(300 + 80, 200 + 30)
        wait_for(lambda: os.path.exists(self.marker("marker2")), "the hotspot's script to run")
        self.assertEqual(self.process.wait(10), 0)

    def test_a_target_is_one_name_whatever_characters_it_holds(self):
        self.start(0, 300, 200, pointer=AWAY)
        self.x.click(300 + 175, 200 + 20)  # "x; touch …/pwned4": a name that opens nothing
        self.x.click(300 + 130, 200 + 30)  # the script whose name holds ; $( ) and back-quotes
        wait_for(lambda: os.path.exists(self.marker("marker3")), "the named script to run")
        for folder in (self.targets, self.folder, self.base):
            self.assertEqual([n for n in os.listdir(folder) if n.startswith("pwned")], [], folder)

    def drag_window(self, window, start, nudge, *points):
        """Presses the left button at start, nudges the pointer and waits for the window to follow,
        then moves the pointer through points; the button stays down. (The press stops the edge
        watch: a tick handled before it would see the pointer far from a docked window.)"""
        self.x.window_under(*start)
        before = place_of(self.x.geometry(window))
        self.drag(start, (start[0] + nudge[0], start[1] + nudge[1]))
        self.wait_at(window, (before[0] + nudge[0], before[1] + nudge[1]), "the nudged")
        for x, y in points:
            self.x.run("xdotool", "mousemove", str(x), str(y))

    def step(self, window, pointer, place):
        """Moves the pointer with the button down and waits for the window to reach place. A
        docked window's edge is told from where it stood before a movement, and the motions sent
        faster than the launcher takes them may reach it as one."""
        self.x.run("xdotool", "mousemove", str(pointer[0]), str(pointer[1]))
        self.wait_at(window, place, "the dragged")

    def test_a_docked_drag_runs_along_the_edge_jumps_sides_and_is_stored_on_release(self):
        left = SCREEN_W - WIN_W
        gx, gy = GRIP
        window = self.start(1, left, 200, pointer=(left + gx, 200 + gy))
        down = ((left + gx, 200 + gy + 10 * step) for step in range(1, 11))
        self.drag_window(window, (left + gx, 200 + gy), (0, 5), *down)
        self.wait_at(window, (left, 300), "the lowered")  # down the right edge
        self.x.run("xdotool", "mouseup", "1")
        wait_for(lambda: "skin_y=300\r\n" in self.stored(), "the new position in the settings file")
        self.assertIn(f"skin_x={left}\r\n", self.stored())
        self.assertIn("skin_edge=3\r\n", self.stored())

        # Across the middle of the screen: it jumps to the left edge and docks there.
        self.drag_window(window, (left + gx, 300 + gy), (0, 5), *((x, 300 + gy) for x in (800, 500, 300, 150)))
        self.wait_at(window, (0, 300), "the left-docked")
        self.step(window, (150, 305 + gy), (0, 305))
        self.x.run("xdotool", "mouseup", "1")
        wait_for(lambda: "skin_edge=7\r\n" in self.stored(), "the left edge in the settings file")
        self.assertIn("skin_x=0\r\nskin_y=305\r\n", self.stored())

        # Up past the top it stops in the corner; from there it runs along the top edge.
        self.drag_window(window, (gx, 305 + gy), (0, 5), (gx, 200 + gy), (gx, 50 + gy), (gx, 10))
        self.wait_at(window, (0, 0), "the cornered")
        self.step(window, (gx + 50, gy), (50, 0))
        self.step(window, (gx + 400, gy), (400, 0))
        self.x.run("xdotool", "mouseup", "1")
        wait_for(lambda: "skin_edge=1\r\n" in self.stored(), "the top edge in the settings file")
        self.assertIn("skin_x=400\r\nskin_y=0\r\n", self.stored())

    def test_a_floating_drag_goes_wherever_the_pointer_takes_it_off_the_screen_included(self):
        gx, gy = GRIP
        window = self.start(0, 300, 200, pointer=AWAY)
        for place in ((SCREEN_W - 130, -40), (-80, SCREEN_H - 75)):  # out at the top right, the bottom left
            self.drag_window(window, (300 + gx, 200 + gy), (5, 0), (place[0] + gx, place[1] + gy))
            self.wait_at(window, place, "the dragged")
            self.x.run("xdotool", "mouseup", "1")
            wait_for(lambda: f"skin_x={place[0]}\r\nskin_y={place[1]}\r\n" in self.stored(),
                     "the position in the settings file")
            stays(lambda: self.x.rect(window) == on_screen(place), "the window where it was put", seconds=0.5)
            self.drag_window(window, (place[0] + gx, place[1] + gy), (5, 0), (300 + gx, 200 + gy))
            self.wait_at(window, (300, 200), "the dragged back")
            self.x.run("xdotool", "mouseup", "1")

    def test_a_failed_launch_is_noted_beside_the_launcher_which_stays_despite_its_quit_flag(self):
        gone = os.path.join(self.targets, "gone <b>.sh")
        self.write_skin("fail.qs", [Hotspot(10, 10, 40, 40, gone, quit=1)])
        window = self.start(0, 300, 200, pointer=AWAY, skin="fail.qs")
        self.x.click(300 + 30, 200 + 30)
        note = self.wait_notice(f"Quorvanta can't open {gone}: it does not exist.")
        at, launcher = self.x.geometry(note), self.x.geometry(window)
        self.assertTrue(at["x"] >= launcher["x"] + launcher["width"] or at["x"] + at["width"] <= launcher["x"], at)
        self.assertTrue(0 <= at["x"] and at["x"] + at["width"] <= SCREEN_W and 0 <= at["y"]
                        and at["y"] + at["height"] <= SCREEN_H, at)
        stays(lambda: not self.x.focus_in(note), "the keyboard off the note", seconds=0.5)
        wait_for(lambda: note not in self.notices(), "the note to close by itself")
        self.assertIsNone(self.process.poll())

    def test_a_connection_ends_the_launcher_only_once_it_is_up(self):
        bin_folder = os.path.join(self.base, "bin")
        os.mkdir(bin_folder)
        nmcli = os.path.join(bin_folder, "nmcli")
        # "Home" comes up when the test says so; any other name is unknown.
        write_script(nmcli, f"if [ \"$4\" = Home ]; then\n"
                            f"  while [ ! -e '{self.targets}/go' ]; do sleep 0.05; done\n"
                            f"  echo up > '{self.targets}/connected'\n  exit 0\nfi\n"
                            "echo \"Error: unknown connection '$4'.\" >&2\nexit 10\n")
        self.write_skin("dun.qs", [Hotspot(10, 10, 40, 40, "Away", quit=1, kind="dun"),
                                   Hotspot(60, 10, 40, 40, "Home", quit=1, kind="dun")])
        env = dict(self.x.env, PATH=bin_folder + os.pathsep + self.x.env["PATH"])
        self.start(0, 300, 200, pointer=AWAY, skin="dun.qs", env=env)
        self.x.click(300 + 30, 200 + 30)
        self.wait_notice("Quorvanta can't connect to Away: nmcli: Error: unknown connection 'Away'.")
        self.assertIsNone(self.process.poll())
        self.x.click(300 + 80, 200 + 30)
        stays(lambda: self.process.poll() is None, "the launcher running while the connection comes up")
        open(os.path.join(self.targets, "go"), "w").close()
        self.assertEqual(self.process.wait(10), 0)
        self.assertTrue(os.path.exists(os.path.join(self.targets, "connected")))

    def test_a_web_address_in_a_file_hotspot_opens_as_that_address(self):
        xdg = os.path.join(self.base, "xdg")
        os.makedirs(os.path.join(xdg, "data", "applications"))
        os.makedirs(os.path.join(xdg, "config"))
        handler = os.path.join(self.targets, "handler.sh")
        write_script(handler, f"echo \"$1\" >> '{self.targets}/opened'\n")
        with open(os.path.join(xdg, "data", "applications", "quorvanta-test.desktop"), "w") as f:
            f.write(f"[Desktop Entry]\nType=Application\nName=Test\nExec={handler} %u\n"
                    "MimeType=x-scheme-handler/quorvanta-test;\n")
        with open(os.path.join(xdg, "config", "mimeapps.list"), "w") as f:
            f.write("[Default Applications]\nx-scheme-handler/quorvanta-test=quorvanta-test.desktop\n")
        env = dict(self.x.env, XDG_DATA_HOME=os.path.join(xdg, "data"), XDG_DATA_DIRS=os.path.join(xdg, "none"),
                   XDG_CONFIG_HOME=os.path.join(xdg, "config"), XDG_CONFIG_DIRS=os.path.join(xdg, "none"))
        self.write_skin("web.qs", [Hotspot(10, 10, 40, 40, "quorvanta-test://example.org/a?b=1"),
                                   Hotspot(60, 10, 40, 40, "quorvanta-test:page", kind="URL"),
                                   Hotspot(110, 10, 40, 40, "quorvanta-test://example.org/c", kind=""),
                                   Hotspot(160, 10, 30, 20, "quorvanta-nothing:anywhere", quit=1, kind="fil")])
        self.start(0, 300, 200, pointer=AWAY, skin="web.qs", env=env)
        opened = os.path.join(self.targets, "opened")

        def addresses():
            if not os.path.exists(opened):
                return []
            with open(opened) as f:
                return f.read().splitlines()

        for n, x in enumerate((30, 80, 130), 1):
            self.x.click(300 + x, 200 + 30)
            wait_for(lambda: len(addresses()) == n, f"address {n} to open")
        self.assertEqual(addresses(), ["quorvanta-test://example.org/a?b=1", "quorvanta-test:page",
                                       "quorvanta-test://example.org/c"])
        self.assertEqual(self.notices(), {})

        # An address nothing handles is noted, and the launcher stays despite the quit flag.
        self.x.click(300 + 175, 200 + 20)
        self.wait_notice("Quorvanta can't open quorvanta-nothing:anywhere: no program is set to open it.")
        stays(lambda: self.process.poll() is None, "the launcher running")


if __name__ == "__main__":
    unittest.main(verbosity=2)

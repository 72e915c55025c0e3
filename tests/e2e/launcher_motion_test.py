"""The installed launcher on a real X server, driven with real pointer input: hiding and showing
at the screen edge, hotspot launches, the quit flag, docked dragging, and targets whose names
hold shell metacharacters."""
import os
import stat
import unittest

from program_case import ProgramCase, instance_section
from x11_session import wait_for

SCREEN_W, SCREEN_H = ProgramCase.SCREEN
WIN_W, WIN_H = 64, 232  # the sample picture
CAPTION = r"^Quorvanta 2\.0 \(test\.qs\)$"
SHELL_NAME = "run me; touch pwned1 $(touch pwned2) `touch pwned3`.sh"


class LauncherMotionTest(ProgramCase):
    def setUp(self):
        super().setUp()
        self.targets = os.path.join(self.base, "targets")
        os.mkdir(self.targets)
        hotspots = [
            (14, 42, 40, 40, self.script("mark.sh", "marker1"), "0", "file"),
            (14, 102, 40, 40, self.script("quit.sh", "marker2"), "1", "file"),
            (14, 162, 40, 40, self.script(SHELL_NAME, "marker3"), "0", "file"),
            (14, 5, 40, 20, f"x; touch {self.targets}/pwned4", "0", "file"),
        ]
        lines = ["[Init Skin]", "launcher_build=18", "bmp_path=sample.bmp", f"bmp_width={WIN_W}",
                 f"bmp_height={WIN_H}"]
        for n, (left, top, width, height, path, quit_flag, kind) in enumerate(hotspots, 1):
            lines += [f"[Hotspot {n}]", f"hotspot_left={left}", f"hotspot_top={top}", f"hotspot_width={width}",
                      f"hotspot_height={height}", f"hotspot_path={path}", "hotspot_tip=",
                      f"hotspot_quit={quit_flag}", f"hotspot_type={kind}"]
        with open(os.path.join(self.skins, "test.qs"), "w") as f:
            f.write("\n".join(lines) + "\n")

    def script(self, name, marker):
        path = os.path.join(self.targets, name)
        with open(path, "w") as f:
            f.write(f"#!/bin/sh\necho ran > '{self.targets}/{marker}'\n")
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        return path

    def start(self, dock, x, y, pointer):
        self.write_settings(instance_section(1, skin="test.qs", dock=dock, x=x, y=y))
        self.x.window_under(*pointer)
        self.process = self.run_program()
        return self.x.wait_window(CAPTION)[0]

    def wait_left(self, window, left):
        return wait_for(lambda: self.x.geometry(window)["x"] == left, f"the window's left edge at {left}")

    def click(self, x, y):
        self.x.window_under(x, y)
        self.x.run("xdotool", "click", "1")

    def marker(self, name):
        return os.path.join(self.targets, name)

    def test_a_docked_window_hides_into_the_edge_and_slides_out_at_its_lip(self):
        window = self.start(1, 634, 200, pointer=(100, 100))
        self.wait_left(window, SCREEN_W - 6)
        self.x.window_under(SCREEN_W - 2, 300)  # one of the last lip - 1 columns, within the window's rows
        self.wait_left(window, SCREEN_W - WIN_W)
        self.x.window_under(SCREEN_W - 200, 300)  # away from the window by more than its tolerance
        self.wait_left(window, SCREEN_W - 6)

    def test_a_hotspot_click_hides_the_window_then_runs_its_target(self):
        window = self.start(1, SCREEN_W - WIN_W, 200, pointer=(SCREEN_W - WIN_W + 34, 200 + 62))
        self.x.run("xdotool", "click", "1")
        wait_for(lambda: os.path.exists(self.marker("marker1")), "the hotspot's script to run")
        self.assertEqual(self.x.geometry(window)["x"], SCREEN_W - 6)
        self.assertIsNone(self.process.poll())

    def test_a_quit_hotspot_runs_its_target_and_ends_the_launcher(self):
        self.start(0, 300, 200, pointer=(600, 600))
        self.click(300 + 34, 200 + 122)
        wait_for(lambda: os.path.exists(self.marker("marker2")), "the hotspot's script to run")
        self.assertEqual(self.process.wait(10), 0)

    def test_a_target_is_one_name_whatever_characters_it_holds(self):
        self.start(0, 300, 200, pointer=(600, 600))
        self.click(300 + 34, 200 + 15)   # "x; touch …/pwned4": a name that opens nothing
        self.click(300 + 34, 200 + 182)  # the script whose name holds ; $( ) and back-quotes
        wait_for(lambda: os.path.exists(self.marker("marker3")), "the named script to run")
        for folder in (self.targets, self.folder, self.base):
            self.assertEqual([n for n in os.listdir(folder) if n.startswith("pwned")], [], folder)

    def test_a_docked_drag_runs_along_the_edge_and_is_stored_on_release(self):
        left = SCREEN_W - WIN_W
        window = self.start(1, left, 200, pointer=(left + 50, 200 + 215))
        self.x.run("xdotool", "mousedown", "1")
        for step in range(1, 11):  # down the right edge, 100 pixels in all
            self.x.run("xdotool", "mousemove", str(left + 50), str(200 + 215 + 10 * step))
        wait_for(lambda: self.x.geometry(window)["y"] == 300, "the window 100 pixels lower")
        self.x.run("xdotool", "mouseup", "1")
        wait_for(lambda: "skin_y=300\r\n" in self.stored(), "the new position in the settings file")
        self.assertIn(f"skin_x={left}\r\n", self.stored())
        self.assertIn("skin_edge=3\r\n", self.stored())

        # Across the middle of the screen: it jumps to the left edge and docks there.
        self.x.run("xdotool", "mousedown", "1")
        for x in (800, 500, 300, 290):
            self.x.run("xdotool", "mousemove", str(x), str(200 + 215 + 100))
        self.wait_left(window, 0)
        self.x.run("xdotool", "mouseup", "1")
        wait_for(lambda: "skin_edge=7\r\n" in self.stored(), "the left edge in the settings file")
        self.assertIn("skin_x=0\r\n", self.stored())
        self.assertIn("skin_y=300\r\n", self.stored())


if __name__ == "__main__":
    unittest.main(verbosity=2)

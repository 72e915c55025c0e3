# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher on a real X server: first start, the start chain, one copy of each
instance, and the failure paths."""
import os
import signal
import unittest

from program_case import ProgramCase, instance_section, settings_text
from x11_session import stays, wait_for, write_bitmap, write_bitmap_565, write_script

SKIN_CAPTION = r"^Quorvanta 2\.0 \(sample\.qs\)$"
DEFAULT_SETTINGS = settings_text(instance_section(1))


class LauncherStartTest(ProgramCase):
    def start(self):
        return self.run_program("quorvanta")

    def test_first_start_writes_the_defaults_and_shows_the_shaped_skin(self):
        # The pointer rests where the window will stand, so the docked window stays out.
        self.x.window_under(634 + 32, 200 + 116)
        self.start()
        self.x.confirm_message()
        window = self.x.wait_window(SKIN_CAPTION)[0]
        self.assertEqual(self.stored(), DEFAULT_SETTINGS)

        geometry = wait_for(lambda: (lambda g: g if (g["x"], g["y"]) == (634, 200) else None)(self.x.geometry(window)),
                            "the window at (634, 200)")
        self.assertEqual((geometry["width"], geometry["height"]), (64, 232))
        states = self.x.net_wm_state(window)
        self.assertIn("_NET_WM_STATE_ABOVE", states)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", states)
        self.assertIn("_NET_WM_STATE_SKIP_PAGER", states)

        # The magenta corners are cut out of the drawn shape...
        def covers(px, py):
            return any(x <= px < x + w and y <= py < y + h for (x, y, w, h) in self.x.bounding_shape(window))
        self.assertFalse(covers(0, 0))
        self.assertFalse(covers(63, 231))
        self.assertTrue(covers(32, 116))
        self.assertTrue(covers(0, 116))
        # ...and the pointer there reaches what lies beneath.
        frame = self.x.frame_of(window)
        self.assertEqual(self.x.window_under(634 + 32, 200 + 116), frame)
        self.assertEqual(self.x.window_under(634, 200), 0)

        # Resting on the first button (centre 34, 62 of the picture) shows its tool tip.
        self.x.window_under(634 + 30, 200 + 58)
        self.x.window_under(634 + 34, 200 + 62)
        tip = wait_for(lambda: self.x.tooltips(self.x.pid(window)), "the tool tip")[0]
        tip_at = self.x.geometry(tip)
        self.assertGreater(tip_at["x"], 634)
        self.assertGreater(tip_at["y"], 200 + 62)

    def test_without_the_sample_skin_the_program_says_so_and_ends(self):
        for name in ("sample.qs", "sample.bmp"):
            os.remove(os.path.join(self.skins, name))
        process = self.start()
        self.x.confirm_message()
        self.assertEqual(process.wait(10), 1)  # a failure, for whatever started it
        self.assertFalse(os.path.exists(self.ini))
        self.assertEqual(self.x.visible_windows("^Quorvanta"), [])

    def test_one_start_brings_up_every_instance_of_the_chain(self):
        self.write_settings(*(instance_section(n, dock=0, x=x, y=100) for n, x in ((1, 100), (2, 300), (3, 500))))
        self.start()
        windows = self.x.wait_window(SKIN_CAPTION, count=3)
        positions = wait_for(lambda: (lambda p: p if p == [100, 300, 500] else None)(
            sorted(self.x.geometry(w)["x"] for w in windows)), "the three windows in their places")
        self.assertEqual(positions, [100, 300, 500])
        self.assertEqual(len({self.x.pid(w) for w in windows}), 3)
        self.assertIn("launcher_current_instance=1\r\n", self.stored())

    def test_a_second_start_calls_out_the_running_launcher_and_ends_quietly(self):
        self.write_settings(instance_section(1))
        self.x.window_under(100, 100)
        first = self.run_program("quorvanta")
        window = self.x.wait_window(SKIN_CAPTION)[0]
        # Started again, or asked with --show as a desktop's shortcut asks.
        for arguments in ((), ("--show",)):
            wait_for(lambda: self.x.geometry(window)["x"] == 1280 - 6, "the launcher hidden at the right edge")
            second = self.run_program("quorvanta", arguments=arguments)
            self.assertEqual(second.wait(10), 0)
            wait_for(lambda: self.x.geometry(window)["x"] == 1280 - 64, "the launcher out")
            stays(lambda: self.x.geometry(window)["x"] == 1280 - 64, "the launcher out while the pointer has not come")
            self.assertEqual(self.x.visible_windows(SKIN_CAPTION), [window])
            self.x.window_under(1280 - 30, 300)  # it comes and goes: the launcher hides as usual
            self.x.window_under(100, 100)
            wait_for(lambda: self.x.geometry(window)["x"] == 1280 - 6, "the launcher hidden again")
        self.assertIsNone(first.poll())

    def test_a_start_after_the_chain_came_up_starts_nothing_and_one_killed_blocks_nothing(self):
        self.write_settings(*(instance_section(n, dock=0, x=x, y=100) for n, x in ((1, 100), (2, 300), (3, 500))))
        self.start()
        windows = self.x.wait_window(SKIN_CAPTION, count=3)
        pids = {self.x.pid(w) for w in windows}
        self.assertEqual(self.start().wait(10), 0)
        stays(lambda: len(self.x.visible_windows(SKIN_CAPTION)) == 3, "three launchers, no more")
        self.assertEqual({self.x.pid(w) for w in self.x.visible_windows(SKIN_CAPTION)}, pids)
        self.assertIn("launcher_current_instance=1\r\n", self.stored())

        # The first one killed: a start brings it back, and only it.
        first = next(w for w in windows if self.x.geometry(w)["x"] == 100)
        os.kill(self.x.pid(first), signal.SIGKILL)
        wait_for(lambda: len(self.x.visible_windows(SKIN_CAPTION)) == 2, "the killed launcher gone")
        self.start()
        wait_for(lambda: len(self.x.visible_windows(SKIN_CAPTION)) == 3, "the first launcher back")
        stays(lambda: len(self.x.visible_windows(SKIN_CAPTION)) == 3, "three launchers, no more")
        wait_for(lambda: "launcher_current_instance=1\r\n" in self.stored(), "the counter back at 1")

    def test_a_skin_whose_picture_is_missing_is_named_and_the_program_ends(self):
        self.write_settings(instance_section(1, skin="broken.qs"))
        with open(os.path.join(self.skins, "broken.qs"), "w") as f:
            f.write("[Init Skin]\nlauncher_build=17\nbmp_path=gone.bmp\nbmp_width=68\nbmp_height=236\n")
        process = self.start()
        self.x.confirm_message()
        self.assertEqual(process.wait(10), 1)
        self.assertEqual(self.x.visible_windows(r"^Quorvanta 2\.0"), [])
        self.assertIn("launcher_current_instance=1\r\n", self.stored())

    def write_skin(self, name, bitmap, width, height, hotspot_path=b""):
        """A skin description (names are bytes) for a bitmap, with one hotspot in its middle."""
        with open(os.path.join(self.skins.encode(), name), "wb") as f:
            f.write(b"[Init Skin]\nlauncher_build=18\nbmp_path=" + bitmap + b"\nbmp_width=%d\nbmp_height=%d\n"
                    % (width, height))
            if hotspot_path:
                f.write(b"[Hotspot 1]\nhotspot_left=10\nhotspot_top=10\nhotspot_width=20\nhotspot_height=10\n"
                        b"hotspot_path=" + hotspot_path + b"\nhotspot_tip=\nhotspot_quit=0\nhotspot_type=file\n")

    def test_a_sixteen_bit_skin_loses_its_key_colour(self):
        write_bitmap_565(os.path.join(self.skins, "deep.bmp"), 40, 30)
        self.write_skin(b"deep.qs", b"deep.bmp", 40, 30)
        self.write_settings(instance_section(1, skin="deep.qs", dock=0, x=100, y=100))
        self.start()
        window = self.x.wait_window(r"^Quorvanta 2\.0 \(deep\.qs\)$")[0]
        shape = wait_for(lambda: self.x.bounding_shape(window), "the window's shape")

        def covers(px, py):
            return any(x <= px < x + w and y <= py < y + h for (x, y, w, h) in shape)
        self.assertTrue(covers(20, 15))
        self.assertFalse(covers(0, 0))
        self.assertFalse(covers(39, 15))

    def test_skins_that_cannot_be_shown_are_named_and_the_program_ends(self):
        write_bitmap(os.path.join(self.skins, "face.bmp"), 40, 30, (30, 60, 90))
        os.mkfifo(os.path.join(self.skins, "pipe.bmp"))
        for what, bitmap, width, height in (("no width", b"face.bmp", 0, 30),
                                            ("larger than four screens", b"face.bmp", 32767, 32767),
                                            ("a pipe for a picture", b"pipe.bmp", 40, 30)):
            with self.subTest(what):
                self.write_skin(b"bad.qs", bitmap, width, height)
                self.write_settings(instance_section(1, skin="bad.qs"))
                process = self.start()
                self.x.confirm_message()
                self.assertEqual(process.wait(10), 1)
                self.assertEqual(self.x.visible_windows(r"^Quorvanta 2\.0"), [])
                self.assertIn("launcher_current_instance=1\r\n", self.stored())

    def test_file_names_that_are_no_text_reach_their_files(self):
        # "café" in Latin-1: no valid UTF-8, yet a file name like any other.
        write_bitmap(os.path.join(self.skins.encode(), b"caf\xe9.bmp"), 40, 30, (30, 60, 90))
        target = os.path.join(self.base.encode(), b"tr\xe9.sh")
        write_script(target, 'echo started > "$0.out"\n')
        self.write_skin(b"caf\xe9.qs", b"caf\xe9.bmp", 40, 30, hotspot_path=target)
        with open(self.ini, "wb") as f:
            f.write(settings_text(instance_section(1, skin="caf\xe9.qs", dock=0, x=100, y=100)).encode("latin-1"))
        self.start()
        self.x.wait_window(r"^Quorvanta 2\.0 \(caf.+\.qs\)$")
        self.x.window_under(100 + 20, 100 + 15)
        self.x.run("xdotool", "click", "1")
        wait_for(lambda: os.path.exists(target + b".out"), "the program named in Latin-1 to run")


if __name__ == "__main__":
    unittest.main(verbosity=2)

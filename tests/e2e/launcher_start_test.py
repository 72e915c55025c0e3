"""The installed launcher on a real X server: first start, the start chain and the failure paths."""
import os
import unittest

from program_case import ProgramCase, instance_section, settings_text
from x11_session import wait_for

SKIN_CAPTION = r"^Quorvanta 2\.0 \(sample\.qs\)$"
DEFAULT_SETTINGS = settings_text(instance_section(1))


class LauncherStartTest(ProgramCase):
    def start(self):
        return self.run_program("quorvanta")

    def read_ini(self):
        return self.stored()

    def test_first_start_writes_the_defaults_and_shows_the_shaped_skin(self):
        # The pointer rests where the window will stand, so the docked window stays out.
        self.x.window_under(634 + 32, 200 + 116)
        self.start()
        self.x.confirm_message()
        window = self.x.wait_window(SKIN_CAPTION)[0]
        self.assertEqual(self.read_ini(), DEFAULT_SETTINGS)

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
        self.assertEqual(process.wait(10), 0)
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
        self.assertIn("launcher_current_instance=1\r\n", self.read_ini())

    def test_a_skin_whose_picture_is_missing_is_named_and_the_program_ends(self):
        self.write_settings(instance_section(1, skin="broken.qs"))
        with open(os.path.join(self.skins, "broken.qs"), "w") as f:
            f.write("[Init Skin]\nlauncher_build=17\nbmp_path=gone.bmp\nbmp_width=68\nbmp_height=236\n")
        process = self.start()
        self.x.confirm_message()
        self.assertEqual(process.wait(10), 0)
        self.assertEqual(self.x.visible_windows(r"^Quorvanta 2\.0"), [])
        self.assertIn("launcher_current_instance=1\r\n", self.read_ini())


if __name__ == "__main__":
    unittest.main(verbosity=2)

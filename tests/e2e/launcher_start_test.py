"""The installed launcher on a real X server: first start, the start chain and the failure paths."""
import os
import shutil
import subprocess
import tempfile
import unittest

from x11_session import XSession, kill_programs_in, wait_for

INSTALLED = os.environ["QUORVANTA_INSTALLED"]
SKIN_CAPTION = r"^Quorvanta 2\.0 \(sample\.qs\)$"
DEFAULT_SETTINGS = (
    "[Quorvanta Options]\r\nlauncher_total_skins=1\r\nlauncher_current_instance=1\r\n"
    "[Skin 1]\r\nskin_path=sample.qs\r\nskin_dock=1\r\nskin_x=634\r\nskin_y=200\r\nskin_lip=6\r\n"
    "skin_tolerence_in=0\r\nskin_tolerence_out=20\r\nskin_anim_in=1\r\nskin_anim_out=0\r\n"
    "skin_anim_speed=35\r\nskin_anim_direction=1\r\nskin_delay=0.5\r\nskin_edge=3\r\n"
    "skin_always_visible=1\r\n")


def instance_section(n, x):
    return (f"[Skin {n}]\r\nskin_path=sample.qs\r\nskin_dock=0\r\nskin_x={x}\r\nskin_y=100\r\nskin_lip=6\r\n"
            "skin_tolerence_in=0\r\nskin_tolerence_out=20\r\nskin_anim_in=1\r\nskin_anim_out=0\r\n"
            "skin_anim_speed=35\r\nskin_anim_direction=1\r\nskin_delay=0.5\r\nskin_edge=3\r\n"
            "skin_always_visible=1\r\n")


class LauncherStartTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = XSession()

    @classmethod
    def tearDownClass(cls):
        cls.x.close()

    def setUp(self):
        self.base = tempfile.mkdtemp(prefix="quorvanta-program-")
        self.folder = os.path.join(self.base, "program")
        shutil.copytree(INSTALLED, self.folder)
        self.ini = os.path.join(self.folder, "quorvanta.ini")
        if os.path.exists(self.ini):
            os.remove(self.ini)
        self.processes = []

    def tearDown(self):
        kill_programs_in(self.folder)
        for process in self.processes:
            process.wait(5)
        # Windows of this test must be gone before the next one looks for its own.
        wait_for(lambda: not self.x.visible_windows("^Quorvanta"), "the test's windows to close")
        shutil.rmtree(self.base, ignore_errors=True)

    def start(self):
        # Started from another folder: the program must find its files beside itself.
        process = subprocess.Popen([os.path.join(self.folder, "quorvanta")], cwd=self.base, env=self.x.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def read_ini(self):
        with open(self.ini, "rb") as f:
            return f.read().decode("latin-1")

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
            os.remove(os.path.join(self.folder, "skins", name))
        process = self.start()
        self.x.confirm_message()
        self.assertEqual(process.wait(10), 0)
        self.assertFalse(os.path.exists(self.ini))
        self.assertEqual(self.x.visible_windows("^Quorvanta"), [])

    def test_one_start_brings_up_every_instance_of_the_chain(self):
        settings = DEFAULT_SETTINGS.replace("launcher_total_skins=1", "launcher_total_skins=3")
        settings = settings.replace("skin_x=634", "skin_x=100").replace("skin_dock=1", "skin_dock=0")
        with open(self.ini, "w", newline="") as f:
            f.write(settings + instance_section(2, 300) + instance_section(3, 500))
        self.start()
        windows = self.x.wait_window(SKIN_CAPTION, count=3)
        positions = wait_for(lambda: (lambda p: p if p == [100, 300, 500] else None)(
            sorted(self.x.geometry(w)["x"] for w in windows)), "the three windows in their places")
        self.assertEqual(positions, [100, 300, 500])
        self.assertEqual(len({self.x.pid(w) for w in windows}), 3)
        self.assertIn("launcher_current_instance=1\r\n", self.read_ini())

    def test_a_skin_whose_picture_is_missing_is_named_and_the_program_ends(self):
        with open(self.ini, "w", newline="") as f:
            f.write(DEFAULT_SETTINGS.replace("skin_path=sample.qs", "skin_path=broken.qs"))
        with open(os.path.join(self.folder, "skins", "broken.qs"), "w") as f:
            f.write("[Init Skin]\nlauncher_build=17\nbmp_path=gone.bmp\nbmp_width=68\nbmp_height=236\n")
        process = self.start()
        self.x.confirm_message()
        self.assertEqual(process.wait(10), 0)
        self.assertEqual(self.x.visible_windows(r"^Quorvanta 2\.0"), [])
        self.assertIn("launcher_current_instance=1\r\n", self.read_ini())


if __name__ == "__main__":
    unittest.main(verbosity=2)

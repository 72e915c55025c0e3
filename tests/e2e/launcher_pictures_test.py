# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher's skins on a scaled screen and under a compositing manager: a keyed
bitmap is repeated pixel for pixel at whole scales and smoothed without its key colour at others;
a picture with alpha draws its larger drawing where one is closer to the scale, blends with what
lies below only where a compositor runs, is cut at half alpha where none does, and lets clicks
through where nothing of it is seen; hotspots stay on their art."""
import os
import subprocess
import unittest

from program_case import Hotspot, ProgramCase, instance_section, write_skin
from x11_session import kill_programs_in, wait_for, write_png

W, H = 40, 30  # both skins, in their own pixels
KEYED_AT, ALPHA_AT = (60, 60), (160, 60)  # where they stand, before scaling
GREENS = ((0, 200, 0), (0, 90, 0))
RED, BLUE, WHITE, GREEN = (200, 40, 40), (40, 40, 200), (255, 255, 255), (40, 160, 40)
SPOT = Hotspot(10, 8, 16, 14, "/nowhere", tip="Spot")  # on the opaque part
HAND = (18, 15)  # the hand pointer's hot spot
ROW = 14  # where the pixels are read, in the skin's pixels


def keyed_pixel(x, y):
    """A one-pixel checker of two greens inside a frame of the key colour."""
    if x in (0, W - 1) or y in (0, H - 1):
        return (255, 0, 255, 255)
    return GREENS[(x + y) % 2] + (255,)


def alpha_pixel(x, y, opaque=RED):
    """Columns: transparent, opaque, three quarters and one quarter opaque."""
    if x < 8:
        return (0, 0, 0, 0)
    if x < 28:
        return opaque + (255,)
    return BLUE + ((192,) if x < 34 else (64,))


def write_keyed_bitmap(path):
    import struct
    stride = (W * 3 + 3) & ~3
    rows = b"".join(b"".join(bytes(keyed_pixel(x, y)[2::-1]) for x in range(W)) + b"\0" * (stride - W * 3)
                    for y in reversed(range(H)))
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54) +
                struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(rows), 2835, 2835, 0, 0) + rows)


def near(pixel, wanted, slack=3):
    return all(abs(a - b) <= slack for a, b in zip(pixel, wanted))


class LauncherPicturesTest(ProgramCase):
    def setUp(self):
        super().setUp()
        write_keyed_bitmap(os.path.join(self.skins, "keyed.bmp"))
        write_skin(os.path.join(self.skins, "keyed.qs"), "keyed.bmp", W, H)
        write_png(os.path.join(self.skins, "alpha.png"), W, H, alpha_pixel)
        # The larger drawing is told apart by its green.
        write_png(os.path.join(self.skins, "alpha@2x.png"), 2 * W, 2 * H,
                  lambda x, y: alpha_pixel(x // 2, y // 2, GREEN))
        write_skin(os.path.join(self.skins, "alpha.qs"), "alpha.png", W, H, [SPOT])
        self.x.normal_window("below", 0, 0, 700, 400)  # white under both launchers

    def start_compositor(self):
        compositor = subprocess.Popen(["xcompmgr"], env=self.x.env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (compositor.terminate(), compositor.wait(5)))
        selection = self.x.x.intern_atom("_NET_WM_CM_S0")
        wait_for(lambda: self.x.x.get_selection_owner(selection) != 0, "the compositing manager")
        return compositor

    def test_skins_at_each_scale_with_and_without_a_compositor(self):
        rows = [  # name, environment, scale, compositor
            ("scale 1", {}, 1, False),
            ("scale 1, compositor", {}, 1, True),
            ("scale 2", {"QT_SCALE_FACTOR": "2"}, 2, False),
            ("scale 2, compositor", {"QT_SCALE_FACTOR": "2"}, 2, True),
            ("scale 1.5", {"QT_SCALE_FACTOR": "1.5"}, 1.5, False),
            ("monitor at 1.5, compositor", {"QT_SCREEN_SCALE_FACTORS": "1.5"}, 1.5, True),
        ]
        only = os.environ.get("ONLY")
        for name, env, scale, composited in rows:
            if only and only != name:
                continue
            with self.subTest(name):
                compositor = self.start_compositor() if composited else None
                try:
                    self.check_skins(dict(self.x.env, **env), scale, composited)
                finally:
                    kill_programs_in(self.folder)
                    wait_for(lambda: not self.x.visible_windows("^Quorvanta"), "the launchers closed")
                    if compositor:
                        compositor.terminate()
                        compositor.wait(5)

    def check_skins(self, env, scale, composited):
        def px(value):
            return int(value * scale)

        self.write_settings(instance_section(1, skin="keyed.qs", dock=0, x=KEYED_AT[0], y=KEYED_AT[1]),
                            instance_section(2, skin="alpha.qs", dock=0, x=ALPHA_AT[0], y=ALPHA_AT[1]))
        self.run_program(env=env)
        keyed = self.x.wait_window(r"^Quorvanta 2\.0 \(keyed\.qs\)$")[0]
        alpha = self.x.wait_window(r"^Quorvanta 2\.0 \(alpha\.qs\)$")[0]
        for window, at in ((keyed, KEYED_AT), (alpha, ALPHA_AT)):
            # Qt sizes a window at a fractional scale from its scaled corners, a pixel either way.
            wait_for(lambda: near(self.x.rect(window), (px(at[0]), px(at[1]), px(W), px(H)), 0 if scale == 2 else 1),
                     "the launcher in place")

        # The keyed skin: its shape the picture's inside, scaled; nothing of the key colour drawn.
        kx, ky = px(KEYED_AT[0]), px(KEYED_AT[1])
        inside = (px(1), px(1), px(W - 1) - px(1), px(H - 1) - px(1))
        middle = (kx + px(W // 2), ky + px(H // 2))
        wait_for(lambda: self.x.pixels(*middle, 1, 1)[0][0][1] > 0, "the keyed skin drawn")
        shape = bounds(self.x.bounding_shape(keyed))
        self.assertTrue(near(shape, inside, 0 if scale == int(scale) else 1), f"shape {shape}, not {inside}")
        inside = shape
        drawn = self.x.pixels(kx + inside[0], ky + inside[1], inside[2], inside[3])
        for row in drawn:
            for pixel in row:
                self.assertEqual((pixel[0], pixel[2]), (0, 0), f"key colour blended in: {pixel}")
        if scale == int(scale):  # each of its pixels repeated, none made up
            for y, row in enumerate(drawn):
                for x, pixel in enumerate(row):
                    wanted = keyed_pixel((x + inside[0]) // int(scale), (y + inside[1]) // int(scale))[:3]
                    self.assertEqual(pixel, wanted, f"at {x}, {y}")

        # The alpha skin: the larger drawing where it is closer to the scale than the picture.
        ax, ay = px(ALPHA_AT[0]), px(ALPHA_AT[1])

        def at(column):
            return self.x.pixels(ax + px(column), ay + px(ROW), 1, 1)[0][0]
        opaque = GREEN if scale >= 1.5 else RED
        wait_for(lambda: at(18) == opaque, f"the alpha skin drawn in {opaque}")
        three_quarters, quarter = at(31), at(37)
        if composited:
            self.assertTrue(near(three_quarters, (94, 94, 214), 6), f"three quarters over white: {three_quarters}")
            self.assertTrue(near(quarter, (201, 201, 241), 6), f"a quarter over white: {quarter}")
        else:
            self.assertTrue(near(three_quarters, BLUE), f"three quarters, not blended: {three_quarters}")
            self.assertEqual(quarter, WHITE)  # cut away: the window below shows
        self.assertEqual(at(4), WHITE)
        # Clicks go through what is not seen, and only there.
        launcher = self.x.frame_of(alpha)
        self.assertNotEqual(self.x.window_under(ax + px(4), ay + px(ROW)), launcher)
        self.assertEqual(self.x.window_under(ax + px(31), ay + px(ROW)), launcher)
        self.assertEqual(self.x.window_under(ax + px(37), ay + px(ROW)) == launcher, composited)
        # The hotspot on its art, to the pixel.
        left, top = ax + px(SPOT.left), ay + px(SPOT.top)
        self.x.window_under(left, top)
        wait_for(lambda: self.x.cursor_hot_spot() == HAND, "the hand on the hotspot's corner")
        self.x.window_under(left - px(1), top + px(1))
        wait_for(lambda: self.x.cursor_hot_spot() != HAND, "no hand left of the hotspot")


def bounds(rects):
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    return (left, top, max(r[0] + r[2] for r in rects) - left, max(r[1] + r[3] for r in rects) - top)


if __name__ == "__main__":
    unittest.main(verbosity=2)

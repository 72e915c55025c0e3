# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Skins made to break the programs, as a shared download might be: markup where text belongs,
descriptions of gigabytes and pictures whose shape no server takes. Each program says what is
wrong, or shows the skin, and never freezes or vanishes."""
import os
import struct
import subprocess
import unittest

from program_case import EDITOR_WINDOW, Hotspot, ProgramCase, instance_section, write_skin
from x11_session import wait_for, write_bitmap

LAUNCHER = r"^Quorvanta 2\.0 \((.+)\.qs\)$"
EDITOR_TITLE = "Quorvanta Skin Editor"


def write_checkerboard(path, width, height):
    """A 1-bit Windows bitmap whose pixels alternate between magenta and grey: one rectangle of
    the shape for every other pixel."""
    stride = ((width + 31) // 32) * 4
    pattern = (b"\xaa" * stride, b"\x55" * stride)
    rows = b"".join(pattern[y % 2] for y in range(height))
    palette = bytes((255, 0, 255, 0, 128, 128, 128, 0))  # index 0 magenta, 1 grey (blue, green, red)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(rows), 2835, 2835, 2, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + rows)


class HostileSkinTest(ProgramCase):
    def setUp(self):
        super().setUp()
        self.pipe = os.path.join(self.base, "pipe")
        os.mkfifo(self.pipe)

    def start_launcher_with(self, skin):
        self.write_settings(instance_section(1, skin=skin, dock=0, x=100, y=100))
        return self.run_program("quorvanta")

    def start_editor_with(self, skin):
        process = subprocess.Popen([os.path.join(self.folder, "editor"), os.path.join(self.skins, skin)],
                                   cwd=self.base, env=self.x.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def assert_launcher_names_it_and_ends(self, process):
        self.x.confirm_message()
        self.assertEqual(process.wait(10), 1)
        self.assertEqual(self.x.visible_windows(r"^Quorvanta 2\.0"), [])

    def assert_editor_names_it_and_goes_on(self, process):
        self.x.confirm_message(EDITOR_TITLE)
        self.x.wait_window(EDITOR_WINDOW)
        self.assertIsNone(process.poll())
        process.kill()
        process.wait(10)

    def test_markup_naming_a_pipe_or_an_endless_file_is_shown_as_text(self):
        for name, target in (("pipe", self.pipe), ("zero", "/dev/zero")):
            markup = f"<img src={target}>"
            write_skin(os.path.join(self.skins, name + ".qs"), markup, 40, 30)
            with self.subTest(name, program="launcher"):
                self.assert_launcher_names_it_and_ends(self.start_launcher_with(name + ".qs"))
            with self.subTest(name, program="editor"):
                self.assert_editor_names_it_and_goes_on(self.start_editor_with(name + ".qs"))

    def test_a_tool_tip_naming_a_pipe_shows_as_text_and_the_launcher_goes_on(self):
        write_bitmap(os.path.join(self.skins, "face.bmp"), 60, 40, (30, 60, 90))
        write_skin(os.path.join(self.skins, "tip.qs"), "face.bmp", 60, 40,
                   [Hotspot(10, 10, 40, 20, "/bin/true", f"<b>tip</b><img src={self.pipe}>"),
                    Hotspot(10, 30, 40, 8, "/bin/true", "<img src=/dev/zero>")])
        process = self.start_launcher_with("tip.qs")
        window = self.x.wait_window(LAUNCHER)[0]
        for x, y in ((30, 20), (30, 34)):
            self.x.window_under(100 + x - 4, 100 + y - 2)
            self.x.window_under(100 + x, 100 + y)
            wait_for(lambda: self.x.tooltips(self.x.pid(window)), "the tool tip")
            self.x.window_under(600, 600)
            wait_for(lambda: not self.x.tooltips(self.x.pid(window)), "the tool tip to go")
        self.assertIsNone(process.poll())

    def test_a_description_of_gigabytes_is_refused_unread(self):
        huge = os.path.join(self.skins, "huge.qs")
        write_skin(huge, "sample.bmp", 64, 232)
        os.truncate(huge, 2 << 30)  # sparse: 2 GB to read, nothing on the disk
        with self.subTest(program="launcher"):
            self.assert_launcher_names_it_and_ends(self.start_launcher_with("huge.qs"))
        with self.subTest(program="editor"):
            self.assert_editor_names_it_and_goes_on(self.start_editor_with("huge.qs"))

    def test_a_complex_picture_is_shaped_over_the_window_it_shows(self):
        write_checkerboard(os.path.join(self.skins, "board.bmp"), 3000, 3000)
        write_skin(os.path.join(self.skins, "board.qs"), "board.bmp", 64, 232)
        self.start_launcher_with("board.qs")
        window = self.x.wait_window(LAUNCHER)[0]
        shape = wait_for(lambda: self.x.bounding_shape(window), "the window's shape")

        def covers(px, py):
            return any(x <= px < x + w and y <= py < y + h for (x, y, w, h) in shape)
        self.assertEqual([covers(x, 7) for x in range(4)], [True, False, True, False])
        self.assertEqual([covers(x, 8) for x in range(4)], [False, True, False, True])
        self.assertFalse(any(covers(64, y) for y in range(232)))

    def test_a_shape_no_server_takes_is_named_and_the_program_ends(self):
        # 3000 x 2000 alternating pixels make three million rectangles: 24 MB, over the 16 MB
        # the largest request may carry.
        write_checkerboard(os.path.join(self.skins, "board.bmp"), 3000, 2000)
        write_skin(os.path.join(self.skins, "board.qs"), "board.bmp", 3000, 2000)
        self.assert_launcher_names_it_and_ends(self.start_launcher_with("board.qs"))


if __name__ == "__main__":
    unittest.main(verbosity=2)

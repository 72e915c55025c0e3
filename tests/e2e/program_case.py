# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests of the installed programs share: a fresh copy of the program folder
for every test, settings files, starting the programs, and ending everything they started."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from collections import namedtuple

from wayland_session import open_session
from x11_session import kill_programs_in, wait_for

INSTALLED = os.environ.get("QUORVANTA_INSTALLED", "")  # set by run_e2e.sh
WINDOW_MANAGER = os.environ.get("QUORVANTA_WM", "openbox")  # as open_session starts it


def _kwin_major():
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "kwin-x11"], capture_output=True, text=True).stdout
    digits = version.split(":")[-1].split(".")[0]
    return int(digits) if digits.isdigit() else 0


def kept_above_under_kwin6(test):
    """Marks a test of a launcher that others may cover. kwin 6 keeps a dock above normal windows
    even when it asks to stand below them (_NET_WM_STATE_BELOW): its stacking list has the
    launcher over a window activated after it, while a window typed normal is covered. kwin 5
    puts such a dock among normal windows. There the test still runs and must fail."""
    if WINDOW_MANAGER == "kwin_x11" and _kwin_major() >= 6:
        return unittest.expectedFailure(test)
    return test


# The skin editor's main window: its skin's name (with a mark when changed), then the program's.
EDITOR_WINDOW = "^.+ \u2014 Quorvanta Skin Editor$"


def instance_section(n, skin="sample.qs", dock=1, x=634, y=200, edge=3, axis=1, on_top=1):
    """An instance section with the settings a first start writes, but for those given."""
    return (f"[Skin {n}]\r\nskin_path={skin}\r\nskin_dock={dock}\r\nskin_x={x}\r\nskin_y={y}\r\nskin_lip=6\r\n"
            "skin_tolerence_in=0\r\nskin_tolerence_out=20\r\nskin_anim_in=1\r\nskin_anim_out=0\r\n"
            f"skin_anim_speed=35\r\nskin_anim_direction={axis}\r\nskin_delay=0.5\r\nskin_edge={edge}\r\n"
            f"skin_always_visible={on_top}\r\n")


# A hotspot of a skin: its rectangle in picture pixels, its target, and what it says and does.
Hotspot = namedtuple("Hotspot", "left top width height path tip quit kind", defaults=("", 0, "file"))


def write_skin(path, bitmap, width, height, hotspots=()):
    """A skin description for a bitmap of width x height pixels, with these hotspots."""
    lines = ["[Init Skin]", "launcher_build=18", f"bmp_path={bitmap}", f"bmp_width={width}", f"bmp_height={height}"]
    for n, spot in enumerate(hotspots, 1):
        lines += [f"[Hotspot {n}]", f"hotspot_left={spot.left}", f"hotspot_top={spot.top}",
                  f"hotspot_width={spot.width}", f"hotspot_height={spot.height}", f"hotspot_path={spot.path}",
                  f"hotspot_tip={spot.tip}", f"hotspot_quit={spot.quit}", f"hotspot_type={spot.kind}"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_settings(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1")


def docking_positions(screen, window, lip):
    """Every docking position with each slide axis of the corners, for a window of the given size
    on a screen of the given size: (edge, axis, shown place, hidden place, a point of its approach
    zone on its lip). The points lie in no other position's zone."""
    (screen_w, screen_h), (win_w, win_h) = screen, window
    right, bottom = screen_w - win_w, screen_h - win_h
    return [
        (1, 1, (540, 0), (540, lip - win_h), (640, 2)),                                      # top
        (3, 1, (right, 350), (screen_w - lip, 350), (screen_w - 2, 400)),                     # right
        (5, 1, (540, bottom), (540, screen_h - lip), (640, screen_h - 2)),                    # bottom
        (7, 1, (0, 350), (lip - win_w, 350), (1, 400)),                                       # left
        (2, 1, (right, 0), (screen_w - lip, 0), (screen_w - 2, 50)),                          # top right, X
        (2, 2, (right, 0), (right, lip - win_h), (right + 100, 2)),                           # top right, Y
        (4, 1, (right, bottom), (screen_w - lip, bottom), (screen_w - 2, bottom + 50)),       # bottom right, X
        (4, 2, (right, bottom), (right, screen_h - lip), (right + 100, screen_h - 2)),        # bottom right, Y
        (6, 1, (0, bottom), (lip - win_w, bottom), (1, bottom + 50)),                         # bottom left, X
        (6, 2, (0, bottom), (0, screen_h - lip), (100, screen_h - 2)),                        # bottom left, Y
        (8, 1, (0, 0), (lip - win_w, 0), (1, 50)),                                            # top left, X
        (8, 2, (0, 0), (0, lip - win_h), (100, 2)),                                           # top left, Y
    ]


def on_screen(place, screen, window):
    """The launcher's native window for a place: the part of the window on the screen, or a pixel
    at its edge when none is (the rest of a launcher is not there at all); (x, y, width, height)."""
    (x, y), (screen_w, screen_h), (win_w, win_h) = place, screen, window
    left, top, right, bottom = max(x, 0), max(y, 0), min(x + win_w, screen_w), min(y + win_h, screen_h)
    if right <= left or bottom <= top:
        return min(left, screen_w - 1), min(top, screen_h - 1), 1, 1
    return left, top, right - left, bottom - top


def settings_text(*sections, total=None):
    total = len(sections) if total is None else total
    return (f"[Quorvanta Options]\r\nlauncher_total_skins={total}\r\nlauncher_current_instance=1\r\n"
            + "".join(sections))


class ProgramCase(unittest.TestCase):
    SCREEN = (1280, 800)  # Xvfb screen in pixels

    @classmethod
    def setUpClass(cls):
        cls.x = open_session(*cls.SCREEN)

    @classmethod
    def tearDownClass(cls):
        cls.x.close()

    def setUp(self):
        self.base = tempfile.mkdtemp(prefix="quorvanta-e2e-")
        self.folder = os.path.join(self.base, "program")
        shutil.copytree(INSTALLED, self.folder)
        self.skins = os.path.join(self.folder, "skins")
        self.ini = os.path.join(self.folder, "quorvanta.ini")
        if os.path.exists(self.ini):
            os.remove(self.ini)
        self.processes = []
        self.said = []

    def tearDown(self):
        if self._failed():
            try:
                sys.stderr.write("--- the windows on the screen:\n" + "".join(f"{line}\n" for line in self.x.describe_windows()))
            except Exception as e:  # what is shown must not hide the failure itself
                sys.stderr.write(f"--- the windows could not be listed: {e}\n")
        kill_programs_in(self.folder)
        for process in self.processes:
            process.wait(5)
        # Windows of this test must be gone before the next one looks for its own.
        wait_for(lambda: not self.x.visible_windows("^Quorvanta"), "the test's windows to close")
        if self._failed():
            for path, process in self.said:
                with open(path, errors="replace") as f:
                    sys.stderr.write(f"--- {os.path.basename(path)}, exit status {process.returncode}:\n{f.read()}")
        shutil.rmtree(self.base, ignore_errors=True)

    def run_program(self, name="quorvanta", env=None, arguments=()):
        # Started from another folder: the program must find its files beside itself.
        # What it says on its standard error is shown should the test fail.
        path = os.path.join(self.base, f"{name}-{len(self.processes)}.stderr")
        with open(path, "wb") as said:
            process = subprocess.Popen([os.path.join(self.folder, name), *arguments], cwd=self.base, env=env or self.x.env,
                                       stdout=subprocess.DEVNULL, stderr=said)
        self.processes.append(process)
        self.said.append((path, process))
        return process

    def _failed(self):
        result = getattr(self, "_outcome", None) and self._outcome.result
        return bool(result) and any(test is self for test, _ in result.failures + result.errors)

    def write_settings(self, *sections, total=None):
        with open(self.ini, "w", newline="") as f:
            f.write(settings_text(*sections, total=total))

    def stored(self):
        return read_settings(self.ini)

    def drag(self, start, *points):
        """Presses the left button at start and moves the pointer through points; the button stays
        down (and comes up when the test ends, so that a failed test leaves it up for the next)."""
        self.x.window_under(*start)
        self.x.run("xdotool", "mousedown", "1")
        self.addCleanup(self.x.run, "xdotool", "mouseup", "1")
        for x, y in points:
            self.x.run("xdotool", "mousemove", str(x), str(y))

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the README's pictures from the installed programs on their own X server (Xvfb with
openbox): the sample skin on a plain desktop, its popup menu with the Setup submenu, the skin
editor with the sample skin open, and both sample skins over a striped desktop under a
compositing manager (xcompmgr), at scale 1 and at scale 2.
Usage: screenshots.py PROGRAM_FOLDER OUTPUT_FOLDER"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from x11_session import XSession, kill_programs_in, wait_for  # noqa: E402
from Xlib import X, Xatom  # noqa: E402

DESKTOP = (0x4a, 0x6e, 0x8a)  # the root window's colour behind the shaped launcher
# Where the two sample skins stand at scale 1. The glass picture keeps 4 pixels around its panel
# for the shadow, so it stands 4 higher and its panel lines up with the sample's.
SKINS = (("sample.qs", 44, 34), ("glass.qs", 144, 30))
SCENE = (20, 10, 220, 280)  # what skins.png shows at scale 1: both skins, 24 pixels around them
SCENE_SCREEN = (320, 320)  # the screen at scale 1; at scale 2 it doubles with the scene
STRIPES = ((0xf4, 0xa9, 0x3a), (0x2a, 0x9d, 0xa8))  # the desktop's colour at the top and the bottom


def settings(*skins):
    """The settings file, with a floating launcher for each (skin, x, y)."""
    text = f"[Quorvanta Options]\r\nlauncher_total_skins={len(skins)}\r\nlauncher_current_instance=1\r\n"
    for n, (skin, x, y) in enumerate(skins, 1):
        text += (f"[Skin {n}]\r\nskin_path={skin}\r\nskin_dock=0\r\nskin_x={x}\r\nskin_y={y}\r\nskin_lip=6\r\n"
                 "skin_tolerence_in=0\r\nskin_tolerence_out=20\r\nskin_anim_in=1\r\nskin_anim_out=0\r\n"
                 "skin_anim_speed=35\r\nskin_anim_direction=1\r\nskin_delay=0.5\r\nskin_edge=3\r\n"
                 "skin_always_visible=1\r\n")
    return text


def write_png(path, width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def grab(session, x, y, width, height):
    """The screen's pixels in a rectangle, as rows of RGB bytes."""
    data = session.x.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
    rows = []
    for row in range(height):
        line = data[row * width * 4:(row + 1) * width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return rows


def steady(session, box):
    """Waits until the rectangle looks the same twice in a row, and returns its pixels."""
    last = [None]

    def settled():
        now = grab(session, *box)
        same, last[0] = now == last[0], now
        return now if same else None
    return wait_for(settled, "the picture to settle")


def bounds(session, windows, margin):
    boxes = [session.geometry(session.frame_of(w)) for w in windows]
    left = max(0, min(b["x"] for b in boxes) - margin)
    top = max(0, min(b["y"] for b in boxes) - margin)
    screen = session.x.screen()
    right = min(max(b["x"] + b["width"] for b in boxes) + margin, screen.width_in_pixels)
    bottom = min(max(b["y"] + b["height"] for b in boxes) + margin, screen.height_in_pixels)
    return left, top, right - left, bottom - top


def stripes(u, v):
    """The desktop's colour at a point in scale-1 pixels: dark diagonal stripes over a gradient,
    defined at any point so that the scaled scene is the same picture, only finer."""
    t = min(max((v - SCENE[1]) / SCENE[3], 0.0), 1.0)
    across = (u + v) / 48 % 1.0
    light = 0.55 + 0.45 * min(1.0, max(0.0, (abs(across - 0.5) - 0.2) * 32 + 0.5))
    return tuple(int((a + (b - a) * t) * light) for a, b in zip(*STRIPES))


def paint_desktop(session, scale):
    """Makes the stripes the root window's background. The pixmap is also named in _XROOTPMAP_ID,
    where a compositing manager looks for the desktop it draws (without it, xcompmgr draws grey)."""
    screen = session.x.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    pixmap = screen.root.create_pixmap(width, height, screen.root_depth)
    gc = pixmap.create_gc()
    step = max(1, 200000 // (width * 4))  # rows per request, within the core protocol's request size
    for top in range(0, height, step):
        count = min(step, height - top)
        data = bytearray()
        for y in range(top, top + count):
            for x in range(width):
                red, green, blue = stripes((x + 0.5) / scale, (y + 0.5) / scale)
                data += bytes((blue, green, red, 0))
        pixmap.put_image(gc, 0, top, width, count, X.ZPixmap, screen.root_depth, 0, bytes(data))
    screen.root.change_attributes(background_pixmap=pixmap)
    screen.root.change_property(session.x.intern_atom("_XROOTPMAP_ID"), Xatom.PIXMAP, 32, [pixmap.id])
    screen.root.clear_area()
    session.x.sync()


def sample_shots(folder, work, output):
    """The sample skin alone, its menu, and the skin editor."""
    with open(os.path.join(folder, "quorvanta.ini"), "w", newline="") as f:
        f.write(settings(("sample.qs", 40, 30)))
    session = XSession(640, 520)
    processes = []
    try:
        root = session.x.screen().root
        root.change_attributes(background_pixel=(DESKTOP[0] << 16) | (DESKTOP[1] << 8) | DESKTOP[2])
        root.clear_area()
        session.x.sync()
        session.run("xdotool", "mousemove", "630", "510")

        def start(*command):
            processes.append(subprocess.Popen(command, cwd=work, env=session.env,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            return processes[-1]
        launcher = start(os.path.join(folder, "quorvanta"))
        window = session.wait_window(r"^Quorvanta 2\.0 \(sample\.qs\)$")[0]
        wait_for(lambda: session.geometry(window)["x"] == 40, "the launcher at its place")
        box = bounds(session, [window], 24)
        write_png(os.path.join(output, "launcher.png"), box[2], box[3], steady(session, box))

        session.window_under(40 + 34, 30 + 200)
        session.run("xdotool", "click", "3")
        wait_for(lambda: session.popup_menus(launcher.pid), "the popup menu")
        session.key("Down", "Down", "Right", "Down")  # Setup.. open, "Start at login" active
        menus = wait_for(lambda: (lambda m: m if len(m) == 2 else None)(session.popup_menus(launcher.pid)),
                         "the Setup submenu")
        box = bounds(session, [window] + menus, 12)
        write_png(os.path.join(output, "menu.png"), box[2], box[3], steady(session, box))
        session.key("Escape", "Escape")
        wait_for(lambda: not session.popup_menus(launcher.pid), "the menu to close")
        launcher.terminate()
        wait_for(lambda: not session.visible_windows(r"^Quorvanta 2\.0"), "the launcher to close")

        start(os.path.join(folder, "editor"), os.path.join(folder, "skins", "sample.qs"))
        editor = session.wait_window("^sample.qs \u2014 Quorvanta Skin Editor$")[0]
        session.run("xdotool", "mousemove", "630", "510")
        box = bounds(session, [editor], 12)
        write_png(os.path.join(output, "editor.png"), box[2], box[3], steady(session, box))
    finally:
        for process in processes:
            process.kill()
            process.wait()
        session.close()


def skins_shot(folder, work, output, scale):
    """Both sample skins over the stripes with xcompmgr running, so that the glass skin's panel
    and shadow let the desktop through; at scale 2 the launcher draws glass@2x.png."""
    with open(os.path.join(folder, "quorvanta.ini"), "w", newline="") as f:
        f.write(settings(*SKINS))
    session = XSession(SCENE_SCREEN[0] * scale, SCENE_SCREEN[1] * scale)
    compositor = launcher = None
    try:
        paint_desktop(session, scale)
        session.run("xdotool", "mousemove", str(SCENE_SCREEN[0] * scale - 1), str(SCENE_SCREEN[1] * scale - 1))
        compositor = subprocess.Popen(["xcompmgr"], env=session.env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        selection = session.x.intern_atom("_NET_WM_CM_S0")
        wait_for(lambda: session.x.get_selection_owner(selection) != 0, "the compositing manager")
        # The first launcher starts the second instance itself, in the same environment.
        launcher = subprocess.Popen([os.path.join(folder, "quorvanta")], cwd=work,
                                    env=dict(session.env, QT_SCALE_FACTOR=str(scale)),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for skin, x, y in SKINS:
            window = session.wait_window(r"^Quorvanta 2\.0 \(" + re.escape(skin) + r"\)$")[0]
            at = wait_for(lambda: (lambda g: g if (g["x"], g["y"]) == (x * scale, y * scale) else None)(
                session.geometry(window)), f"{skin} at its place")
            middle = (at["x"] + at["width"] // 2, at["y"] + at["height"] // 2)
            desktop = bytes(stripes((middle[0] + 0.5) / scale, (middle[1] + 0.5) / scale))
            wait_for(lambda: grab(session, *middle, 1, 1)[0] != desktop, f"{skin} drawn")
        box = tuple(value * scale for value in SCENE)
        name = "skins.png" if scale == 1 else f"skins@{scale}x.png"
        write_png(os.path.join(output, name), box[2], box[3], steady(session, box))
    finally:
        kill_programs_in(folder)  # both instances, the second not being our child
        if launcher:
            launcher.wait()
        if compositor:
            compositor.terminate()
            compositor.wait()
        session.close()


def main(program, output):
    os.makedirs(output, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quorvanta-shots-")
    folder = os.path.join(work, "program")
    shutil.copytree(program, folder)
    try:
        sample_shots(folder, work, output)
        for scale in (1, 2):
            skins_shot(folder, work, output, scale)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/env python3
"""Takes the README's pictures from the installed programs on their own X server (Xvfb with
openbox): the sample skin on a plain desktop, its popup menu with the Setup submenu, and the
skin editor with the sample skin open. Usage: screenshots.py PROGRAM_FOLDER OUTPUT_FOLDER"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from x11_session import XSession, wait_for  # noqa: E402
from Xlib import X  # noqa: E402

DESKTOP = (0x4a, 0x6e, 0x8a)  # the root window's colour behind the shaped launcher
SETTINGS = ("[Quorvanta Options]\r\nlauncher_total_skins=1\r\nlauncher_current_instance=1\r\n[Skin 1]\r\n"
            "skin_path=sample.qs\r\nskin_dock=0\r\nskin_x=40\r\nskin_y=30\r\nskin_lip=6\r\nskin_tolerence_in=0\r\n"
            "skin_tolerence_out=20\r\nskin_anim_in=1\r\nskin_anim_out=0\r\nskin_anim_speed=35\r\n"
            "skin_anim_direction=1\r\nskin_delay=0.5\r\nskin_edge=3\r\nskin_always_visible=1\r\n")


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


def main(program, output):
    os.makedirs(output, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quorvanta-shots-")
    folder = os.path.join(work, "program")
    shutil.copytree(program, folder)
    with open(os.path.join(folder, "quorvanta.ini"), "w", newline="") as f:
        f.write(SETTINGS)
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
        editor = session.wait_window(r"^Quorvanta Skin Editor \(for Quorvanta 1\.5\)$")[0]
        session.run("xdotool", "mousemove", "630", "510")
        box = bounds(session, [editor], 12)
        write_png(os.path.join(output, "editor.png"), box[2], box[3], steady(session, box))
    finally:
        for process in processes:
            process.kill()
            process.wait()
        session.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the programs' icon: a rounded dark tile holding a slim light panel with three round
buttons, the launcher's own shape. Writes the scalable icons/hicolor/scalable/apps/quorvanta.svg
and the PNG sizes desktops ask for, from the one list of shapes below. Run it from this folder
to redraw them; the build only installs the files."""
import math
import os
import struct
import zlib

SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
CANVAS = 256  # the shapes are given on a 256-unit square

TILE = dict(x0=16, y0=16, x1=240, y1=240, r=52, top=(0x3a, 0x4f, 0x78), bottom=(0x1d, 0x27, 0x3d))
PANEL = dict(x0=86, y0=34, x1=170, y1=222, r=34, colour=(0xee, 0xf2, 0xf8))
BUTTONS = [  # centre x, centre y, radius, colour
    (128, 80, 22, (0xf2, 0x9f, 0x3d)),
    (128, 128, 22, (0x2f, 0xb3, 0xa1)),
    (128, 176, 22, (0x58, 0x8c, 0xe8)),
]
SS = 4  # subsamples per axis and pixel


def in_rounded_box(x, y, box):
    cx = min(max(x, box["x0"] + box["r"]), box["x1"] - box["r"])
    cy = min(max(y, box["y0"] + box["r"]), box["y1"] - box["r"])
    return box["x0"] <= x <= box["x1"] and box["y0"] <= y <= box["y1"] and \
        math.hypot(x - cx, y - cy) <= box["r"]


def shapes_at(x, y):
    """The colour at a point of the canvas, or None outside the tile."""
    if not in_rounded_box(x, y, TILE):
        return None
    t = (y - TILE["y0"]) / (TILE["y1"] - TILE["y0"])
    colour = tuple(a + (b - a) * t for a, b in zip(TILE["top"], TILE["bottom"]))
    if in_rounded_box(x, y, PANEL):
        colour = PANEL["colour"]
    for cx, cy, r, button in BUTTONS:
        if math.hypot(x - cx, y - cy) <= r:
            colour = button
    return colour


def render(size):
    scale = CANVAS / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            total, hits = [0.0, 0.0, 0.0], 0
            for sy in range(SS):
                for sx in range(SS):
                    colour = shapes_at((px + (sx + 0.5) / SS) * scale, (py + (sy + 0.5) / SS) * scale)
                    if colour:
                        hits += 1
                        for i in range(3):
                            total[i] += colour[i]
            if hits:
                row += bytes(round(total[i] / hits) for i in range(3)) + bytes((round(255 * hits / SS ** 2),))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))
    return rows


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    hexc = lambda c: "#%02x%02x%02x" % c
    t, p = TILE, PANEL
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS}" height="{CANVAS}" viewBox="0 0 {CANVAS} {CANVAS}">',
        '<defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{hexc(t["top"])}"/><stop offset="1" stop-color="{hexc(t["bottom"])}"/>'
        '</linearGradient></defs>',
        f'<rect x="{t["x0"]}" y="{t["y0"]}" width="{t["x1"] - t["x0"]}" height="{t["y1"] - t["y0"]}" '
        f'rx="{t["r"]}" fill="url(#tile)"/>',
        f'<rect x="{p["x0"]}" y="{p["y0"]}" width="{p["x1"] - p["x0"]}" height="{p["y1"] - p["y0"]}" '
        f'rx="{p["r"]}" fill="{hexc(p["colour"])}"/>',
    ]
    parts += [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{hexc(c)}"/>' for cx, cy, r, c in BUTTONS]
    return "\n".join(parts + ["</svg>", ""])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    scalable = os.path.join(here, "icons/hicolor/scalable/apps")
    os.makedirs(scalable, exist_ok=True)
    with open(os.path.join(scalable, "quorvanta.svg"), "w") as f:
        f.write(svg())
    for size in SIZES:
        folder = os.path.join(here, f"icons/hicolor/{size}x{size}/apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "quorvanta.png"), "wb") as f:
            f.write(png(size, size, render(size)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the sample skin's picture, sample.bmp: a slim panel with three round buttons
(home folder, web, notes) on a magenta background, which the launcher cuts away.
Run it from this folder to redraw the picture; the launcher only needs the .bmp."""
import math
import struct

W, H = 64, 232
MAGENTA = (255, 0, 255)
BUTTONS = [(34, 62), (34, 122), (34, 182)]  # centres; radius 20
SS = 4  # subsamples per axis


def rounded_box(x, y, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle (negative inside)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def house(x, y, cx, cy):
    # roof: triangle; body: square with a door cut out
    if cy - 11 <= y <= cy - 1 and abs(x - cx) <= (y - (cy - 11)) * 1.1:
        return True
    if cy - 2 <= y <= cy + 10 and abs(x - cx) <= 8:
        return not (cy + 3 <= y and abs(x - cx) <= 2.5)
    return False


def globe(x, y, cx, cy):
    d = math.hypot(x - cx, y - cy)
    if 10 <= d <= 12:
        return True
    if d < 10:
        if abs(y - cy) <= 0.8 or abs(abs(y - cy) - 5.5) <= 0.7:
            return True
        if abs(x - cx) <= 0.8:
            return True
        e = ((x - cx) / 5.0) ** 2 + ((y - cy) / 10.5) ** 2
        return 0.82 <= e <= 1.0
    return False


def page(x, y, cx, cy):
    x0, x1, y0, y1 = cx - 8, cx + 8, cy - 11, cy + 11
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    if x - x1 + 6 > y - y0:  # folded corner cut off
        return False
    on_edge = x - x0 < 1.6 or x1 - x < 1.6 or y - y0 < 1.6 or y1 - y < 1.6 or abs((x - x1 + 6) - (y - y0)) < 1.2
    lines = x0 + 4 <= x <= x1 - 4 and any(abs(y - ly) < 0.8 for ly in (cy - 2, cy + 2, cy + 6))
    return on_edge or lines


GLYPHS = [house, globe, page]


def sample(x, y):
    d = rounded_box(x, y, 0.5, 0.5, W - 0.5, H - 0.5, 14)
    if d > 0:
        return None
    t = y / H
    colour = mix((44, 60, 98), (20, 28, 50), t)
    if d > -2.2:
        return (110, 146, 206)
    # the lip: an accent stripe that stays on screen when the panel hides at the right edge
    if 2.5 <= x <= 5 and 24 <= y <= H - 24:
        return (255, 168, 56)
    # the mark at the top: a ring with a tail
    rd = math.hypot(x - 34, y - 20)
    if 5 <= rd <= 8 or (x - 34 > 3 and y - 20 > 3 and abs((x - 34) - (y - 20)) < 1.3 and x < 44):
        return (255, 168, 56)
    for (cx, cy), glyph in zip(BUTTONS, GLYPHS):
        bd = math.hypot(x - cx, y - cy)
        if bd <= 20:
            if bd > 18.3:
                return (130, 170, 236)
            if glyph(x, y, cx, cy):
                return (244, 246, 252)
            return mix((72, 98, 150), (46, 64, 104), (y - cy + 20) / 40)
    return colour


def render():
    rows = []
    for py in range(H):
        row = []
        for px in range(W):
            inside = []
            for sy in range(SS):
                for sx in range(SS):
                    c = sample(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    if c is not None:
                        inside.append(c)
            # the outline stays hard so no pixel blends towards the key colour
            if len(inside) * 2 < SS * SS:
                row.append(MAGENTA)
            else:
                row.append(tuple(min(255, round(sum(c[i] for c in inside) / len(inside))) for i in range(3)))
        rows.append(row)
    return rows


def write_bmp(path, rows):
    stride = (W * 3 + 3) & ~3
    pixels = b""
    for row in reversed(rows):  # bottom-up
        line = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in row)
        pixels += line + b"\0" * (stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    write_bmp("sample.bmp", render())

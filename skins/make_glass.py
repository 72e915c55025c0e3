#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the glass skin's pictures: glass.png and glass@2x.png, a translucent panel with a
soft shadow and three round buttons (home folder, web, notes), in straight RGBA.
Both are drawn from the same geometry, the second at twice the resolution, so it stays
sharp on monitors scaled by 2. Run it from this folder; the launcher only needs the PNGs."""
import functools
import math
import struct
import zlib

# The glyphs and shapes are the first sample skin's, so that both skins draw the same buttons.
from make_sample import globe, house, mix, page, rounded_box

W, H = 72, 240  # the 1x picture
PAD = 4  # room around the panel for the shadow to fade out
PANEL = (PAD, PAD, W - PAD, H - PAD)  # 64 x 232, the size of the first sample's panel
RADIUS = 14
BUTTONS = [(PAD + 34, PAD + 62), (PAD + 34, PAD + 122), (PAD + 34, PAD + 182)]  # radius 20
MARK = (PAD + 34, PAD + 20)
SS = 4  # subsamples per axis where an edge may cross the pixel
GLASS_ALPHA = 0.8
SHADOW_ALPHA = 0.35
SHADOW_REACH = 4.0


def smoothstep(e0, e1, v):
    t = min(max((v - e0) / (e1 - e0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


GLYPHS = [house, globe, page]


def on_mark(x, y):
    mx, my = MARK
    rd = math.hypot(x - mx, y - my)
    return 5 <= rd <= 8 or (x - mx > 3 and y - my > 3 and abs((x - mx) - (y - my)) < 1.3 and x < mx + 10)


def over(top, alpha, under):
    """Straight-alpha 'top over under'; under is (r, g, b, a)."""
    a = alpha + under[3] * (1 - alpha)
    if a <= 0:
        return (0, 0, 0, 0.0)
    k = under[3] * (1 - alpha)
    return tuple((top[i] * alpha + under[i] * k) / a for i in range(3)) + (a,)


@functools.lru_cache(maxsize=None)
def glass_colour(y):
    y0, y1 = PANEL[1], PANEL[3]
    colour = mix((34, 52, 96), (14, 22, 46), (y - y0) / (y1 - y0))
    # a faint sheen on the upper part, as if lit from above
    return mix(colour, (190, 214, 255), 0.22 * (1 - smoothstep(0, 56, y - y0)))


@functools.lru_cache(maxsize=None)
def button_fill(dy):
    return mix((74, 102, 158), (42, 60, 100), (dy + 20) / 40) + (1.0,)


def sample(x, y):
    """Straight RGBA (alpha 0..1) at a point in 1x picture units."""
    d = rounded_box(x, y, *PANEL, RADIUS)
    if d > 0:
        # only outside the panel, so the glass keeps its own translucency
        fade = 1 - smoothstep(0, SHADOW_REACH, d)
        return (4, 8, 20, SHADOW_ALPHA * fade * fade)
    if d > -1:
        return (128, 162, 222, 0.9)
    if on_mark(x, y):
        return (255, 168, 56, 1.0)
    for (cx, cy), glyph in zip(BUTTONS, GLYPHS):
        bd = math.hypot(x - cx, y - cy)
        if bd <= 20:
            if bd > 18.3:
                return (140, 178, 240, 1.0)
            if glyph(x, y, cx, cy):
                return (244, 246, 252, 1.0)
            return button_fill(y - cy)
        if bd < 23:
            # the button sits slightly above the glass; a faint shade just below it
            s = 0.3 * (1 - smoothstep(20, 23, bd)) * smoothstep(-8, 12, y - cy)
            return over((0, 0, 0), s, glass_colour(y) + (GLASS_ALPHA,))
    return glass_colour(y) + (GLASS_ALPHA,)


def needs_subsamples(x, y, half):
    """Whether an edge may cross the pixel centred at (x, y) whose half-size is half (1x units)."""
    x0, y0, x1, y1 = PANEL
    d = rounded_box(x, y, x0, y0, x1, y1, RADIUS)
    if -1 - 2 * half <= d <= 2 * half:
        return True
    for cx, cy in BUTTONS:
        bd = math.hypot(x - cx, y - cy)
        # the glyphs stay within 14 of the centre; between them and the rim the fill is smooth
        if bd <= 14 + 2 * half or 18.3 - 2 * half <= bd <= 23 + 2 * half:
            return True
    return math.hypot(x - MARK[0], y - MARK[1]) <= 16


def render(scale):
    w, h = W * scale, H * scale
    half = 0.5 / scale
    rows = []
    for py in range(h):
        row = bytearray()
        for px in range(w):
            cx, cy = (px + 0.5) / scale, (py + 0.5) / scale
            if needs_subsamples(cx, cy, half):
                points = [((px + (sx + 0.5) / SS) / scale, (py + (sy + 0.5) / SS) / scale)
                          for sy in range(SS) for sx in range(SS)]
            else:
                points = [(cx, cy)]
            # average premultiplied, so colour does not bleed from transparent subsamples
            acc = [0.0, 0.0, 0.0, 0.0]
            for qx, qy in points:
                r, g, b, a = sample(qx, qy)
                acc[0] += r * a
                acc[1] += g * a
                acc[2] += b * a
                acc[3] += a
            alpha = round(acc[3] / len(points) * 255)
            if alpha == 0:
                row += b"\0\0\0\0"
            else:
                row += bytes(min(255, round(acc[i] / acc[3])) for i in range(3)) + bytes((alpha,))
        rows.append(bytes(row))
    return w, h, rows


def write_png(path, w, h, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + row for row in rows)  # filter type 0 on every line
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    write_png("glass.png", *render(1))
    write_png("glass@2x.png", *render(2))

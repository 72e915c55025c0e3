# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes old-format skins: records of 410 bytes, text padded with blanks."""


def record(bitmap, left, top, width, height, path):
    def field(value, size):
        text = str(value).encode("latin-1")
        return text[:size].ljust(size, b" ")
    return (field(bitmap, 200) + field(left, 3) + field(top, 3) + field(width, 2) + field(height, 2)
            + field(path, 200))


def write_skn(file_name, bitmap, hotspots):
    """hotspots: (left, top, width, height, path) in pixels of the editor's window."""
    with open(file_name, "wb") as f:
        for left, top, width, height, path in hotspots:
            f.write(record(bitmap, left, top, width, height, path))


if __name__ == "__main__":
    # The fixture in tests/data/skn: three hotspots on the sample picture.
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    write_skn(os.path.join(here, "..", "data", "skn", "sample.skn"), "sample.bmp",
              [(22, 52, 40, 40, "/usr/bin/xterm"), (22, 112, 40, 40, "https://www.debian.org/"),
               (22, 172, 40, 40, "/home")])

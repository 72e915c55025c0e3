# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Setup submenu and Help of the installed launcher on a real X server: start at login,
the skin in the text editor and in the skin editor, reloading the skin, and the manual. The
desktop's handlers of plain text and of web pages are stand-ins that note what they were given."""
import os
import re
import subprocess
import unittest

from program_case import EDITOR_WINDOW, ProgramCase, instance_section, write_skin
from x11_session import wait_for, write_bitmap, write_script

FACE = (40, 160, 90)
SETUP = ("Down", "Down", "Right")  # the Setup.. submenu, its first entry active


def exec_arguments(value):
    """The arguments of a desktop entry's Exec value as a session reads them: the string's
    escapes first, then the quoting, then "%%"."""
    unescaped = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)),
                       value)
    arguments, current, quoted, escaped, any_text = [], "", False, False, False
    for c in unescaped:
        if escaped:
            current, escaped = current + c, False
        elif quoted and c == "\\":
            escaped = True
        elif c == '"':
            quoted, any_text = not quoted, True
        elif c == " " and not quoted:
            if current or any_text:
                arguments.append(current)
            current, any_text = "", False
        else:
            current += c
    if current or any_text:
        arguments.append(current)
    return [a.replace("%%", "%") for a in arguments]


class LauncherSetupTest(ProgramCase):
    def setUp(self):
        super().setUp()
        # A program folder whose path needs quoting in a desktop entry.
        odd = os.path.join(self.base, 'pro gram "$HOME"')
        os.rename(self.folder, odd)
        self.folder, self.skins, self.ini = odd, os.path.join(odd, "skins"), os.path.join(odd, "quorvanta.ini")
        self.config = os.path.join(self.base, "config")
        self.data = os.path.join(self.base, "data")
        os.makedirs(os.path.join(self.data, "applications"))
        os.makedirs(self.config)
        with open(os.path.join(self.config, "mimeapps.list"), "w") as f:
            f.write("[Default Applications]\n")
        self.env = dict(self.x.env, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data)
        write_bitmap(os.path.join(self.skins, "face.bmp"), 140, 80, FACE)
        write_bitmap(os.path.join(self.skins, "other.bmp"), 120, 50, (200, 120, 40))
        self.write_skin("face.bmp", 140, 80)

    def write_skin(self, bitmap, width, height):
        write_skin(os.path.join(self.skins, "face.qs"), bitmap, width, height)

    def handler(self, name, mime_type):
        """A stand-in application, the default for mime_type; returns the file it notes its argument in."""
        script = os.path.join(self.base, name + ".sh")
        write_script(script, 'echo "$1" > "$0.out"\n')
        with open(os.path.join(self.data, "applications", name + ".desktop"), "w") as f:
            f.write(f"[Desktop Entry]\nType=Application\nName={name}\nExec={script} %f\nMimeType={mime_type};\n")
        with open(os.path.join(self.config, "mimeapps.list"), "a") as f:
            f.write(f"{mime_type}={name}.desktop\n")
        return script + ".out"

    def start(self):
        self.write_settings(instance_section(1, skin="face.qs", dock=0, x=500, y=500))
        self.process = self.run_program(env=self.env)
        window = self.x.wait_window(r"^Quorvanta 2\.0 \(face\.qs\)$")[0]
        wait_for(lambda: self.x.geometry(window)["x"] == 500, "the launcher at its place")
        return window

    def choose(self, *keys):
        self.x.window_under(500 + 70, 500 + 40)
        self.x.run("xdotool", "click", "3")
        wait_for(lambda: self.x.popup_menus(self.process.pid), "the popup menu")
        self.x.key(*keys, "Return")

    def test_start_at_login_writes_an_entry_that_starts_this_launcher_and_removes_it(self):
        self.start()
        entry = os.path.join(self.config, "autostart", "quorvanta.desktop")
        self.choose(*SETUP, "Down")  # Start at login
        wait_for(lambda: os.path.exists(entry), "the autostart entry")
        checked = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout)
        with open(entry) as f:
            exec_value = re.search(r"^Exec=(.*)$", f.read(), re.M).group(1)
        self.assertEqual(exec_arguments(exec_value), [os.path.join(self.folder, "quorvanta")])
        self.choose(*SETUP, "Down")
        wait_for(lambda: not os.path.exists(entry), "the autostart entry to go")

    def test_the_skin_opens_in_both_editors_reloads_in_place_and_help_opens_the_manual(self):
        text_opened = self.handler("text-editor", "text/plain")
        page_opened = self.handler("browser", "text/html")
        window = self.start()
        self.choose(*SETUP, "Down", "Down")  # Edit face.qs in text editor..
        wait_for(lambda: os.path.exists(text_opened), "the text editor")
        with open(text_opened) as f:
            self.assertEqual(f.read().strip(), os.path.join(self.skins, "face.qs"))

        self.choose(*SETUP, "Down", "Down", "Down")  # Edit face.qs in skin editor..
        self.x.wait_window(EDITOR_WINDOW)
        # The editor, centred above the launcher's place, shows the skin's picture.
        wait_for(lambda: (lambda at: at and at[1] < 500)(self.x.find_colour(FACE)), "the skin in the editor")

        self.write_skin("other.bmp", 120, 50)
        self.choose(*SETUP, "Down", "Down", "Down", "Down")  # Reload skin
        reloaded = wait_for(lambda: [w for w in self.x.visible_windows(r"^Quorvanta 2\.0 \(face\.qs\)$")
                                     if w != window], "the rebuilt window")[0]
        geometry = self.x.geometry(reloaded)
        self.assertEqual((geometry["x"], geometry["y"], geometry["width"], geometry["height"]), (500, 500, 120, 50))

        self.choose("Down", "Down", "Down", "Down")  # Help..
        wait_for(lambda: os.path.exists(page_opened), "the manual")
        with open(page_opened) as f:
            self.assertEqual(f.read().strip(), os.path.join(self.folder, "docs", "readme.html"))
        self.assertIsNone(self.process.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)

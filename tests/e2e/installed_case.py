# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""An installed tree run as the user 'nobody', who does not own it: a read-only prefix, a
temporary home, and what a new user does there first. Shared by the tests of the installed
layout and of the Debian package."""
import os
import pwd
import shutil
import subprocess
import tempfile
import unittest

from program_case import EDITOR_WINDOW, instance_section, read_settings, settings_text
from x11_session import XSession, kill_programs_in, wait_for, write_bitmap

USER = "nobody"
BUILD = os.environ.get("QUORVANTA_BUILD", "")  # set by run_e2e.sh
FACE = (40, 160, 90)  # the colour of the skin made in the editor, found on screen to locate it


def files_in(tree):
    """Every path below tree, with its mode."""
    found = {}
    for root, dirs, files in os.walk(tree):
        for name in dirs + files:
            path = os.path.join(root, name)
            found[os.path.relpath(path, tree)] = os.lstat(path).st_mode
    return found


class InstalledCase(unittest.TestCase):
    SCREEN = (1280, 800)

    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("starting the programs as another user needs root")
        cls.x = XSession(*cls.SCREEN)

    @classmethod
    def tearDownClass(cls):
        cls.x.close()

    def setUp(self):
        # Readable by the other user all the way down, as a system-wide install is.
        self.base = tempfile.mkdtemp(prefix="quorvanta-e2e-")
        os.chmod(self.base, 0o755)
        self.user = pwd.getpwnam(USER)
        self.home = self.user_folder("home")
        self.env = {"DISPLAY": self.x.env["DISPLAY"], "HOME": self.home, "PATH": "/usr/bin:/bin",
                    "XDG_RUNTIME_DIR": self.user_folder("run"), "LANG": "C.UTF-8"}
        self.processes = []
        self.programs = None

    def tearDown(self):
        if self.programs:
            kill_programs_in(self.programs)
        for process in self.processes:
            process.wait(5)
        wait_for(lambda: not self.x.visible_windows("^Quorvanta"), "the test's windows to close")
        shutil.rmtree(self.base, ignore_errors=True)

    def user_folder(self, name):
        path = os.path.join(self.base, name)
        os.mkdir(path, 0o700)
        os.chown(path, self.user.pw_uid, self.user.pw_gid)
        return path

    def give_to_user(self, path):
        os.chown(path, self.user.pw_uid, self.user.pw_gid)

    @staticmethod
    def make_read_only(tree):
        for root, dirs, files in os.walk(tree):
            for name in dirs + files:
                path = os.path.join(root, name)
                if not os.path.islink(path):
                    os.chmod(path, os.lstat(path).st_mode & ~0o222)
        os.chmod(tree, os.stat(tree).st_mode & ~0o222)

    def run_as_user(self, program, *arguments):
        process = subprocess.Popen([program, *arguments], cwd=self.home, env=self.env, user=self.user.pw_uid,
                                   group=self.user.pw_gid, extra_groups=[],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def click_in(self, window, x, y):
        at = self.x.geometry(window)
        self.x.click(at["x"] + x, at["y"] + y)

    def open_menu(self, process):
        self.x.run("xdotool", "click", "3")
        wait_for(lambda: self.x.popup_menus(process.pid), "the popup menu")

    def check_a_new_user(self, tree, bin_folder):
        """The launcher and the editor of the read-only tree, started by a user with an empty
        home: settings, a changed preference, a skin made in the editor and a second instance
        all land in the user's folders, and nothing in the tree."""
        self.programs = tree
        self.make_read_only(tree)
        before = files_in(tree)
        ini = os.path.join(self.home, ".config/quorvanta/quorvanta.ini")
        skins = os.path.join(self.home, ".local/share/quorvanta/skins")

        face = (634 + 32, 200 + 215)  # on the sample skin, so that the docked window stays out
        self.x.window_under(*face)
        launcher = self.run_as_user(os.path.join(bin_folder, "quorvanta"))
        self.x.wait_window(r"^Quorvanta 2\.0 \(sample\.qs\)$")
        self.assertEqual(self.x.visible_windows("^Quorvanta$"), [], "a message at a new user's first start")
        self.assertEqual(read_settings(ini), settings_text(instance_section(1)))
        self.assertEqual(os.stat(ini).st_uid, self.user.pw_uid)

        self.open_menu(launcher)
        self.x.key("Down", "Right", "Down", "Return")  # Docking.. > Floating skin
        wait_for(lambda: "skin_dock=0\r\n" in read_settings(ini), "skin_dock=0 in the user's file")

        # A skin made in the editor lands in the user's skins folder: the save dialog starts there.
        write_bitmap(os.path.join(skins, "made.bmp"), 140, 80, FACE)
        self.give_to_user(os.path.join(skins, "made.bmp"))
        editor_process = self.run_as_user(os.path.join(bin_folder, "quorvanta-editor"))
        editor = self.x.wait_window(EDITOR_WINDOW)[0]
        self.x.activate(editor)
        self.x.key("ctrl+i")
        self.x.answer_file_dialog("Import the picture you wish to use as a skin..", os.path.join(skins, "made.bmp"))
        wait_for(lambda: self.x.find_colour(FACE), "the picture in the editor")
        self.click_in(editor, 12, 8)  # the File menu
        wait_for(lambda: self.x.popup_menus(editor_process.pid), "the File menu")
        self.x.key("a")  # Save &as.., by its mnemonic
        self.x.answer_file_dialog("Save as..", "made.qs")
        wait_for(lambda: os.path.exists(os.path.join(skins, "made.qs")), "the skin in the user's folder")
        editor_process.terminate()
        editor_process.wait(5)

        # A second instance with that skin, added in the preferences, is written to the same file.
        self.x.window_under(*face)
        self.open_menu(launcher)
        self.x.key("Down", "Down", "Right", "Return")  # Setup.. > Preferences..
        dialog = self.x.wait_window("^Quorvanta Preferences$")[0]
        self.x.click(*self.x.design_point(dialog, 88 + 50, 328 + 9))  # the box of the new instance's skin
        self.x.run("xdotool", "type", "made.qs")
        self.x.click(*self.x.design_point(dialog, 88 + 60, 296 + 12))  # Add additional launcher
        second = self.x.wait_window(r"^Quorvanta 2\.0 \(made\.qs\)$")[0]
        geometry = self.x.geometry(second)
        self.assertEqual((geometry["width"], geometry["height"]), (140, 80))
        text = wait_for(lambda: (lambda t: t if "launcher_current_instance=1\r\n" in t else None)(
            read_settings(ini)), "the new instance to reset the counter")
        self.assertIn("launcher_total_skins=2\r\n", text)
        self.assertIn("[Skin 2]\r\nskin_path=made.qs\r\n", text)

        self.assertEqual(files_in(tree), before)

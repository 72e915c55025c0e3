# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests of the installed skin editor share: a picture to import, and the
editor started, fed that picture and its File menu opened with real input."""
import os

from program_case import EDITOR_WINDOW, ProgramCase
from x11_session import wait_for, write_bitmap

FACE = (40, 160, 90)  # the picture's colour, found on screen to locate it


class EditorCase(ProgramCase):
    def setUp(self):
        super().setUp()
        write_bitmap(os.path.join(self.skins, "made.bmp"), 140, 80, FACE)

    def start_editor(self):
        """The editor, started and holding the keyboard."""
        self.run_program("editor")
        editor = self.x.wait_window(EDITOR_WINDOW)[0]
        self.x.activate(editor)
        return editor

    def import_picture(self, folder=None):
        """Imports made.bmp, from the skins folder unless another folder is given."""
        picture = os.path.join(folder or self.skins, "made.bmp")
        if folder:
            os.makedirs(folder, exist_ok=True)
            os.replace(os.path.join(self.skins, "made.bmp"), picture)
        self.x.key("ctrl+i")
        self.x.answer_file_dialog("Import the picture you wish to use as a skin..", picture)

    def open_file_menu(self, editor):
        at = self.x.geometry(editor)
        self.x.click(at["x"] + 12, at["y"] + 8)  # the File menu's title at the window's top left
        wait_for(lambda: self.x.popup_menus(self.processes[0].pid), "the File menu")

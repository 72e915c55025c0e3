# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed skin editor and its dialogs under the window manager QUORVANTA_WM names: the
about box stays above the editor, which takes no input meanwhile, and after each dialog the
keyboard is the editor's again without a click."""
import os
import unittest

from editor_case import FACE, EditorCase
from x11_session import stays, wait_for, write_bitmap


class EditorDesktopTest(EditorCase):
    def owned_windows(self, owner):
        """The visible windows of the editor that are transient for owner."""
        out = self.x.run("xdotool", "search", "--onlyvisible", "--pid", str(self.processes[0].pid))
        return [int(w) for w in out.split() if self.x.transient_for(w) == owner]

    def saved_height(self, path, height):
        with open(path) as f:
            return f"hotspot_height={height}\n" in f.read()

    def keyboard_back(self, editor, after):
        wait_for(lambda: self.x.run("xdotool", "getwindowfocus").strip() == str(editor),
                 "the keyboard back with the editor after " + after)

    def open_dialog_answers_the_keyboard(self, editor, after):
        """Ctrl+O reaches the editor: its Open dialog shows, and Escape closes it."""
        self.keyboard_back(editor, after)
        self.x.key("ctrl+o")
        dialog = self.x.wait_window(r"^Open\.\.$")[0]
        self.x.key("Escape")
        wait_for(lambda: dialog not in self.x.visible_windows(r"^Open\.\.$"), "the Open dialog to close")

    def test_the_keyboard_stays_with_the_editor_after_its_dialogs(self):
        os.remove(os.path.join(self.folder, "docs", "readme.html"))  # so that Help answers with a message
        editor = self.start_editor()
        # A window of its own in the task bar and the window switcher, as any document's.
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", self.x.net_wm_state(editor))
        self.assertNotIn("_NET_WM_STATE_SKIP_PAGER", self.x.net_wm_state(editor))
        self.import_picture()
        found = wait_for(lambda: self.x.find_colour(FACE), "the picture in the editor")
        self.x.click(found[0] + 30, found[1] + 30)  # a hotspot of 20 x 20, selected

        # The about box belongs to the editor and stays above it, even when the editor is clicked,
        # which takes no input meanwhile.
        self.x.key("ctrl+a")
        about = wait_for(lambda: self.owned_windows(editor), "the about box, owned by the editor")[0]
        at = self.x.geometry(editor)
        self.x.click(at["x"] + at["width"] - 20, at["y"] + 20)
        self.x.key("ctrl+o")
        stays(lambda: self.x.is_above(about, editor) and not self.x.visible_windows(r"^Open\.\.$"),
              "the about box above the editor, which ignores keys")
        box = self.x.geometry(about)
        self.x.click(box["x"] + box["width"] // 2, box["y"] + box["height"] - 10)
        wait_for(lambda: about not in self.owned_windows(editor), "the about box to close")

        # After each dialog the keys go to the editor again, with no click: Shift and the arrows resize the
        # selected hotspot, Ctrl+S saves, Ctrl+O opens.
        self.keyboard_back(editor, "the about box")
        self.x.key("shift+Down", "shift+Down", "shift+Down")
        self.open_file_menu(editor)
        self.x.key("a")  # Save &as.., by its mnemonic
        self.x.answer_file_dialog("Save as..", os.path.join(self.skins, "kept"))  # no extension typed
        made = os.path.join(self.skins, "kept.qs")
        wait_for(lambda: os.path.exists(made) and self.saved_height(made, 23), "the skin saved as kept.qs")
        self.assertFalse(os.path.exists(os.path.join(self.skins, "kept")))
        self.keyboard_back(editor, "the Save as dialog")
        self.x.key("shift+Down", "shift+Down", "ctrl+s")
        wait_for(lambda: self.saved_height(made, 25), "Shift+Down twice and Ctrl+S after the Save as dialog")
        self.x.key("ctrl+h")
        self.x.confirm_message("Quorvanta Skin Editor")
        self.open_dialog_answers_the_keyboard(editor, "a message box")
        self.open_dialog_answers_the_keyboard(editor, "a file dialog closed with Escape")

    def test_a_picture_larger_than_the_screen_keeps_the_window_on_it(self):
        write_bitmap(os.path.join(self.skins, "made.bmp"), 1600, 1000, FACE)  # the screen is 1280 x 800
        editor = self.start_editor()
        self.import_picture()
        wait_for(lambda: self.x.find_colour(FACE), "the picture in the editor")

        def frame_on_screen():
            frame = self.x.framed_geometry(editor)
            inner = self.x.geometry(editor)
            return (frame["x"] >= 0 and frame["y"] >= 0 and frame["x"] + frame["width"] <= 1280
                    and frame["y"] + frame["height"] <= 800 and inner["height"] > 200)

        wait_for(frame_on_screen, "the whole editor window, frame and all, on the screen")
        stays(frame_on_screen, "the editor window on the screen")


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher to a screen reader on a real X server, over the accessibility bus: its
hotspots are buttons named by their tips whose press opens their targets, and the skin's menu
leads to a preferences dialog that is filled and saved with the keyboard alone."""
import os
import re
import unittest

from atspi_session import AccessibilityBus
from program_case import Hotspot, ProgramCase, instance_section, write_skin
from x11_session import wait_for, write_bitmap, write_script

SKIN = "spoken.qs"
CAPTION = "Quorvanta 2.0 (spoken.qs)"
# A hotspot's tip in the skin, and the name a screen reader says for its button.
TIPS = [
    ("Open the notes", "Open the notes"),
    ("", "Hotspot 2"),
    ("Mail & news", "Mail & news"),
]


class LauncherAccessibilityTest(ProgramCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        try:
            cls.bus = AccessibilityBus(cls.x.env)
        except BaseException:
            super().tearDownClass()
            raise
        cls.addClassCleanup(cls.bus.close)

    def setUp(self):
        super().setUp()
        write_bitmap(os.path.join(self.skins, "spoken.bmp"), 150, 50, (40, 120, 200))
        self.targets = []
        spots = []
        for n, (tip, _) in enumerate(TIPS):
            target = os.path.join(self.base, f"target{n}.sh")
            write_script(target, f"touch '{self.base}/ran{n}'\n")
            spots.append(Hotspot(10 + 45 * n, 10, 40, 30, target, tip))
        write_skin(os.path.join(self.skins, SKIN), "spoken.bmp", 150, 50, spots)
        self.write_settings(instance_section(1, skin=SKIN, dock=0, x=500, y=300))

    def start(self):
        """The launcher, with its accessible application once it has joined the desktop."""
        self.x.window_under(100, 100)  # off the window: no tool tip, no hover
        self.run_program(env=self.bus.env)
        window = self.x.wait_window("^" + re.escape(CAPTION) + "$")[0]
        return window, self.bus.application(self.x.pid(window))

    def buttons(self, app):
        return wait_for(lambda: (lambda found: found if len(found) == len(TIPS) else None)(
            self.bus.descendants(app, self.bus.pyatspi.ROLE_PUSH_BUTTON)), f"{len(TIPS)} buttons")

    def test_hotspots_are_buttons_named_by_their_tips_and_a_press_opens_the_target(self):
        _, app = self.start()
        buttons = self.buttons(app)
        self.assertEqual(sorted(b.name for b in buttons), sorted(name for _, name in TIPS))
        for button in buttons:
            self.assertEqual(self.bus.action_names(button), ["Press"], button.name)
            self.assertEqual(button.description, "", button.name)  # the tip is said once, as the name
        for n, (_, name) in enumerate(TIPS):
            with self.subTest(name=name):
                button = next(b for b in buttons if b.name == name)
                call = self.bus.do_action(button, "Press")
                wait_for(lambda: os.path.exists(os.path.join(self.base, f"ran{n}")), f"the target of {name!r}")
                call.join(10)
                self.assertEqual(call.result, {"done": True})
                # Each press opens its own target, and no other.
                self.assertEqual(sorted(f for f in os.listdir(self.base) if f.startswith("ran")),
                                 [f"ran{k}" for k in range(n + 1)])

    def test_the_menu_action_leads_to_preferences_saved_with_the_keyboard_alone(self):
        window, app = self.start()
        pyatspi = self.bus.pyatspi
        face = wait_for(lambda: [p for p in self.bus.descendants(app, pyatspi.ROLE_PANEL) if p.name == CAPTION],
                        "the skin's pane")[0]
        self.assertIn("ShowMenu", self.bus.action_names(face))
        menu_call = self.bus.do_action(face, "ShowMenu")
        wait_for(lambda: self.x.popup_menus(self.x.pid(window)), "the popup menu")
        self.x.key("Down", "Down", "Right", "Return")  # Setup.. > Preferences..
        dialog = self.x.wait_window("^Quorvanta Preferences$")[0]
        menu_call.join(10)
        self.assertEqual(menu_call.result, {"done": True})
        wait_for(lambda: self.x.focus_in(dialog), "the keyboard on the preferences dialog")

        lip = wait_for(lambda: [t for t in self.bus.descendants(app, pyatspi.ROLE_TEXT)
                                if t.name == "Lip, in pixels"], "the lip box, named")[0]
        self.x.key("alt+l")  # &Lip:
        wait_for(lambda: lip.getState().contains(pyatspi.STATE_FOCUSED), "the lip box focused by its mnemonic")
        self.x.key("ctrl+a")
        self.x.run("xdotool", "type", "--delay", "5", "11")
        wait_for(lambda: self.bus.text(lip) == "11", "the lip box to read 11")
        self.x.key("alt+s")  # &Save changes
        wait_for(lambda: "skin_lip=11\r\n" in self.stored(), "skin_lip=11 in the settings")


if __name__ == "__main__":
    unittest.main()

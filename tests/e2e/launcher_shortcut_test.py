# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher and the desktop's global shortcuts: where the session has the
GlobalShortcuts portal (here a stand-in on the test's own session bus), the first launcher offers
"Show launcher", and the key the user binds to it brings the launcher out as a second start does."""
import os
import subprocess
import sys
import unittest

from program_case import ProgramCase, instance_section
from x11_session import stays, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
SKIN_CAPTION = r"^Quorvanta 2\.0 \(sample\.qs\)$"


class LauncherShortcutTest(ProgramCase):
    def setUp(self):
        super().setUp()
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(lambda: (self.bus.terminate(), self.bus.wait(5), self.bus.stdout.close()))
        self.address = self.bus.stdout.readline().strip()
        self.env = dict(self.x.env, DBUS_SESSION_BUS_ADDRESS=self.address)
        self.portal = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "fake_portal.py")], env=self.env,
                                       stdout=subprocess.PIPE, text=True)
        self.addCleanup(lambda: (self.portal.terminate(), self.portal.wait(5), self.portal.stdout.close()))
        self.assertEqual(self.portal.stdout.readline().strip(), "ready")

    def portal_call(self, method, *arguments):
        """Calls the stand-in portal's test interface; its answer, printed."""
        return subprocess.run(
            ["/usr/bin/python3", "-c",
             "import sys\nfrom gi.repository import Gio, GLib\n"
             "bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)\n"
             "arguments = GLib.Variant('(' + 's' * (len(sys.argv) - 2) + ')', tuple(sys.argv[2:]))\n"
             "print(bus.call_sync('org.freedesktop.portal.Desktop', '/org/freedesktop/portal/desktop',\n"
             "    'org.quorvanta.TestPortal', sys.argv[1], arguments, None, 0, 5000, None).unpack())",
             method, *arguments], env=self.env, capture_output=True, text=True, check=True).stdout

    def test_the_bound_key_brings_the_launcher_out(self):
        self.write_settings(instance_section(1))
        self.x.window_under(100, 100)
        launcher = self.run_program("quorvanta", env=self.env)
        window = self.x.wait_window(SKIN_CAPTION)[0]
        wait_for(lambda: self.x.geometry(window)["x"] == 1280 - 6, "the launcher hidden at the right edge")
        wait_for(lambda: "show-launcher: Show launcher" in self.portal_call("Shortcuts"),
                 "the launcher's shortcut offered to the portal")
        self.assertIn("registered: quorvanta", self.portal_call("Shortcuts"))
        self.portal_call("Activate", "another-program's")
        stays(lambda: self.x.geometry(window)["x"] == 1280 - 6, "the launcher hidden: that key is not its own")
        self.portal_call("Activate", "show-launcher")
        wait_for(lambda: self.x.geometry(window)["x"] == 1280 - 64, "the launcher out")
        self.assertIsNone(launcher.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed Debian package, started from /usr/bin by a user with an empty home: the
first start writes the user's settings and shows the sample skin, with no message. Run after the package is
installed (scripts/debian13.sh does); skipped where it is not."""
import os
import subprocess
import unittest

from installed_case import InstalledCase, files_in
from program_case import EDITOR_WINDOW, instance_section, read_settings, settings_text


def package_installed():
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "quorvanta"], capture_output=True, text=True)
    return status.stdout == "install ok installed"


@unittest.skipUnless(package_installed(), "the quorvanta package is not installed")
class InstalledPackageTest(InstalledCase):
    def tearDown(self):
        for process in self.processes:
            process.terminate()
        super().tearDown()

    def test_a_new_user_starts_the_launcher_from_the_menu_path(self):
        data = "/usr/share/quorvanta"
        before = files_in(data)
        ini = os.path.join(self.home, ".config/quorvanta/quorvanta.ini")
        self.run_as_user("/usr/bin/quorvanta")
        self.x.wait_window(r"^Quorvanta 2\.0 \(sample\.qs\)$")
        self.assertEqual(self.x.visible_windows("^Quorvanta$"), [], "a message at a new user's first start")
        self.assertEqual(read_settings(ini), settings_text(instance_section(1)))
        self.assertEqual(os.stat(os.path.dirname(ini)).st_mode & 0o777, 0o700)
        self.assertEqual(files_in(data), before)
        self.run_as_user("/usr/bin/quorvanta-editor")
        self.x.wait_window(EDITOR_WINDOW)


if __name__ == "__main__":
    unittest.main()

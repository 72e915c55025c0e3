# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed layout: `cmake --install` into a prefix, which a user other than its owner
runs read-only, with settings and skins of the user's own."""
import os
import subprocess
import unittest

from installed_case import BUILD, InstalledCase
from x11_session import stays, wait_for


class InstalledLayoutTest(InstalledCase):
    def install(self):
        prefix = os.path.join(self.base, "usr local")  # a blank in the path, as folders may have
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        return prefix

    def test_a_new_user_of_a_read_only_install_keeps_everything_in_the_home_folder(self):
        prefix = self.install()
        self.check_a_new_user(prefix, os.path.join(prefix, "bin"))

    def test_a_new_users_first_start_says_nothing_and_the_launcher_hides_at_its_edge(self):
        self.programs = self.install()
        self.x.window_under(100, 100)  # far from where the launcher comes up
        self.run_as_user(os.path.join(self.programs, "bin", "quorvanta"))
        window = self.x.wait_window(r"^Quorvanta 2\.0 \(sample\.qs\)$")[0]
        wait_for(lambda: self.x.geometry(window)["x"] == 1280 - 6, "the launcher hidden at the right edge")
        stays(lambda: self.x.geometry(window)["x"] == 1280 - 6 and not self.x.visible_windows("^Quorvanta$"),
              "the launcher hidden, and no message")


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed layout: `cmake --install` into a prefix, which a user other than its owner
runs read-only, with settings and skins of the user's own."""
import os
import subprocess
import unittest

from installed_case import BUILD, InstalledCase


class InstalledLayoutTest(InstalledCase):
    def test_a_new_user_of_a_read_only_install_keeps_everything_in_the_home_folder(self):
        prefix = os.path.join(self.base, "usr local")  # a blank in the path, as folders may have
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        self.check_a_new_user(prefix, os.path.join(prefix, "bin"))


if __name__ == "__main__":
    unittest.main(verbosity=2)

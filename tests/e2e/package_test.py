# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package of `make deb`: its files are the installed layout under /usr, lintian
finds no error, dpkg installs and removes it cleanly (into a scratch root), and unpacked it
runs for a new user as the installed layout does."""
import glob
import os
import shutil
import subprocess
import tempfile
import unittest

from installed_case import BUILD, InstalledCase

FILES = ["usr/bin/quorvanta", "usr/bin/quorvanta-editor",
         "usr/share/applications/quorvanta.desktop", "usr/share/applications/quorvanta-editor.desktop",
         "usr/share/doc/quorvanta/changelog.gz", "usr/share/doc/quorvanta/copyright",
         "usr/share/doc/quorvanta/readme.html",
         "usr/share/man/man1/quorvanta.1.gz", "usr/share/man/man1/quorvanta-editor.1.gz",
         "usr/share/icons/hicolor/scalable/apps/quorvanta.svg",
         "usr/share/metainfo/org.quorvanta.quorvanta.metainfo.xml", "usr/share/mime/packages/quorvanta.xml",
         "usr/share/quorvanta/skins/sample.bmp", "usr/share/quorvanta/skins/sample.qs",
         "usr/share/quorvanta/skins/sample.txt", "usr/share/quorvanta/skins/glass.png",
         "usr/share/quorvanta/skins/glass@2x.png", "usr/share/quorvanta/skins/glass.qs",
         "usr/share/quorvanta/skins/glass.txt"] + \
    [f"usr/share/icons/hicolor/{n}x{n}/apps/quorvanta.png" for n in (16, 22, 24, 32, 48, 64, 128, 256)]


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


class PackageTest(InstalledCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.work = tempfile.mkdtemp(prefix="quorvanta-deb-")
        built = run("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.work)
        if built.returncode != 0:
            raise AssertionError("cpack failed:\n" + built.stdout + built.stderr)
        cls.deb = glob.glob(os.path.join(cls.work, "quorvanta_*.deb"))[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)
        super().tearDownClass()

    def test_it_holds_the_installed_layout_and_lintian_finds_no_error(self):
        listing = run("dpkg-deb", "--contents", self.deb).stdout.splitlines()
        files = sorted(line.split(None, 5)[5].removeprefix("./") for line in listing if not line.startswith("d"))
        self.assertEqual(files, sorted(FILES))
        self.assertIn("libqt6widgets6", run("dpkg-deb", "--field", self.deb, "Depends").stdout)
        self.assertIn("network-manager", run("dpkg-deb", "--field", self.deb, "Recommends").stdout)
        checked = run("lintian", "--fail-on", "error", self.deb)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        # Each program has its manual page, which man reads without a warning.
        self.assertNotIn("manual-page", checked.stdout)
        self.assertNotIn("manpage", checked.stdout)

    def test_dpkg_installs_it_under_usr_and_removes_it_cleanly(self):
        root = os.path.join(self.base, "root")
        database = os.path.join(root, "var/lib/dpkg")
        for folder in ("info", "updates"):
            os.makedirs(os.path.join(database, folder))
        open(os.path.join(database, "status"), "w").close()
        # The scratch root has none of the libraries the package depends on.
        installed = run("dpkg", "--root", root, "--force-depends", "--install", self.deb)
        self.assertEqual(installed.returncode, 0, installed.stdout + installed.stderr)
        for name in FILES:
            self.assertTrue(os.path.isfile(os.path.join(root, name)), name)
        removed = run("dpkg", "--root", root, "--purge", "quorvanta")
        self.assertEqual(removed.returncode, 0, removed.stdout + removed.stderr)
        self.assertEqual(os.listdir(root), ["var"])

    def test_unpacked_it_runs_for_a_new_user(self):
        root = os.path.join(self.base, "root")
        subprocess.run(["dpkg-deb", "--extract", self.deb, root], check=True)
        self.check_a_new_user(root, os.path.join(root, "usr/bin"))


if __name__ == "__main__":
    unittest.main(verbosity=2)

# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless Wayland compositor with layer-shell for the native launcher's end-to-end tests: the
programs run on it as Wayland clients, driven by the compositor's own pointer.
- sway (wlroots): a VNC server of the compositor gives the pointer (rfb_pointer.py); screenshots
  (grim) show the surfaces, and a test finds its launcher by the colour of its skin, since no
  tool lists layer surfaces.
- KWin: its fake-input protocol gives the pointer (tests/support/kwin_fake_pointer.c); its
  scripting lists the windows with their places. Its virtual output draws without OpenGL, so it
  takes no screenshots: checks that need pixels are left to sway.
QUORVANTA_COMPOSITOR names the compositor (sway by default)."""
import os
import re
import shutil
import subprocess
import tempfile

from rfb_pointer import RfbPointer
from x11_session import wait_for

COMPOSITOR = os.environ.get("QUORVANTA_COMPOSITOR", "sway")


def LayerShellSession(width=1024, height=768, compositor=None, outputs=1):
    kind = {"sway": SwaySession, "kwin": KwinSession}[compositor or COMPOSITOR]
    return kind(width, height, outputs)


class _Session:
    screenshots = False  # whether screenshot() and what builds on it work

    def __init__(self, width, height, outputs):
        self.width, self.height = width, height
        self.processes, self.pointers, self.folders, self.log = [], [], [], None
        try:
            self.own_runtime = self._folder("quorvanta-e2e-")
            self.log = open(os.path.join(self.own_runtime, "compositor.log"), "w")
            self._start(outputs)
        except BaseException:
            self.close()  # what did start must not outlive the test
            raise
        self.pointer = self.pointers[0]

    def _folder(self, prefix):
        folder = tempfile.mkdtemp(prefix=prefix)
        os.chmod(folder, 0o700)
        self.folders.append(folder)
        return folder

    def _client_env(self, display):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.own_runtime, WAYLAND_DISPLAY=display)
        for key in ("QT_QPA_PLATFORM", "DISPLAY"):
            env.pop(key, None)
        return env

    def close(self):
        for pointer in self.pointers:
            pointer.close()
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        if self.log:
            self.log.close()
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)

    def visible_windows(self, name_regex):
        """A test's programs are ended before the next starts; their surfaces go with them."""
        return []


class SwaySession(_Session):
    screenshots = True

    def _start(self, outputs):
        # sway refuses root: it runs as nobody, in a runtime folder of its own; its environment
        # is written to a file by sway itself once it runs.
        runtime = self._folder("quorvanta-compositor-")
        with open(os.path.join(runtime, "config"), "w") as f:
            for n in range(outputs):
                f.write(f"output HEADLESS-{n + 1} mode {self.width}x{self.height} position {n * self.width} 0\n")
            f.write(f"xwayland disable\nexec env > {runtime}/environment\n")
        shutil.chown(runtime, "nobody", "nogroup")
        env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "HOME": runtime, "XDG_RUNTIME_DIR": runtime,
               "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman",
               "WLR_HEADLESS_OUTPUTS": str(outputs)}
        self.processes.append(subprocess.Popen(
            ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "sway", "-c", f"{runtime}/config"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True))
        environment = os.path.join(runtime, "environment")
        wait_for(lambda: "WAYLAND_DISPLAY=" in _read(environment), "sway to start")
        told = dict(line.split("=", 1) for line in _read(environment).splitlines() if "=" in line)
        self.env = self._client_env(os.path.join(runtime, told["WAYLAND_DISPLAY"]))
        self.control = told.get("SWAYSOCK")
        # A VNC server shows one output, and its pointer moves on that one: one server for each.
        for n in range(outputs):
            vnc_socket = os.path.join(self.own_runtime, f"vnc{n + 1}")
            control = os.path.join(self.own_runtime, f"vnc{n + 1}-control")
            self.processes.append(subprocess.Popen(
                ["wayvnc", "--output", f"HEADLESS-{n + 1}", "--socket", control, "--unix-socket", vnc_socket],
                env=self.env, stdout=self.log, stderr=subprocess.STDOUT))
            wait_for(lambda: os.path.exists(vnc_socket), "the VNC server")
            self.pointers.append(RfbPointer(vnc_socket))

    def output(self, name, *change):
        """Changes an output as sway's own command line would: "disable" is as if it were
        unplugged, "enable" as if plugged in again."""
        subprocess.run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                        "swaymsg", "-s", self.control, "output", name, *change],
                       check=True, stdout=subprocess.DEVNULL)

    def screenshot(self):
        """The outputs' pixels as (width, height, rows of RGB bytes)."""
        path = os.path.join(self.own_runtime, "shot.ppm")
        subprocess.run(["grim", "-t", "ppm", path], env=self.env, check=True)
        with open(path, "rb") as f:
            data = f.read()
        magic, size, _, pixels = data.split(b"\n", 3)
        width, height = map(int, size.split())
        return width, height, pixels

    def find_colour(self, rgb):
        """The bounding box (left, top, right, bottom; inclusive) of the pixels of exactly rgb, or None."""
        width, height, pixels = self.screenshot()
        wanted = bytes(rgb)
        box = None
        for y in range(height):
            row = pixels[y * width * 3:(y + 1) * width * 3]
            columns = list(_columns_of(row, wanted))
            if columns:
                left, right = columns[0], columns[-1]
                box = (left, y, right, y) if box is None else (min(box[0], left), box[1], max(box[2], right), y)
        return box

    def find_other_than(self, rgb, within):
        """The bounding box of the pixels not of rgb in the box within (inclusive), or None."""
        width, _, pixels = self.screenshot()
        left, top, right, bottom = within
        other = bytes(rgb)
        box = None
        for y in range(top, bottom + 1):
            row = pixels[(y * width + left) * 3:(y * width + right + 1) * 3]
            columns = [x for x in range(len(row) // 3) if row[3 * x:3 * x + 3] != other]
            if columns:
                l, r = left + columns[0], left + columns[-1]
                box = (l, y, r, y) if box is None else (min(box[0], l), box[1], max(box[2], r), y)
        return box

    def colour_at(self, x, y):
        width, _, pixels = self.screenshot()
        at = (y * width + x) * 3
        return tuple(pixels[at:at + 3])


class KwinSession(_Session):
    def _start(self, outputs):
        if outputs != 1:
            raise ValueError("one output under KWin")
        # The installed binary carries file capabilities that some machines refuse to run; a
        # copy without them, in a folder of its own and under its own name, runs.
        folder = self._folder("quorvanta-kwin-")
        kwin = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.processes.append(bus)
        self.bus = bus.stdout.readline().strip()
        socket = "quorvanta-kwin"
        env = dict(os.environ, XDG_RUNTIME_DIR=self.own_runtime, DBUS_SESSION_BUS_ADDRESS=self.bus, HOME=folder,
                   KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        for key in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(key, None)
        self.processes.append(subprocess.Popen(
            [kwin, "--virtual", "--width", str(self.width), "--height", str(self.height), "--socket", socket],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True))
        display = os.path.join(self.own_runtime, socket)
        wait_for(lambda: os.path.exists(display), "KWin to start")
        self.env = self._client_env(display)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus
        helper = os.path.join(os.environ.get("QUORVANTA_BUILD", ""), "tests", "kwin_fake_pointer")
        self.pointers.append(KwinPointer(helper, self.env))
        self.queries = 0

    def windows(self, resource_class="quorvanta"):
        """The windows of a class KWin has, its layer surfaces among them: (x, y, width, height, pid)."""
        self.queries += 1
        marker = f"quorvanta-query-{self.queries}"
        script = os.path.join(self.own_runtime, f"{marker}.js")
        with open(script, "w") as f:
            f.write(f'print("{marker} begin");\n'
                    f'for (const w of workspace.windowList()) if (w.resourceClass == "{resource_class}")\n'
                    f'  print("{marker}", w.frameGeometry.x, w.frameGeometry.y, w.frameGeometry.width,'
                    f' w.frameGeometry.height, w.pid);\n'
                    f'print("{marker} end");\n')
        loaded = self._call("/Scripting", "org.kde.kwin.Scripting.loadScript", script)
        number = re.search(r"-?\d+", loaded).group()
        self._call(f"/Scripting/Script{number}", "org.kde.kwin.Script.run")
        log = os.path.join(self.own_runtime, "compositor.log")
        wait_for(lambda: f"{marker} end" in _read(log), "KWin's list of windows")
        self._call(f"/Scripting/Script{number}", "org.kde.kwin.Script.stop")
        found = []
        for line in _read(log).splitlines():
            fields = line.split()
            if marker in fields and "begin" not in fields and "end" not in fields:
                values = fields[fields.index(marker) + 1:]
                found.append(tuple(round(float(v)) for v in values))
        return found

    def _call(self, path, method, *args):
        return subprocess.run(["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path", path,
                               "--method", method, *args], env=self.env, capture_output=True, text=True,
                              check=True).stdout


class KwinPointer:
    """The same moves as RfbPointer's, through kwin_fake_pointer, each waited for."""

    def __init__(self, helper, env):
        self.process = subprocess.Popen([helper], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def _say(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        if self.process.stdout.readline().strip() != "ok":
            raise RuntimeError(f"the fake pointer did not take {line!r}")

    def move(self, x, y):
        self._say(f"move {x} {y}")

    def press(self, button=1):
        self._say(f"press {button}")

    def release(self, button=1):
        self._say(f"release {button}")

    def click(self, x, y, button=1):
        self.move(x, y)
        self.press(button)
        self.release(button)

    def close(self):
        self.process.stdin.close()
        self.process.wait(5)


def _read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def _columns_of(row, wanted):
    """The columns of a row of RGB bytes holding the colour wanted."""
    at = row.find(wanted)
    while at >= 0:
        if at % 3 == 0:
            yield at // 3
            at = row.find(wanted, at + 3)
        else:
            at = row.find(wanted, at + 1)

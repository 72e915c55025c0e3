"""A headless Wayland compositor with layer-shell for the native launcher's end-to-end tests: the
programs run on it as Wayland clients, a VNC server of the compositor gives them a pointer
(rfb_pointer.py), and screenshots show where their surfaces are. Layer surfaces are listed by no
compositor's own tool, so a test finds its launcher by the colour of its skin."""
import os
import shutil
import subprocess
import tempfile
import time

from rfb_pointer import RfbPointer
from x11_session import wait_for

# How each compositor starts headless, as an unprivileged user where it refuses root. Its
# environment is written to a file by the compositor itself once it runs.
COMPOSITORS = {
    "sway": {
        # Outputs side by side, each of the size given.
        "output": "output HEADLESS-{number} mode {width}x{height} position {left} 0\n",
        "config": "xwayland disable\n"
                  "exec env > {runtime}/environment\n",
        "command": ["sway", "-c", "{runtime}/config"],
        "env": {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman",
                "WLR_HEADLESS_OUTPUTS": "{outputs}"},
        "user": "nobody",
    },
}
COMPOSITOR = os.environ.get("QUORVANTA_COMPOSITOR", "sway")


class LayerShellSession:
    def __init__(self, width=1024, height=768, compositor=None, outputs=1):
        self.compositor, self.vncs, self.pointers, self.log = None, [], [], None
        try:
            self._start(width, height, compositor, outputs)
        except BaseException:
            self.close()  # what did start must not outlive the test
            raise

    def _start(self, width, height, compositor, outputs):
        self.name = compositor or COMPOSITOR
        spec = COMPOSITORS[self.name]
        self.width, self.height = width, height
        # The compositor's runtime folder is its user's; ours (and the programs') is root's own.
        self.runtime = tempfile.mkdtemp(prefix="quorvanta-compositor-")
        self.own_runtime = tempfile.mkdtemp(prefix="quorvanta-e2e-")
        os.chmod(self.own_runtime, 0o700)
        values = dict(width=width, height=height, runtime=self.runtime, outputs=outputs)
        with open(os.path.join(self.runtime, "config"), "w") as f:
            for n in range(outputs):
                f.write(spec["output"].format(number=n + 1, left=n * width, **values))
            f.write(spec["config"].format(**values))
        shutil.chown(self.runtime, spec["user"], "nogroup")
        os.chmod(self.runtime, 0o700)
        env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "HOME": self.runtime, "XDG_RUNTIME_DIR": self.runtime,
               **{key: value.format(**values) for key, value in spec["env"].items()}}
        command = ["setpriv", f"--reuid={spec['user']}", "--regid=nogroup", "--clear-groups"]
        command += [part.format(**values) for part in spec["command"]]
        self.log = open(os.path.join(self.own_runtime, "compositor.log"), "w")
        self.compositor = subprocess.Popen(command, env=env, stdout=self.log, stderr=subprocess.STDOUT,
                                           start_new_session=True)
        environment = os.path.join(self.runtime, "environment")
        wait_for(lambda: "WAYLAND_DISPLAY=" in _read(environment), f"{self.name} to start")
        socket = next(line.split("=", 1)[1] for line in _read(environment).splitlines()
                      if line.startswith("WAYLAND_DISPLAY="))
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.own_runtime,
                        WAYLAND_DISPLAY=os.path.join(self.runtime, socket))
        for key in ("QT_QPA_PLATFORM", "DISPLAY"):
            self.env.pop(key, None)
        # A VNC server shows one output, and its pointer moves on that one: one server for each.
        for n in range(outputs):
            vnc_socket = os.path.join(self.own_runtime, f"vnc{n + 1}")
            control = os.path.join(self.own_runtime, f"vnc{n + 1}-control")
            self.vncs.append(subprocess.Popen(["wayvnc", "--output", f"HEADLESS-{n + 1}", "--socket", control,
                                               "--unix-socket", vnc_socket],
                                              env=self.env, stdout=self.log, stderr=subprocess.STDOUT))
            wait_for(lambda: os.path.exists(vnc_socket), "the VNC server")
            self.pointers.append(RfbPointer(vnc_socket))
        self.pointer = self.pointers[0]

    def close(self):
        for pointer in self.pointers:
            pointer.close()
        for process in (*self.vncs, self.compositor):
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        if self.log:
            self.log.close()
        for folder in ("runtime", "own_runtime"):
            if hasattr(self, folder):
                shutil.rmtree(getattr(self, folder), ignore_errors=True)

    def visible_windows(self, name_regex):
        """Layer surfaces are listed nowhere; a test's programs are ended before the next starts."""
        return []

    def screenshot(self):
        """The output's pixels as (width, height, rows of RGB bytes)."""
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


def _read(path):
    try:
        with open(path) as f:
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

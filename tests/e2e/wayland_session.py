# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Wayland compositors with their XWayland for end-to-end tests, beside XSession's X servers with a
window manager: the same helpers on the compositor's X display (env with DISPLAY, window queries),
the pointer driven as each compositor lets a test drive it, and a native Wayland window to move it
onto. Every compositor gets its own runtime folder; its processes end with the session."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

from Xlib import display as xdisplay

from x11_session import XSession, wait_for, xwininfo_geometry

_READ_PIXEL = ("import sys\nfrom Xlib import X, display\nx, y = int(sys.argv[1]), int(sys.argv[2])\n"
               "data = display.Display().screen().root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data\n"
               "print(data[2], data[1], data[0])\n")

# Measured on Debian 12 (mutter 43, kwin 5.27, sway 1.7, weston 10); see the compositor rows below.
POINTER_OUTER_WARP = "outer warp"  # the outer X server's pointer, warped, drives the compositor's
POINTER_XTEST = "xtest"            # XTEST on XWayland moves XWayland's pointer among X windows only
OUTER_MARGIN = 16  # pixels of a nested compositor's X server beside its window
NATIVE_BACKGROUND = (255, 255, 255)  # the native window's colour, where the screen can be read


class CompositorSession(XSession):
    """A Wayland compositor named by QUORVANTA_WM (a row of COMPOSITORS) and its XWayland."""

    def __init__(self, width=1280, height=800, wm=None):
        self.wm_name = wm or os.environ["QUORVANTA_WM"]
        self.row = COMPOSITORS[self.wm_name]
        self.width, self.height = width, height
        self.runtime = tempfile.mkdtemp(prefix="quorvanta-e2e-")
        os.chmod(self.runtime, 0o700)
        self.log_path = os.path.join(self.runtime, "compositor.log")
        self.processes = []  # each the leader of its own process group
        self.outer = None  # the X server a nested compositor's window stands on: its environment
        self.base_env = dict(os.environ, HOME=self.runtime, XDG_RUNTIME_DIR=self.runtime, NO_AT_BRIDGE="1")
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY", "SWAYSOCK"):
            self.base_env.pop(key, None)
        # X servers keep their sockets there; a compositor's XWayland does not make the folder
        # (a fresh root has none).
        if not os.path.isdir("/tmp/.X11-unix"):
            os.makedirs("/tmp/.X11-unix", exist_ok=True)
            os.chmod("/tmp/.X11-unix", 0o1777)
        try:
            # Through XWayland: a build with layer-shell would otherwise run natively where the
            # compositor has it (its own test covers that).
            self.env = dict(self.row["start"](self), QT_QPA_PLATFORM="xcb")
            self.x = _connect(self.env)
            self.x.xfixes_query_version()
            wait_for(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                     "XWayland's window manager")
        except Exception:
            self.close()
            raise

    @property
    def pointer(self):
        return self.row["pointer"]

    @property
    def activates_x_windows(self):
        """Whether the compositor gives the keyboard to an X window that asks to be activated."""
        return self.row["activates"]

    @property
    def places_x_windows(self):
        """Whether X windows stand where they ask to (a docked launcher can hide at an edge)."""
        return self.row["places"]

    def close(self):
        if getattr(self, "x", None):
            self.x.close()
            self.x = None
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(5)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def spawn(self, command, env, **options):
        with open(self.log_path, "a") as log:
            process = subprocess.Popen(command, env=env, stdout=log, stderr=log, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    # --- the pointer ---------------------------------------------------------------------------
    def move_pointer(self, x, y):
        """Moves the compositor's pointer to (x, y) on its screen, as a user's mouse would."""
        if self.pointer == POINTER_OUTER_WARP:
            # A warp within mutter's window reaches it as nothing (it reads XInput 2 events, and a
            # warp sends none but crossings): the pointer leaves the window and enters it at the place.
            at = f"X={x + self.offset[0]}\nY={y + self.offset[1]}\n"
            subprocess.run(["xdotool", "mousemove", str(self.width + OUTER_MARGIN - 1), "0"], env=self.outer)
            subprocess.run(["xdotool", "mousemove", str(x + self.offset[0]), str(y + self.offset[1])], env=self.outer)
            wait_for(lambda: at in subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.outer,
                                                  capture_output=True, text=True).stdout, f"the pointer at {x}, {y}")
        elif self.pointer == POINTER_XTEST:
            XSession.window_under(self, x, y)
        else:
            raise AssertionError(f"{self.wm_name}: no way to move its pointer here")

    def window_under(self, x, y, warp=False):
        if self.pointer != POINTER_XTEST or warp:
            raise AssertionError(f"{self.wm_name}: the X window under the pointer cannot be told here")
        return XSession.window_under(self, x, y)

    # --- native windows ------------------------------------------------------------------------
    def native_window(self):
        """Opens a native Wayland window over the whole screen (a white terminal) and waits for it
        to show; returns its process. Only where the screen can be read (nested in an X server)."""
        if not self.outer:
            raise AssertionError(f"{self.wm_name}: a native window cannot be seen here")
        env = dict(self.base_env, WAYLAND_DISPLAY=self.env["WAYLAND_DISPLAY"])
        process = self.spawn(["foot", "--maximized", "--title", "native", "--override",
                              "colors.background=" + "".join(f"{c:02x}" for c in NATIVE_BACKGROUND),
                              "sleep", "3600"], env)
        wait_for(lambda: self.outer_pixel(self.width // 2, self.height // 2) == NATIVE_BACKGROUND,
                 "the native window on the screen")
        return process

    def outer_pixel(self, x, y):
        """The colour at (x, y) of the compositor's screen, read from the X server it is nested in: in
        a process of its own, as python-xlib cannot hold two displays whose extensions differ."""
        out = subprocess.run([sys.executable, "-c", _READ_PIXEL, str(x + self.offset[0]), str(y + self.offset[1])],
                             env=self.outer, capture_output=True, text=True, check=True).stdout
        return tuple(int(v) for v in out.split())


def _connect(env):
    """python-xlib reads the X cookie's file from this process's own environment only."""
    before = os.environ.get("XAUTHORITY")
    if "XAUTHORITY" in env:
        os.environ["XAUTHORITY"] = env["XAUTHORITY"]
    try:
        return xdisplay.Display(env["DISPLAY"])
    finally:
        if before is None:
            os.environ.pop("XAUTHORITY", None)
        else:
            os.environ["XAUTHORITY"] = before


def _read_log(session, pattern, what):
    return wait_for(lambda: (lambda m: m.group(1) if m else None)(re.search(pattern, session.log())), what)


def _start_mutter(session):
    help_text = subprocess.run(["mutter", "--help"], capture_output=True, text=True).stdout
    if "--nested" not in help_text:
        raise unittest.SkipTest("this mutter cannot run nested in an X server")
    # Nested in an Xvfb of its own without a window manager: its window stands at 0, 0, its one
    # monitor the size asked for (MUTTER_DEBUG_DUMMY_MODE_SPECS).
    read_fd, write_fd = os.pipe()
    outer = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                              f"{session.width + OUTER_MARGIN}x{session.height}x24", "-nolisten", "tcp"],
                             pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             start_new_session=True)
    os.close(write_fd)
    session.processes.append(outer)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    session.outer = dict(session.base_env, DISPLAY=":" + number)
    env = dict(session.outer, MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{session.width}x{session.height}")
    session.spawn(["dbus-run-session", "--", "mutter", "--nested", "--wayland", "--wayland-display", "wayland-e2e"],
                  env)
    display = _read_log(session, r"Using public X11 display (:\d+)", "mutter's X display")
    nested = wait_for(lambda: re.findall(r"(0x[0-9a-f]+) \"mutter\"", subprocess.run(
        ["xwininfo", "-root", "-children"], env=session.outer, capture_output=True, text=True).stdout),
        "mutter's window")[0]
    info = subprocess.run(["xwininfo", "-id", nested], env=session.outer, capture_output=True, text=True).stdout
    at = xwininfo_geometry(info)
    session.offset = (at["x"], at["y"])
    cookie = wait_for(lambda: [n for n in os.listdir(session.runtime) if n.startswith(".mutter-Xwaylandauth")],
                      "XWayland's cookie")[0]
    return dict(session.base_env, DISPLAY=display, XAUTHORITY=os.path.join(session.runtime, cookie),
                WAYLAND_DISPLAY="wayland-e2e")


def _start_kwin(session):
    # The installed binary carries file capabilities these machines refuse to run: a copy, under its
    # own name, runs. It tells its X display only to the programs it starts (kwin 6 starts XWayland
    # when the first X client comes): one of them writes it down.
    folder = os.path.join(session.runtime, "kwin")
    os.mkdir(folder)
    shutil.copy("/usr/bin/kwin_wayland", folder)
    told = os.path.join(session.runtime, "kwin-x-display")
    session.spawn(["dbus-run-session", "--", os.path.join(folder, "kwin_wayland"), "--virtual",
                   "--xwayland", "--width", str(session.width), "--height", str(session.height),
                   "--socket", "wayland-e2e",
                   f'sh -c \'echo "$DISPLAY $XAUTHORITY" > {told}.part && mv {told}.part {told} && exec sleep 86400\''],
                  session.base_env)
    display, *cookie = wait_for(lambda: _read_words(told), "kwin's XWayland display")
    env = dict(session.base_env, DISPLAY=display, WAYLAND_DISPLAY="wayland-e2e")
    if cookie:
        env["XAUTHORITY"] = cookie[0]
    return env


def _read_words(path):
    try:
        with open(path) as f:
            return f.read().split()
    except FileNotFoundError:
        return None


def _start_sway(session):
    # sway refuses root: it runs as nobody, headless, without input devices, and tells its
    # environment through a file. Its XWayland lets root's clients in once asked by its user.
    os.chmod(session.runtime, 0o711)
    runtime = os.path.join(session.runtime, "sway")
    os.mkdir(runtime, 0o700)
    shutil.chown(runtime, "nobody", "nogroup")
    config = os.path.join(session.runtime, "sway.config")
    told = os.path.join(runtime, "sway.env")
    with open(config, "w") as f:
        f.write(f"xwayland enable\noutput HEADLESS-1 mode {session.width}x{session.height} position 0 0\n"
                f"exec env > {told}\n")
    env = dict(session.base_env, XDG_RUNTIME_DIR=runtime, HOME=runtime, WLR_BACKENDS="headless",
               WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
    user = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
    session.spawn(user + ["sway", "--config", config], env)

    def told_env():
        if not os.path.exists(told):
            return None
        with open(told) as f:
            values = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
        return values if "DISPLAY" in values and "I3SOCK" in values else None
    values = wait_for(told_env, "sway's environment")
    wait_for(lambda: subprocess.run(user + ["xhost", "+si:localuser:root"], env=dict(env, DISPLAY=values["DISPLAY"]),
                                    capture_output=True).returncode == 0, "sway's XWayland to let root in")
    return dict(session.base_env, DISPLAY=values["DISPLAY"],
                WAYLAND_DISPLAY=os.path.join(runtime, values["WAYLAND_DISPLAY"]), SWAYSOCK=values["I3SOCK"])


def _start_weston(session):
    session.spawn(["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={session.width}",
                   f"--height={session.height}", "--xwayland", "--socket=wayland-e2e"], session.base_env)
    display = _read_log(session, r"xserver listening on display (:\d+)", "weston's X display")
    return dict(session.base_env, DISPLAY=display, WAYLAND_DISPLAY="wayland-e2e")


# Each compositor: how it starts, how a test moves its pointer, and whether X windows stand where
# they ask. weston's headless XWayland ends at the first XTEST motion: placement checks only.
COMPOSITORS = {
    "mutter": {"start": _start_mutter, "pointer": POINTER_OUTER_WARP, "places": True, "activates": True},
    "kwin_wayland": {"start": _start_kwin, "pointer": POINTER_XTEST, "places": True, "activates": True},
    # sway marks a window that asks to be activated as urgent (its focus_on_window_activation);
    # weston's X window manager passes no such request on.
    "sway": {"start": _start_sway, "pointer": POINTER_XTEST, "places": False, "activates": False},
    "weston": {"start": _start_weston, "pointer": None, "places": False, "activates": False},
}


def open_session(width, height):
    """The session QUORVANTA_WM names: a window manager on Xvfb (XSession), or a compositor."""
    name = os.environ.get("QUORVANTA_WM", "openbox")
    return CompositorSession(width, height, name) if name in COMPOSITORS else XSession(width, height, name)

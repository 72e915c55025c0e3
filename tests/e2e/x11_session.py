# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real X server for end-to-end tests: Xvfb with a window manager (openbox unless QUORVANTA_WM
names another), and helpers that drive and inspect windows with xdotool, xprop and xwininfo.
Waits poll a condition with a time-out; nothing sleeps for a fixed time."""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display as xdisplay, error
from Xlib.ext import randr, shape, xtest
from Xlib.protocol import rq

TIMEOUT = 15.0
PROBE = (1, 254, 3)  # a colour no test draws

# The window managers of the common Linux desktops, as each is started on a test X server, with
# the files it finds in its fresh home. xfwm4 reads its settings over D-Bus and does not start
# without a session bus; fluxbox would run its wallpaper helper, which on a bare system puts a
# message box in the middle of the screen.
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], {}),
    "metacity": (["metacity", "--replace"], {}),
    "kwin_x11": (["kwin_x11"], {}),
    "xfwm4": (["dbus-run-session", "--", "xfwm4", "--compositor=off"], {}),
    "icewm": (["icewm"], {}),
    "fluxbox": (["fluxbox"], {".fluxbox/overlay": "background: unset\n"}),
}


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls condition until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


class XSession:
    def __init__(self, width=1280, height=800, wm=None):
        self.wm_name = wm or os.environ.get("QUORVANTA_WM", "openbox")
        self.runtime = tempfile.mkdtemp(prefix="quorvanta-e2e-")
        os.chmod(self.runtime, 0o700)
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        # A home of the session's own, for the manager and the programs alike: what they keep there
        # (Qt's file dialog its history and last folder) is never the user's, nor shared by tests
        # running side by side.
        self.env = dict(os.environ, DISPLAY=":" + number, XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime)
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                    "XDG_STATE_HOME"):
            self.env.pop(key, None)
        # The manager runs on X whatever the session says (kwin is a Qt program itself).
        command, files = WINDOW_MANAGERS[self.wm_name]
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(self.runtime, name)), exist_ok=True)
            with open(os.path.join(self.runtime, name), "w") as f:
                f.write(text)
        wm_env = dict(self.env, QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="1")
        self.wm = subprocess.Popen(command, env=wm_env, start_new_session=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.x = xdisplay.Display(self.env["DISPLAY"])
        self.x.xfixes_query_version()  # before the pointer's picture can be read
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                 "the window manager")
        self._wait_until_managing()

    def _wait_until_managing(self):
        """Waits until a window the manager is given shows on the screen. A manager that has named
        itself may still be starting: openbox then never maps a window asked for meanwhile, and a
        compositing one may not draw the screen yet. The probe is asked for again until it shows."""
        screen = self.x.screen()
        probe = screen.root.create_window(0, 0, 64, 64, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                          background_pixel=(PROBE[0] << 16) | (PROBE[1] << 8) | PROBE[2])
        probe.set_wm_name("probe")
        deadline = time.monotonic() + TIMEOUT
        while True:
            probe.map()
            self.x.flush()
            try:
                wait_for(lambda: probe.get_attributes().map_state == X.IsViewable and self.find_colour(PROBE),
                         "a window to show", timeout=1)
                break
            except AssertionError:
                if time.monotonic() > deadline:
                    raise AssertionError("the window manager shows no window") from None
        probe.destroy()
        self.x.flush()
        wait_for(lambda: not self.find_colour(PROBE), "the probe window to go")

    def close(self):
        self.x.close()
        try:
            # with what the manager started: xfwm4's bus and settings daemon are in its group
            os.killpg(self.wm.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.xvfb.terminate()
        for process in (self.wm, self.xvfb):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        return result.stdout

    # --- windows -----------------------------------------------------------------------------
    def visible_windows(self, name_regex):
        # A window that goes while xdotool looks at it ends the search with an X error: look again,
        # for as long as a wait lasts; an error that stays is a failure.
        deadline = time.monotonic() + TIMEOUT
        while True:
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_regex], env=self.env,
                                    capture_output=True, text=True)
            if "X Error" not in result.stderr:
                return [int(w) for w in result.stdout.split()]
            if time.monotonic() > deadline:
                raise AssertionError(f"the search for windows named {name_regex!r} keeps failing: {result.stderr}")
            time.sleep(0.05)

    def describe_windows(self):
        """The visible windows, one line each (id, place, focus, name): what a failed test saw."""
        focus = self.run("xdotool", "getwindowfocus").strip()
        lines = []
        for window in self.visible_windows(""):
            try:
                g = self.geometry(window)
            except AttributeError:  # gone meanwhile
                continue
            if g["width"] == g["height"] == 1:  # the manager's helpers
                continue
            mark = " (has the keyboard)" if str(window) == focus else ""
            lines.append(f"{window} at {g['x']},{g['y']} {g['width']}x{g['height']}{mark}: {self.name(window)!r}")
        return lines

    def wait_window(self, name_regex, count=1):
        return wait_for(lambda: (lambda ws: ws if len(ws) >= count else None)(self.visible_windows(name_regex)),
                        f"{count} visible window(s) named {name_regex!r}")

    def name(self, window):
        return self.run("xdotool", "getwindowname", str(window)).strip()

    def geometry(self, window):
        return xwininfo_geometry(self.run("xwininfo", "-id", str(window)))

    def rect(self, window):
        """The window's place on the screen as (x, y, width, height)."""
        g = self.geometry(window)
        return g["x"], g["y"], g["width"], g["height"]

    def design_point(self, dialog, x, y):
        """The screen point of a place in the preferences dialog's design (361 pixels square):
        the dialog stretches its design to fit the desktop's font."""
        at = self.geometry(dialog)
        return at["x"] + round(x * at["width"] / 361), at["y"] + round(y * at["height"] / 361)

    def net_wm_state(self, window):
        return set(re.findall(r"_NET_WM_STATE_\w+", self.run("xprop", "-id", str(window), "_NET_WM_STATE")))

    def close_window(self, window):
        """Asks the window manager to close the window, as its close button does (_NET_CLOSE_WINDOW)."""
        from Xlib.protocol import event as xevent
        root = self.x.screen().root
        message = xevent.ClientMessage(window=self.x.create_resource_object("window", window),
                                       client_type=self.x.intern_atom("_NET_CLOSE_WINDOW"),
                                       data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()

    def window_type(self, window):
        return set(re.findall(r"_NET_WM_WINDOW_TYPE_\w+", self.run("xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE")))

    def transient_for(self, window):
        """The window this one is a dialog of (WM_TRANSIENT_FOR), or None."""
        found = re.search(r"window id # (0x[0-9a-f]+)", self.run("xprop", "-id", str(window), "WM_TRANSIENT_FOR"))
        return int(found.group(1), 16) if found else None

    def active_window(self):
        return int(self.run("xdotool", "getactivewindow").strip() or 0)

    def is_above(self, upper, lower):
        """Whether window upper stands above window lower, as the server stacks their frames (the
        root's children, bottom first): fluxbox's _NET_CLIENT_LIST_STACKING does not follow raises."""
        stack = [child.id for child in self.x.screen().root.query_tree().children]
        return stack.index(self.frame_of(upper)) > stack.index(self.frame_of(lower))

    def focus_in(self, window):
        """Whether the X input focus is on window or on a window inside it."""
        focus = self.x.get_input_focus().focus
        root = self.x.screen().root.id
        try:
            while not isinstance(focus, int) and focus.id != root:
                if focus.id == int(window):
                    return True
                focus = focus.query_tree().parent
        except (error.BadWindow, error.BadDrawable):
            pass  # the focus window went meanwhile: it was no window of ours
        return False

    def pid(self, window):
        return int(self.run("xdotool", "getwindowpid", str(window)).strip() or 0)

    def tooltips(self, pid):
        """The visible tool-tip windows of a process."""
        return self.windows_of_type(pid, "TOOLTIP")

    def windows_of_type(self, pid, window_type):
        """The visible windows of a process with this _NET_WM_WINDOW_TYPE (e.g. "POPUP_MENU")."""
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid))
        return [int(w) for w in out.split()
                if f"_NET_WM_WINDOW_TYPE_{window_type}" in self.run("xprop", "-id", w, "_NET_WM_WINDOW_TYPE")]

    def popup_menus(self, pid):
        """The visible popup menus of a process: its override-redirect windows that are no tool tips."""
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid))
        menus = []
        for w in out.split():
            window = self.x.create_resource_object("window", int(w))
            try:
                override_redirect = window.get_attributes().override_redirect
            except (error.BadWindow, error.BadDrawable):
                continue  # closed since the search: a menu that is gone is no open menu
            if override_redirect and "TOOLTIP" not in self.run("xprop", "-id", w, "_NET_WM_WINDOW_TYPE"):
                menus.append(int(w))
        return menus

    def normal_window(self, title, x, y, width, height, above=False):
        """Maps an ordinary window of another program there (decorated, type normal), with above one
        that asks to stay on top; returns its id."""
        atom = self.x.intern_atom
        window = self.x.screen().root.create_window(
            x, y, width, height, 0, self.x.screen().root_depth, X.InputOutput, X.CopyFromParent,
            background_pixel=self.x.screen().white_pixel)
        window.set_wm_name(title)
        window.set_wm_class("other", "Other")
        window.set_wm_normal_hints(flags=1 | 2, x=x, y=y, width=width, height=height)  # asked by the user
        window.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_NORMAL")])
        if above:
            window.change_property(atom("_NET_WM_STATE"), Xatom.ATOM, 32, [atom("_NET_WM_STATE_ABOVE")])
        window.map()
        self.x.flush()
        wait_for(lambda: window.get_attributes().map_state == X.IsViewable, "the other window to show")
        return window.id

    def activate(self, window):
        """Activates a window through the window manager, as a click on it would, and waits for the
        keyboard to be there: a manager may name the window active before the program, asked to
        take the focus (WM_TAKE_FOCUS), has taken it."""
        self.run("xdotool", "windowactivate", "--sync", str(window))
        wait_for(lambda: self.focus_in(window), f"the keyboard on window {window}")

    def cursor_hot_spot(self):
        """The hot spot of the pointer's current picture."""
        image = self.x.xfixes_get_cursor_image(self.x.screen().root)
        return image.xhot, image.yhot

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def find_colour(self, rgb):
        """The screen position of the top-left-most pixel of exactly this colour, or None."""
        screen = self.x.screen()
        width, height = screen.width_in_pixels, screen.height_in_pixels
        image = screen.root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        wanted = bytes((rgb[2], rgb[1], rgb[0]))  # 32-bit pixels, blue first
        at = data.find(wanted)
        while at >= 0 and at % 4:
            at = data.find(wanted, at + 1)
        if at < 0:
            return None
        return (at // 4) % width, (at // 4) // width

    def pixels(self, x, y, width, height):
        """The screen's pixels in that rectangle as rows of (red, green, blue)."""
        data = self.x.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        return [[(data[i + 2], data[i + 1], data[i]) for i in range(row * width * 4, (row + 1) * width * 4, 4)]
                for row in range(height)]

    def bounding_shape(self, window):
        """The window's bounding shape as (x, y, width, height) rectangles, window-relative."""
        reply = self.x.create_resource_object("window", window).shape_get_rectangles(shape.SK.Bounding)
        return [(r.x, r.y, r.width, r.height) for r in reply.rectangles]

    def window_under(self, x, y, warp=False):
        """Moves the real pointer to (x, y) and returns the top-level window that receives it (0 for the root).
        The move is a pointing device's, through XTEST, which the server reports as raw motion as it does
        a user's; with warp it jumps there as a program's warp does (xdotool's mousemove), unreported."""
        if warp:
            self.run("xdotool", "mousemove", str(x), str(y))
        else:
            xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
            self.x.sync()
        out = wait_for(lambda: (lambda o: o if f"X={x}\nY={y}\n" in o else None)(
            self.run("xdotool", "getmouselocation", "--shell")), f"the pointer at {x}, {y}")
        window = int(re.search(r"WINDOW=(\d+)", out).group(1))
        root = self.x.screen().root.id
        return 0 if window == root else window

    def frame_of(self, window):
        """The child of the root that holds window (the window manager's frame, or itself)."""
        root = self.x.screen().root
        current = self.x.create_resource_object("window", window)
        while True:
            parent = current.query_tree().parent
            if parent.id == root.id:
                return current.id
            current = parent

    def framed_geometry(self, window):
        """The window with the frame its manager draws round it (_NET_FRAME_EXTENTS), or with the
        root's child that holds it when the manager names no frame: a compositing manager's frame
        window (metacity's) also holds the shadow and resize borders, which lie beyond the frame."""
        inner = self.geometry(window)
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", self.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS"))
        if not found:
            return self.geometry(self.frame_of(window))
        left, right, top, bottom = (int(n) for n in found.groups())
        return {"x": inner["x"] - left, "y": inner["y"] - top,
                "width": inner["width"] + left + right, "height": inner["height"] + top + bottom}

    def click(self, x, y, button="1"):
        """Moves the pointer to (x, y) and clicks there."""
        self.window_under(x, y)
        self.run("xdotool", "click", button)

    def drag(self, *points, button="1"):
        """Presses the button at the first point, moves through the others as a hand does, and
        releases it at the last."""
        self.window_under(*points[0])
        self.run("xdotool", "mousedown", button)
        for point in points[1:]:
            self.window_under(*point)
        self.run("xdotool", "mouseup", button)

    def answer_file_dialog(self, title, text):
        """Types text into the file dialog with this title and accepts it."""
        dialog = self.wait_window("^" + re.escape(title) + "$")[0]
        self.activate(dialog)
        self.run("xdotool", "type", "--delay", "5", text)
        self.key("Return")
        wait_for(lambda: dialog not in self.visible_windows("^" + re.escape(title) + "$"), "the file dialog to close")

    def confirm_message(self, title="Quorvanta"):
        """Waits for the message box with this title and presses OK with the keyboard."""
        box = self.wait_window("^" + re.escape(title) + "$")[0]
        self.activate(box)
        self.key("Return")
        wait_for(lambda: box not in self.visible_windows("^" + re.escape(title) + "$"), "the message box to close")
        return box


class _SetMonitor(rq.Request):
    # RandR 1.5 SetMonitor, spelt out: python-xlib's own cannot pack its monitor record.
    _request = rq.Struct(
        rq.Card8("opcode"), rq.Opcode(43), rq.RequestLength(), rq.Window("window"),
        rq.Card32("name"), rq.Bool("primary"), rq.Bool("automatic"), rq.LengthOf("outputs", 2),
        rq.Int16("x"), rq.Int16("y"), rq.Card16("width"), rq.Card16("height"),
        rq.Card32("width_in_millimeters"), rq.Card32("height_in_millimeters"), rq.List("outputs", rq.Card32Obj))


def set_monitor(session, name, x, y, width, height, primary=False, output=None):
    """Adds or changes a monitor of the session's screen, as xrandr --setmonitor does; with output
    (an output's name) the monitor takes the place of that output's own."""
    d = session.x
    root = d.screen().root
    outputs = []
    if output:
        resources = root.xrandr_get_screen_resources()
        outputs = [o for o in resources.outputs
                   if d.xrandr_get_output_info(o, resources.config_timestamp).name == output]
    _SetMonitor(display=d.display, opcode=d.display.get_extension_major(randr.extname), window=root,
                name=d.intern_atom(name), primary=primary, automatic=False, x=x, y=y, width=width, height=height,
                width_in_millimeters=width * 254 // 960, height_in_millimeters=height * 254 // 960, outputs=outputs)
    d.sync()


def delete_monitor(session, name):
    session.x.screen().root.xrandr_delete_monitor(session.x.intern_atom(name))
    session.x.sync()


def monitors(session):
    """The monitors as (name, x, y, width, height)."""
    d = session.x
    return sorted((d.get_atom_name(m.name), m.x, m.y, m.width_in_pixels, m.height_in_pixels)
                  for m in d.screen().root.xrandr_get_monitors().monitors)


def stays(condition, what, seconds=1.0):
    """Asserts that condition holds throughout a span of time: for what must not happen."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not condition():
            raise AssertionError("no longer true: " + what)
        time.sleep(0.05)


def xwininfo_geometry(info):
    """The place and size in xwininfo's report of a window: its client area's, framed or not."""
    values = {}
    for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                       ("width", "Width"), ("height", "Height")):
        values[key] = int(re.search(label + r":\s+(-?\d+)", info).group(1))
    return values


def voluntary_switches(pid, task=None):
    """Voluntary context switches (each a wake-up after a wait) of one thread, the main one by default."""
    path = f"/proc/{pid}/task/{task}/status" if task else f"/proc/{pid}/status"
    with open(path) as f:
        return next(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches:"))


def write_script(path, body):
    """An executable shell script (path may be bytes) running body."""
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, 0o755)


def write_bitmap(path, width, height, rgb):
    """A 24-bit Windows bitmap of one colour with a magenta frame one pixel wide."""
    import struct
    stride = (width * 3 + 3) & ~3
    rows = b""
    for y in range(height):
        row = b""
        for x in range(width):
            edge = x in (0, width - 1) or y in (0, height - 1)
            r, g, b = (255, 0, 255) if edge else rgb
            row += bytes((b, g, r))
        rows += row + b"\0" * (stride - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + rows)


def write_png(path, width, height, rgba):
    """An 8-bit RGBA PNG; rgba(x, y) gives each pixel's (red, green, blue, alpha)."""
    import struct
    import zlib
    raw = b"".join(b"\0" + b"".join(bytes(rgba(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def write_bitmap_565(path, width, height):
    """A 16-bit 5-6-5 Windows bitmap, grey with a magenta frame one pixel wide stored as 31, 0, 31."""
    import struct
    stride = (width * 2 + 3) & ~3
    magenta, grey = (31 << 11) | 31, (16 << 11) | (32 << 5) | 16
    rows = b""
    for y in range(height):
        row = b"".join(struct.pack("<H", magenta if x in (0, width - 1) or y in (0, height - 1) else grey)
                       for x in range(width))
        rows += row + b"\0" * (stride - len(row))
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    header = struct.pack("<2sIHHI", b"BM", 66 + len(rows), 0, 0, 66)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 16, 3, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + masks + rows)


def kill_programs_in(folder):
    """Ends every process whose program lies in folder (the chain starts its own copies)."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            exe = os.readlink(f"/proc/{entry}/exe")
        except OSError:
            continue
        if exe.startswith(folder + "/"):
            try:
                os.kill(int(entry), signal.SIGKILL)
            except ProcessLookupError:
                pass

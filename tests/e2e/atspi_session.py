# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The accessibility bus of a desktop for end-to-end tests: a session bus of its own, the
accessibility bus launched on it with accessibility on (as a running screen reader leaves it), and
this process connected to it as a screen reader is, through pyatspi. Everything the bus starts is
in one process group, which ends with the session."""
import os
import select
import signal
import subprocess
import threading
import warnings

from x11_session import TIMEOUT, wait_for

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
CALL_TIMEOUT_MS = int(TIMEOUT * 1000)


def _read_line(fd, timeout):
    """A line a process writes to a pipe, or what came before the time-out or its end."""
    text = b""
    with os.fdopen(fd, "rb", buffering=0) as pipe:
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([pipe], [], [], timeout)
            chunk = pipe.read(256) if ready else b""
            if not chunk:
                break
            text += chunk
    return text.decode().strip()


class AccessibilityBus:
    def __init__(self, display_env):
        """Starts the buses for the X display of display_env (an XSession's env)."""
        self.group = None
        self.pyatspi = None
        # The user's settings stay untouched: the launcher of the bus keeps its switches in memory.
        env = dict(display_env, GSETTINGS_BACKEND="memory")
        for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE"):
            env.pop(key, None)
        read_fd, write_fd = os.pipe()
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_fd}"],
            env=env, pass_fds=(write_fd,), process_group=0,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.group = self.bus.pid
        try:
            address = _read_line(read_fd, TIMEOUT)
            if not address:
                raise RuntimeError("the session bus did not start")
            self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=address)
            # Started here rather than on demand, so that it and what it starts (its own bus and
            # the registry) are in the bus's group; with accessibility on, as a screen reader
            # leaves it, without which programs do not join the accessibility bus.
            self.launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately", "--a11y=1"], env=self.env,
                                             process_group=self.group,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.a11y_address = wait_for(self._a11y_address, "the accessibility bus")
            # This process is the screen reader: libatspi reads these as it first connects.
            for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
                os.environ[key] = self.env[key]
            os.environ["AT_SPI_BUS_ADDRESS"] = self.a11y_address
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", ImportWarning)  # gi's importer, on Python 3.11
                import pyatspi
                from gi.repository import Atspi
            self.pyatspi = pyatspi
            self.atspi = Atspi
            pyatspi.setTimeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        except BaseException:
            self.close()
            raise

    def _a11y_address(self):
        if self.launcher.poll() is not None:
            raise RuntimeError(f"{BUS_LAUNCHER} ended with status {self.launcher.returncode}")
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", ImportWarning)
            from gi.repository import Gio, GLib
        try:
            connection = Gio.DBusConnection.new_for_address_sync(
                self.env["DBUS_SESSION_BUS_ADDRESS"],
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
            # Not started on demand: the launcher started above is the one to ask.
            reply = connection.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                         GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                                         CALL_TIMEOUT_MS, None)
            connection.close_sync(None)
        except GLib.Error:
            return None  # not on the bus yet
        return reply.unpack()[0]

    def close(self):
        if self.group is None:
            return
        try:
            os.killpg(self.group, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            wait_for(lambda: not _group_alive(self.group), "the accessibility processes to end", timeout=5)
        except AssertionError:
            try:
                os.killpg(self.group, signal.SIGKILL)
            except ProcessLookupError:
                pass
        for process in (getattr(self, "launcher", None), self.bus):
            if process:
                process.wait(5)
        self.group = None

    # --- the tree ----------------------------------------------------------------------------
    def application(self, pid):
        """The accessible application of a process, once it has joined the desktop."""
        def find():
            for app in self.pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    pass  # an application that went meanwhile
            return None
        return wait_for(find, f"the application of process {pid} on the accessibility bus")

    def descendants(self, accessible, role):
        """Every accessible below this one with the role (a pyatspi ROLE_ constant)."""
        found = []
        for child in accessible:
            if child is None:
                continue
            if child.getRole() == role:
                found.append(child)
            found.extend(self.descendants(child, role))
        return found

    # Through libatspi itself: pyatspi's wrappers of actions and text warn of their deprecation.
    def action_names(self, accessible):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)  # the only call there is for a name
            return [self.atspi.Action.get_action_name(accessible, i)
                    for i in range(self.atspi.Action.get_n_actions(accessible))]

    def text(self, accessible):
        return self.atspi.Text.get_text(accessible, 0, -1)

    def do_action(self, accessible, name):
        """Does the action with this name, as a screen reader does. The call returns once the
        program has answered, which a program may do only when what the action opened (a menu it
        runs to its end) has closed: it runs on a thread of its own, which the caller can wait for."""
        index = self.action_names(accessible).index(name)
        result = {}

        def call():
            try:
                result["done"] = self.atspi.Action.do_action(accessible, index)
            except Exception as e:  # reported by the caller
                result["error"] = e
        thread = threading.Thread(target=call, daemon=True)
        thread.start()
        thread.result = result
        return thread


def _group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True

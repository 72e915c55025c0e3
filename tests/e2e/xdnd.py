# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A drag-and-drop source for end-to-end tests: drops URIs on whatever window stands at a root
position, over the XDND protocol (version 5) as a file manager does, so that a test can drop a file
on a program without a file manager. It talks to the X server on a connection of its own, from an
unmapped window of its own that owns XdndSelection while the drag lasts."""
import select
import time
import urllib.parse

from Xlib import X, Xatom, display as xdisplay, error
from Xlib.protocol import event

VERSION = 5
TYPES = ("text/uri-list", "text/plain")
RESEND = 0.5  # seconds without a status before the position is sent again


def file_uri(path):
    """The file:// URI of an absolute path, percent-encoded as file managers write it."""
    return "file://" + urllib.parse.quote(path)


def drop_files(target, x, y, paths, timeout=10.0):
    """drop_uris with the file:// URIs of these paths."""
    return drop_uris(target, x, y, [file_uri(p) for p in paths], timeout)


def drop_uris(target, x, y, uris, timeout=10.0):
    """Drags the URIs to root position (x, y) and drops them there. target is a display name or a
    session with env["DISPLAY"]. Returns whether the window there accepted the drop and finished
    it; False at once when no window there takes drops. Each step waits at most timeout seconds."""
    name = target if isinstance(target, str) else target.env["DISPLAY"]
    drag = _Drag(xdisplay.Display(name), uris)
    try:
        return drag.run(x, y, timeout)
    finally:
        drag.close()


class _Drag:
    def __init__(self, d, uris):
        self.d = d
        self.atom = d.intern_atom
        self.root = d.screen().root
        self.window = self.root.create_window(-10, -10, 1, 1, 0, 0, X.InputOnly, X.CopyFromParent,
                                         override_redirect=True, event_mask=X.PropertyChangeMask)
        text = "".join(u + "\r\n" for u in uris).encode()
        self.data = {self.atom(t): text for t in TYPES}
        self.status = None  # the last XdndStatus's flags
        self.finished = None  # the XdndFinished's flags
        self.stamp = None

    def close(self):
        self.window.destroy()
        self.d.close()

    def run(self, x, y, timeout):
        self.window.set_selection_owner(self.atom("XdndSelection"), self.timestamp(timeout))
        found = self.find_target(x, y)
        if not found:
            return False
        self.target, self.proxy, version = found
        version = min(VERSION, version)
        self.send("XdndEnter", (version << 24) | (len(TYPES) > 3), *[self.atom(t) for t in TYPES])

        deadline = time.monotonic() + timeout
        while not self.accepted():
            if time.monotonic() >= deadline:
                self.send("XdndLeave")
                return False
            if self.status is not None:  # refused: ask again after a while (the window may be new)
                self.pump(lambda: False, min(deadline, time.monotonic() + RESEND))
            # Another position only once the last one was answered, or after a silence.
            self.status = None
            self.send("XdndPosition", 0, (x << 16) | y, self.timestamp(timeout), self.atom("XdndActionCopy"))
            self.pump(lambda: self.status is not None, min(deadline, time.monotonic() + RESEND))

        # The drop site reads the data now, converting XdndSelection at the drop's time.
        self.send("XdndDrop", 0, self.timestamp(timeout))
        self.pump(lambda: self.finished is not None, time.monotonic() + timeout)
        # Before version 5 XdndFinished carries no verdict: finishing is accepting.
        return self.finished is not None and (version < 5 or bool(self.finished & 1))

    def accepted(self):
        return self.status is not None and bool(self.status & 1)

    def find_target(self, x, y):
        """(window, window to send to, its XDND version) at root (x, y): the first window from the
        root down that takes drops, e.g. the client inside a window manager's frame."""
        window = self.root
        while True:
            child = window.translate_coords(self.root, x, y).child
            if not child:
                return None
            window = child
            proxy = self.window_property(window, "XdndProxy", Xatom.WINDOW)
            # A proxy counts only while it names itself: else it is left over from a crash.
            if proxy and self.window_property(self.d.create_resource_object("window", proxy),
                                              "XdndProxy", Xatom.WINDOW) == proxy:
                to = self.d.create_resource_object("window", proxy)
            else:
                to = window
            version = self.window_property(to, "XdndAware", Xatom.ATOM)
            if version:
                return window, to, version

    def window_property(self, window, name, kind):
        try:
            value = window.get_full_property(self.atom(name), kind)
        except error.BadWindow:
            return None
        return value.value[0] if value and len(value.value) else None

    def send(self, name, *data):
        """An XDND message about the target window, sent to it or to its proxy."""
        values = ([self.window.id] + list(data) + [0] * 4)[:5]
        message = event.ClientMessage(window=self.target, client_type=self.atom(name), data=(32, values))
        self.proxy.send_event(message, event_mask=0, propagate=False)
        self.d.flush()

    def timestamp(self, timeout):
        """A fresh server time, from an empty change of a property of our window."""
        self.stamp = None
        self.window.change_property(self.atom("_XDND_SOURCE_TIME"), Xatom.STRING, 8, b"", X.PropModeAppend)
        self.pump(lambda: self.stamp is not None, time.monotonic() + timeout)
        if self.stamp is None:
            raise AssertionError("no time from the X server")
        return self.stamp

    def pump(self, done, deadline):
        """Handles events until done() or the deadline; the selection is served all the while, as a
        drop site may read the data during the drag too (Qt does, when a widget asks for it)."""
        while not done():
            if not self.d.pending_events():
                left = deadline - time.monotonic()
                if left <= 0:
                    return
                select.select([self.d], [], [], left)
                continue
            e = self.d.next_event()
            if e.type == X.PropertyNotify and e.window.id == self.window.id:
                self.stamp = e.time
            elif e.type == X.SelectionRequest:
                self.answer(e)
            elif e.type == X.ClientMessage and e.client_type == self.atom("XdndStatus"):
                self.status = e.data[1][1]
            elif e.type == X.ClientMessage and e.client_type == self.atom("XdndFinished"):
                self.finished = e.data[1][1]

    def answer(self, request):
        """Converts XdndSelection for a requestor, into the property it names (its target's name
        when it names none, as old clients do)."""
        prop = request.property or request.target
        if request.selection != self.atom("XdndSelection"):
            prop = X.NONE
        elif request.target == self.atom("TARGETS"):
            request.requestor.change_property(prop, Xatom.ATOM, 32, [self.atom("TARGETS")] + list(self.data))
        elif request.target in self.data:
            request.requestor.change_property(prop, request.target, 8, self.data[request.target])
        else:
            prop = X.NONE  # refused
        notify = event.SelectionNotify(time=request.time, requestor=request.requestor, selection=request.selection,
                                       target=request.target, property=prop)
        request.requestor.send_event(notify, event_mask=0, propagate=False)
        self.d.flush()

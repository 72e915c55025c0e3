# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pointer a test moves through a VNC server of the compositor (RFB protocol, version 3.8, no
security): absolute positions and buttons, as a mouse gives them. The server's virtual pointer
lasts as long as the connection, so the compositor's seat keeps a pointer between moves."""
import socket
import struct


class RfbPointer:
    def __init__(self, path, timeout=10):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(path)
        version = self._read(12)
        if not version.startswith(b"RFB 003."):
            raise RuntimeError(f"not a VNC server: {version!r}")
        self.sock.sendall(b"RFB 003.008\n")
        count = self._read(1)[0]
        if count == 0:
            raise RuntimeError("VNC server refused: " + self._read_text())
        if 1 not in self._read(count):
            raise RuntimeError("VNC server wants authentication")
        self.sock.sendall(b"\x01")
        if struct.unpack(">I", self._read(4))[0] != 0:
            raise RuntimeError("VNC server refused: " + self._read_text())
        self.sock.sendall(b"\x01")  # shared
        self.width, self.height = struct.unpack(">HH", self._read(4))
        self._read(16)
        self._read_text()
        self.buttons = 0
        self.where = (0, 0)

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise RuntimeError("VNC server closed the connection")
            data += chunk
        return data

    def _read_text(self):
        length = struct.unpack(">I", self._read(4))[0]
        return self._read(length).decode(errors="replace")

    def _send(self):
        x, y = self.where
        self.sock.sendall(struct.pack(">BBHH", 5, self.buttons, x, y))

    def move(self, x, y):
        self.where = (x, y)
        self._send()

    def press(self, button=1):
        self.buttons |= 1 << (button - 1)
        self._send()

    def release(self, button=1):
        self.buttons &= ~(1 << (button - 1))
        self._send()

    def click(self, x, y, button=1):
        self.move(x, y)
        self.press(button)
        self.release(button)

    def close(self):
        self.sock.close()

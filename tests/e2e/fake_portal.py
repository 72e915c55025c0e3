# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the desktop's GlobalShortcuts portal on a test's own session bus: it answers
CreateSession and BindShortcuts as the portal does, keeps the shortcuts bound, and, when the test
asks (org.quorvanta.TestPortal.Activate), says that the user pressed one. Prints "ready" once it
owns the portal's name. Usage: fake_portal.py (on the bus DBUS_SESSION_BUS_ADDRESS names)."""
import sys

from gi.repository import Gio, GLib

PATH = "/org/freedesktop/portal/desktop"
INTERFACES = """
<node>
  <interface name="org.freedesktop.portal.GlobalShortcuts">
    <method name="CreateSession">
      <arg type="a{sv}" name="options" direction="in"/><arg type="o" name="handle" direction="out"/>
    </method>
    <method name="BindShortcuts">
      <arg type="o" name="session" direction="in"/><arg type="a(sa{sv})" name="shortcuts" direction="in"/>
      <arg type="s" name="parent" direction="in"/><arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <signal name="Activated">
      <arg type="o" name="session"/><arg type="s" name="id"/><arg type="t" name="timestamp"/>
      <arg type="a{sv}" name="options"/>
    </signal>
  </interface>
  <interface name="org.freedesktop.host.portal.Registry">
    <method name="Register"><arg type="s" name="app_id" direction="in"/><arg type="a{sv}" name="options" direction="in"/></method>
  </interface>
  <interface name="org.quorvanta.TestPortal">
    <method name="Shortcuts"><arg type="as" name="bound" direction="out"/></method>
    <method name="Activate"><arg type="s" name="id" direction="in"/></method>
  </interface>
</node>
"""

sessions = []  # the sessions made, newest last
bound = []  # "id: description" of each shortcut bound
registered = []  # the application ids registered


def request_path(sender, token):
    return f"{PATH}/request/{sender.lstrip(':').replace('.', '_')}/{token}"


def respond(connection, sender, token, results):
    connection.emit_signal(sender, request_path(sender, token), "org.freedesktop.portal.Request", "Response",
                           GLib.Variant("(ua{sv})", (0, results)))


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "CreateSession":
        options = parameters.unpack()[0]
        session = f"{PATH}/session/{sender.lstrip(':').replace('.', '_')}/{options['session_handle_token']}"
        sessions.append((sender, session))
        invocation.return_value(GLib.Variant("(o)", (request_path(sender, options["handle_token"]),)))
        respond(connection, sender, options["handle_token"], {"session_handle": GLib.Variant("s", session)})
    elif method == "BindShortcuts":
        session, shortcuts, _, options = parameters.unpack()
        for shortcut_id, details in shortcuts:
            bound.append(f"{shortcut_id}: {details.get('description', '')}")
        invocation.return_value(GLib.Variant("(o)", (request_path(sender, options["handle_token"]),)))
        respond(connection, sender, options["handle_token"], {})
    elif method == "Register":
        registered.append(parameters.unpack()[0])
        invocation.return_value(None)
    elif method == "Shortcuts":
        invocation.return_value(GLib.Variant("(as)", (bound + [f"registered: {r}" for r in registered],)))
    elif method == "Activate":
        shortcut_id = parameters.unpack()[0]
        for owner, session in sessions:
            connection.emit_signal(owner, PATH, "org.freedesktop.portal.GlobalShortcuts", "Activated",
                                   GLib.Variant("(osta{sv})", (session, shortcut_id, 0, {})))
        invocation.return_value(None)


def main():
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for interface in Gio.DBusNodeInfo.new_for_xml(INTERFACES).interfaces:
        connection.register_object(PATH, interface, on_call, None, None)
    loop = GLib.MainLoop()

    def acquired(*_):
        print("ready", flush=True)

    Gio.bus_own_name_on_connection(connection, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                                   acquired, lambda *_: loop.quit())
    loop.run()


if __name__ == "__main__":
    sys.exit(main())

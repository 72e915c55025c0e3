// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#undef signals  // GLib uses the word; Qt's keyword macro is not needed here
#include <gio/gdesktopappinfo.h>

namespace quorvanta {

// GIO's functions the launches use, from the library loaded at the first launch: linked, it and
// the libraries behind it would be loaded and bound at every start, before the first frame.
struct GioCalls {
    decltype(&g_app_info_launch_default_for_uri) launchDefaultForUri;
    decltype(&g_desktop_app_info_new_from_filename) desktopAppInfoFromFile;
    decltype(&g_app_info_get_commandline) commandLine;
    decltype(&g_app_info_launch) launch;
    decltype(&g_app_info_get_default_for_type) defaultForType;
    decltype(&g_file_new_for_path) fileForPath;
    decltype(&g_io_error_quark) ioErrorQuark;
    decltype(&g_object_unref) unref;
    // D-Bus, for the desktop's portals.
    decltype(&g_bus_get) busGet;
    decltype(&g_bus_get_finish) busGetFinish;
    decltype(&g_dbus_connection_call) call;
    decltype(&g_dbus_connection_signal_subscribe) subscribe;
    decltype(&g_dbus_connection_get_unique_name) uniqueName;
};

// nullptr when the library or one of its functions cannot be found.
const GioCalls* Gio();

}  // namespace quorvanta

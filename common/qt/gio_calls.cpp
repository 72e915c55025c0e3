// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gio_calls.h"

#include <dlfcn.h>

namespace quorvanta {
namespace {

// Casts what dlsym finds to the member's own pointer type; false when the name is absent, with the
// member left null.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

GioCalls* Load() {
    // Never closed: what it returns may live as long as the program.
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    // Without the library there is no table, and Gio() reports GIO as unavailable.
    if (!library) return nullptr;
    // Static, so the pointer handed out stays valid after Load returns; it starts zeroed.
    static GioCalls calls{};
    // The && chain stops at the first missing name, leaving later members null, but then the table
    // is never returned.
    const bool found = Find(library, "g_app_info_launch_default_for_uri", calls.launchDefaultForUri) &&
                       Find(library, "g_desktop_app_info_new_from_filename", calls.desktopAppInfoFromFile) &&
                       Find(library, "g_app_info_get_commandline", calls.commandLine) &&
                       Find(library, "g_app_info_launch", calls.launch) &&
                       Find(library, "g_app_info_get_default_for_type", calls.defaultForType) &&
                       Find(library, "g_file_new_for_path", calls.fileForPath) &&
                       Find(library, "g_io_error_quark", calls.ioErrorQuark) &&
                       Find(library, "g_object_unref", calls.unref) && Find(library, "g_bus_get", calls.busGet) &&
                       Find(library, "g_bus_get_finish", calls.busGetFinish) &&
                       Find(library, "g_dbus_connection_call", calls.call) &&
                       Find(library, "g_dbus_connection_signal_subscribe", calls.subscribe) &&
                       Find(library, "g_dbus_connection_get_unique_name", calls.uniqueName);
    return found ? &calls : nullptr;
}

}  // namespace

const GioCalls* Gio() {
    // A function-local static: Load runs once, at the first call, and a failed load is not tried
    // again.
    static const GioCalls* const calls = Load();
    return calls;
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_support.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "x11_window_system.h"

namespace quorvanta {
namespace {

// Gives false off X11, where X11Connection returns nullptr. The server's XWAYLAND extension is
// asked first, and screen names are looked at only when it is absent.
bool AskWhetherXWayland() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    if (X11HasExtension(connection, "XWAYLAND")) return true;
    // Older XWayland servers lack the extension but name their outputs after themselves.
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name().startsWith("XWAYLAND")) return true;
    }
    return false;
}

}  // namespace

// The platform name is checked before the native interface is asked for, so any other platform
// gets nullptr. A missing interface also gives nullptr.
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != X11WindowSystem::kQtPlatform) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name) {
    // Keyed by connection and name, so an atom found on one connection is never handed out for
    // another. Only atoms other than XCB_ATOM_NONE are stored, so a failed lookup is asked of the
    // server again on the next call.
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    const auto key = std::make_pair(connection, std::string(name));
    if (const auto found = known.find(key); found != known.end()) return found->second;
    // only_if_exists is 0, so the server creates the atom when it is missing, and XCB_ATOM_NONE
    // comes back only when no reply arrives.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (atom != XCB_ATOM_NONE) known.emplace(key, atom);
    return atom;
}

const xcb_query_extension_reply_t* X11Extension(xcb_connection_t* connection, xcb_extension_t* extension) {
    // The entry belongs to xcb and must not be freed. A missing entry and one whose present flag
    // is clear both give nullptr.
    const xcb_query_extension_reply_t* entry = xcb_get_extension_data(connection, extension);
    return entry && entry->present ? entry : nullptr;
}

bool X11HasExtension(xcb_connection_t* connection, const char* name) {
    // Unlike X11Extension, this makes a round trip to the server on every call and caches nothing.
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, uint16_t(std::strlen(name)), name);
    const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(connection, cookie, nullptr));
    return reply && reply->present;
}

xcb_window_t X11RootWindow(xcb_connection_t* connection) {
    // Always the first screen's root, whatever screen the connection was opened for. The server's
    // setup must list at least one screen.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* type,
                      std::initializer_list<std::uint32_t> data) {
    // Zeroed so that the data words left unset are sent as 0. Format 32 makes the window manager
    // read the data as 32-bit values.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = X11Atom(connection, type);
    std::copy(data.begin(), data.end(), request.data.data32);
    // Sent to the root with the substructure masks, which is where EWMH client messages reach the
    // window manager. The flush sends it at once rather than when the event loop next runs.
    xcb_send_event(connection, 0, X11RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

xcb_window_t X11WindowManagerCheck(xcb_connection_t* connection) {
    // Asks for one 32-bit item from offset 0. An absent property, or one of another type, has a
    // value shorter than a window id and gives XCB_NONE.
    const XcbReply<xcb_get_property_reply_t> check(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, X11RootWindow(connection), X11Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!check || xcb_get_property_value_length(check.get()) < int(sizeof(xcb_window_t))) return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
}

std::string X11WindowName(xcb_connection_t* connection, xcb_window_t window) {
    // Asks for at most 256 32-bit units, so a name longer than 1024 bytes comes back cut. An
    // absent property has an empty value and gives an empty string.
    const XcbReply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, X11Atom(connection, "_NET_WM_NAME"),
                         X11Atom(connection, "UTF8_STRING"), 0, 256),
        nullptr));
    if (!name) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                       std::size_t(xcb_get_property_value_length(name.get())));
}

bool X11OnTopOfStacking(xcb_connection_t* connection, xcb_window_t window) {
    // Bottom to top: only the last entry is needed.
    const xcb_atom_t stacking = X11Atom(connection, "_NET_CLIENT_LIST_STACKING");
    // A request for length 0 returns no items but reports the property's whole size in
    // bytes_after. With 5 windows, bytes_after is 20, so the second request starts at 20/4-1 = 4
    // units and reads the last entry. A bytes_after under 4 means an empty list.
    const XcbReply<xcb_get_property_reply_t> count(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, X11RootWindow(connection), stacking, XCB_ATOM_WINDOW, 0, 0),
        nullptr));
    if (!count || count->format != 32 || count->bytes_after < 4) return false;
    const XcbReply<xcb_get_property_reply_t> top(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, X11RootWindow(connection), stacking, XCB_ATOM_WINDOW,
                         count->bytes_after / 4 - 1, 1),
        nullptr));
    // Exactly one window id must come back. A list that shrank between the two requests can return
    // nothing.
    if (!top || xcb_get_property_value_length(top.get()) != 4) return false;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(top.get())) == window;
}

bool RunsOnXWayland() {
    // The first call decides the answer for the rest of the process. A call made before Qt's X
    // connection exists stays false.
    static const bool xwayland = AskWhetherXWayland();
    return xwayland;
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace quorvanta {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

// A reply, event or error xcb handed out, freed with its holder.
template <class T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// The X connection of Qt's X11 platform; nullptr on other platforms.
xcb_connection_t* X11Connection();

// The atom of name, or XCB_ATOM_NONE. Each name is asked of the server once per connection: some
// are needed on every pointer movement.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);

// The server's entry for an extension xcb has a library for, which xcb keeps for the connection's
// life; nullptr when the server lacks it.
const xcb_query_extension_reply_t* X11Extension(xcb_connection_t* connection, xcb_extension_t* extension);
// Whether the server has the extension of this name; for those xcb has no library for.
bool X11HasExtension(xcb_connection_t* connection, const char* name);

// The root window of the connection's first screen.
xcb_window_t X11RootWindow(xcb_connection_t* connection);

// A request about window to the window manager, which handles it in turn with the events it has.
void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* type,
                      std::initializer_list<std::uint32_t> data);

// The window the running window manager names itself on (_NET_SUPPORTING_WM_CHECK), or XCB_NONE.
xcb_window_t X11WindowManagerCheck(xcb_connection_t* connection);
// A window's _NET_WM_NAME; empty when it has none.
std::string X11WindowName(xcb_connection_t* connection, xcb_window_t window);

// Whether the window manager's stacking list has window on top of every window it manages;
// false when the manager keeps no such list.
bool X11OnTopOfStacking(xcb_connection_t* connection, xcb_window_t window);

// True when Qt's X server is XWayland. Asked once: the server does not change.
bool RunsOnXWayland();

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_window_system.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>

#include "dialogs.h"
#include "x11_pointer_motion.h"
#include "x11_support.h"

namespace quorvanta {
namespace {

constexpr std::uint32_t kStateRemove = 0, kStateAdd = 1;  // _NET_WM_STATE's actions

}  // namespace

bool PointerWatch::eventFilter(QObject* object, QEvent* event) {
    if (object->isWindowType()) {
        if (event->type() == QEvent::Leave) {
            m_left = true;
            m_where = QCursor::pos();
        } else if (event->type() == QEvent::Enter) {
            m_left = false;
        }
    }
    return false;
}

bool PointerWatch::unseen(const QPoint& pos) const { return m_left && pos == m_where; }

X11WindowSystem::X11WindowSystem() {
    if (QCoreApplication* application = QCoreApplication::instance(); application && RunsOnXWayland()) {
        m_pointer = new PointerWatch;
        m_pointer->setParent(application);
        application->installEventFilter(m_pointer);
    }
}

void X11WindowSystem::standAsDock(QWidget& window) {
    QWindow* native = window.windowHandle();
    // sway tiles a dock (it floats a window of fixed size) and ignores where it asks to stand.
    if (!native || !placesWindowsAsAsked()) return;
    // Qt's X11 platform takes the window type from this property (its value 0x4 is a dock) each
    // time it writes the window's flags, and it writes them only when they change.
    native->setProperty("_q_xcb_wm_window_type", 0x4);
    const Qt::WindowFlags flags = native->flags();
    native->setFlags(flags ^ Qt::WindowDoesNotAcceptFocus);
    native->setFlags(flags);
}

void X11WindowSystem::keepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const xcb_atom_t states[] = {X11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 X11Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        X11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
}

// A manager names its check window on the root; the requests it takes are listed there too.
// What it takes is asked once per manager: only the check is asked on each raise.
X11WindowSystem::Raising X11WindowSystem::howToRaise(xcb_connection_t* connection) {
    const xcb_window_t manager = X11WindowManagerCheck(connection);
    if (manager == XCB_NONE) return Raising::direct;

    if (manager != m_askedManager) {
        m_askedManager = manager;
        m_restacks = false;
        m_topmostEnterAgain = X11WindowName(connection, manager) == "Fluxbox";
        const xcb_atom_t restack = X11Atom(connection, "_NET_RESTACK_WINDOW");
        const XcbReply<xcb_get_property_reply_t> supported(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, X11RootWindow(connection), X11Atom(connection, "_NET_SUPPORTED"),
                             XCB_ATOM_ATOM, 0, 4096),
            nullptr));
        if (supported) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
            const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
            m_restacks = std::find(atoms, atoms + count, restack) != atoms + count;
        }
    }
    return m_restacks ? Raising::restack : Raising::restackUnsupported;
}

void X11WindowSystem::raiseWithOwned(QWidget& window, xcb_connection_t* connection, Raising raising) {
    const QWindow* native = window.windowHandle();
    const bool topmost = native && native->flags().testFlag(Qt::WindowStaysOnTopHint);
    if (raising == Raising::direct) {
        window.raise();
    } else if (topmost && m_topmostEnterAgain) {
        // fluxbox takes _NET_RESTACK_WINDOW only to put a window below another, and a direct
        // request only from the window that has the keyboard; a window that comes into a layer
        // goes on its top. Source 2: a pager's request, obeyed. Leaving the layer for a moment
        // is not for every motion of the pointer: only when something stands above.
        if (!X11OnTopOfStacking(connection, xcb_window_t(window.winId()))) {
            const std::uint32_t above = X11Atom(connection, "_NET_WM_STATE_ABOVE");
            AskWindowManager(connection, xcb_window_t(window.winId()), "_NET_WM_STATE", {kStateRemove, above, 0, 2});
            AskWindowManager(connection, xcb_window_t(window.winId()), "_NET_WM_STATE", {kStateAdd, above, 0, 2});
        }
    } else if (raising == Raising::restack) {
        // A window manager stacks the windows it manages: asked directly, some only restack the
        // window inside its frame, others move it back within its monitor. Requests from a pager
        // (source 2) are obeyed; no sibling: the top of its layer.
        AskWindowManager(connection, xcb_window_t(window.winId()), "_NET_RESTACK_WINDOW",
                         {2, XCB_NONE, XCB_STACK_MODE_ABOVE});
    } else {
        // A manager that does not take that request (xfwm4) takes the direct one.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, xcb_window_t(window.winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_flush(connection);
    }
    // Managers that do not know the windows as the owner's would leave them below it now.
    for (QWidget* owned : OwnedWindows(window)) raiseWithOwned(*owned, connection, raising);
}

void X11WindowSystem::raiseWindow(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return QtWindowSystem::raiseWindow(window);
    raiseWithOwned(window, connection, howToRaise(connection));
}

void X11WindowSystem::setOwner(QWidget& window, QWidget& owner) {
    QtWindowSystem::setOwner(window, owner);
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.isVisible()) return;
    const xcb_window_t parent = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(connection);
    raiseWindow(window);  // a window that enters the topmost band may come in below its owner
}

void X11WindowSystem::placeNativeWindow(QWidget& window, const QRect& rect) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
    const uint32_t values[] = {uint32_t(rect.x()), uint32_t(rect.y()), uint32_t(rect.width()), uint32_t(rect.height())};
    xcb_configure_window(connection, xcb_window_t(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
}

void X11WindowSystem::takeKeyboardBack(QWidget& window) {
    QtWindowSystem::takeKeyboardBack(window);
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // Qt may give the focus directly, which the manager undoes when it then handles the closed
    // window; a request to the manager is handled after it. Source 1: from an application.
    AskWindowManager(connection, xcb_window_t(window.winId()), "_NET_ACTIVE_WINDOW", {1, XCB_CURRENT_TIME});
}

void X11WindowSystem::askForKeyboard(QWidget& window) {
    QtWindowSystem::askForKeyboard(window);
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // Asked for on the user's behalf, as a task bar asks (source 2): a manager that keeps a
    // program from taking the keyboard from the user's window (kwin) lets this through.
    AskWindowManager(connection, xcb_window_t(window.winId()), "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
}

void X11WindowSystem::sendWindowChanges() {
    // Window moves wait in the X connection's buffer until the event loop runs.
    if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}

bool X11WindowSystem::fitsShapeRequest(const QRegion& region) const {
    // Qt sends a window's shape as one request of its rectangles; a request longer than the server
    // takes ends the connection, and the program with it.
    xcb_connection_t* connection = X11Connection();
    if (!connection) return true;
    constexpr std::uint64_t kHeaderBytes = 16, kRectangleBytes = 8;  // ShapeRectangles, xcb_rectangle_t
    const std::uint64_t limit = std::uint64_t(xcb_get_maximum_request_length(connection)) * 4;
    return kHeaderBytes + kRectangleBytes * std::uint64_t(region.rectCount()) <= limit;
}

bool X11WindowSystem::notifyNextPointerMotion(const void* owner, std::function<void()> moved) {
    X11PointerMotion* motion = X11PointerMotion::instance();
    return motion && motion->notifyNext(owner, std::move(moved));
}

bool X11WindowSystem::pointerUnseen(const QPoint& pos) const { return m_pointer && m_pointer->unseen(pos); }

bool X11WindowSystem::runsOnXWayland() const { return RunsOnXWayland(); }

bool X11WindowSystem::cutsToMonitorByShape() const { return RunsOnXWayland(); }

bool X11WindowSystem::blendsWindows() const {
    if (RunsOnXWayland()) return true;  // the Wayland compositor blends every window
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    const xcb_atom_t selection = X11Atom(connection, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE) return false;
    XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

bool X11WindowSystem::placesWindowsAsAsked() const {
    // XWayland's window manager is the compositor's; those that do not carry out an X client's
    // moves name themselves so. The name is read once the manager has come.
    if (!RunsOnXWayland()) return true;
    xcb_connection_t* connection = X11Connection();
    if (!connection) return true;
    if (!m_placingKnown) {
        const xcb_window_t manager = X11WindowManagerCheck(connection);
        if (manager == XCB_NONE) return true;
        const std::string name = X11WindowName(connection, manager);
        m_placingKnown = true;
        m_places = name != "wlroots wm" && name != "Weston WM";
    }
    return m_places;
}

}  // namespace quorvanta

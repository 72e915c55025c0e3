// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>

#include "qt_window_system.h"

struct xcb_connection_t;

namespace quorvanta {

// Under XWayland the pointer position X clients read stops where the pointer last was over an
// X window while it is over a native Wayland window, so a launcher would never see it go. It
// does see it leave: a pointer that left the program's windows and has not moved for X since is
// somewhere X cannot see. Watches the events of every window once installed on the application.
class PointerWatch : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override;
    // pos: the position X reports now.
    bool unseen(const QPoint& pos) const;

private:
    bool m_left = false;
    QPoint m_where;
};

// The window system on X11, through Qt's X11 platform, its X connection, and the window manager's
// requests; XWayland included. What Qt alone does for every platform it does first.
class X11WindowSystem : public QtWindowSystem {
public:
    // Qt's name of its X11 platform.
    static constexpr const char* kQtPlatform = "xcb";

    // Watches the pointer from now on where X cannot always see it.
    X11WindowSystem();

    void standAsDock(QWidget& window) override;
    void keepOffTaskbar(QWidget& window) override;
    void raiseWindow(QWidget& window) override;
    void setOwner(QWidget& window, QWidget& owner) override;
    void placeNativeWindow(QWidget& window, const QRect& rect) override;
    void takeKeyboardBack(QWidget& window) override;
    void sendWindowChanges() override;
    bool fitsShapeRequest(const QRegion& region) const override;
    bool notifyNextPointerMotion(const void* owner, std::function<void()> moved) override;
    bool pointerUnseen(const QPoint& pos) const override;
    bool runsOnXWayland() const override;
    bool placesWindowsAsAsked() const override;
    bool blendsWindows() const override;
    bool cutsToMonitorByShape() const override;

protected:
    void askForKeyboard(QWidget& window) override;

private:
    // How the window manager, if one runs, takes a request to raise a window.
    enum class Raising { direct, restack, restackUnsupported };
    Raising howToRaise(xcb_connection_t* connection);
    void raiseWithOwned(QWidget& window, xcb_connection_t* connection, Raising raising);

    QPointer<PointerWatch> m_pointer;  // on XWayland; it goes with the application
    std::uint32_t m_askedManager = 0;  // the window manager whose requests were looked up
    bool m_restacks = false;           // whether it takes _NET_RESTACK_WINDOW
    bool m_topmostEnterAgain = false;  // it raises a topmost window only as it enters its layer again
    mutable bool m_placingKnown = false;  // whether XWayland's window manager was asked
    mutable bool m_places = true;         // it puts X windows where they ask
};

}  // namespace quorvanta

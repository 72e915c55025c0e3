// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace quorvanta {

// Pointer motion anywhere on the screen, from XInput 2 raw motion on the root window. It has an
// X connection of its own, so that its selection on the root window cannot replace the one Qt
// makes there, and it selects the events only while someone waits for the next motion: a burst of
// motion wakes the program once, not once per event.
class X11PointerMotion : public QObject {
public:
    // nullptr where motion cannot be told: not on X11, an X server without XInput 2, or XWayland,
    // which sends no motion while the pointer is over a Wayland window.
    static X11PointerMotion* instance();
    ~X11PointerMotion() override;

    // Calls moved once at the next motion; motion from the moment this returns counts. A later
    // call for the same owner replaces moved; an empty moved cancels. False once the connection
    // has failed.
    bool notifyNext(const void* owner, std::function<void()> moved);

private:
    X11PointerMotion(xcb_connection_t* connection, unsigned root, unsigned char opcode);
    bool select(bool on);
    // Reads what has come; true when it held motion.
    bool readEvents(bool queuedOnly);
    void tell();
    void fail();

    xcb_connection_t* m_connection;
    unsigned m_root;
    unsigned char m_opcode;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<const void*, std::function<void()>> m_waiting;
    bool m_selected = false;
    bool m_failed = false;
};

}  // namespace quorvanta

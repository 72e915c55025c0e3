// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_pointer_motion.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#include "x11_support.h"
#include "x11_window_system.h"

namespace quorvanta {
X11PointerMotion* X11PointerMotion::instance() {
    // Made once per application and owned by it, so that it goes before the event loop does.
    static QPointer<X11PointerMotion> motion;
    static const QCoreApplication* madeFor = nullptr;
    if (madeFor == QCoreApplication::instance()) return motion;
    madeFor = QCoreApplication::instance();
    motion = nullptr;
    if (!madeFor || QGuiApplication::platformName() != X11WindowSystem::kQtPlatform || RunsOnXWayland())
        return nullptr;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    auto refuse = [connection]() -> X11PointerMotion* {
        xcb_disconnect(connection);
        return nullptr;
    };
    if (xcb_connection_has_error(connection)) return refuse();
    const xcb_query_extension_reply_t* input = X11Extension(connection, &xcb_input_id);
    if (!input) return refuse();
    // 2.1 or later: raw events come even while another program holds a grab.
    const XcbReply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    if (!version || version->major_version < 2) return refuse();
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return refuse();
    motion = new X11PointerMotion(connection, screens.data->root, input->major_opcode);
    motion->setParent(QCoreApplication::instance());
    return motion;
}

X11PointerMotion::X11PointerMotion(xcb_connection_t* connection, unsigned root, unsigned char opcode)
    : m_connection(connection), m_root(root), m_opcode(opcode) {
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        if (readEvents(false)) tell();
    });
}

X11PointerMotion::~X11PointerMotion() {
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

bool X11PointerMotion::notifyNext(const void* owner, std::function<void()> moved) {
    if (m_failed) return false;
    if (!moved) {
        m_waiting.erase(owner);
        if (m_waiting.empty() && m_selected) select(false);
        return true;
    }
    if (m_selected) {
        m_waiting[owner] = std::move(moved);
        return true;
    }
    // A failed selection tells those waiting already; this one is told by the answer.
    if (!select(true)) return false;
    m_waiting[owner] = std::move(moved);
    // Events that came while the selection was confirmed wait in the connection's queue, where the
    // socket notifier cannot see them.
    if (readEvents(true)) QMetaObject::invokeMethod(this, [this] { tell(); }, Qt::QueuedConnection);
    return true;
}

bool X11PointerMotion::select(bool on) {
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, on ? uint32_t(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION) : 0u};
    m_selected = on;
    if (!on) {
        // Motion already on its way is read and dropped.
        xcb_input_xi_select_events(m_connection, m_root, 1, &mask.head);
        xcb_flush(m_connection);
        return true;
    }
    // Waited for, so that motion from the moment the caller goes on is reported.
    const XcbReply<xcb_generic_error_t> error(
        xcb_request_check(m_connection, xcb_input_xi_select_events_checked(m_connection, m_root, 1, &mask.head)));
    if (error || xcb_connection_has_error(m_connection)) {
        fail();
        return false;
    }
    return true;
}

bool X11PointerMotion::readEvents(bool queuedOnly) {
    bool moved = false;
    while (const XcbReply<xcb_generic_event_t> event{
               queuedOnly ? xcb_poll_for_queued_event(m_connection) : xcb_poll_for_event(m_connection)}) {
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event.get());
            moved = moved || (generic->extension == m_opcode && generic->event_type == XCB_INPUT_RAW_MOTION);
        }
    }
    if (!queuedOnly && xcb_connection_has_error(m_connection)) {
        fail();
        return false;
    }
    return moved && m_selected;
}

void X11PointerMotion::tell() {
    if (m_waiting.empty()) return;
    select(false);
    std::map<const void*, std::function<void()>> waiting;
    waiting.swap(m_waiting);
    for (auto& [owner, moved] : waiting) moved();
}

void X11PointerMotion::fail() {
    // Whoever waits would wait for ever: they are told now, and poll from then on.
    m_failed = true;
    m_selected = false;
    m_notifier->setEnabled(false);
    std::map<const void*, std::function<void()>> waiting;
    waiting.swap(m_waiting);
    for (auto& [owner, moved] : waiting) moved();
}

}  // namespace quorvanta

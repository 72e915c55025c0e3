// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer_shell_window_system.h"

#include <wayland-client.h>

#include <LayerShellQt/Window>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace quorvanta {
namespace {

constexpr const char* kLayerShellInterface = "zwlr_layer_shell_v1";

LayerShellQt::Window* LayerOf(QWidget& window) {
    QWindow* handle = window.windowHandle();
    return handle ? LayerShellQt::Window::get(handle) : nullptr;
}

void SetLayerFromFlags(QWidget& window) {
    LayerShellQt::Window* layer = LayerOf(window);
    if (!layer) return;
    // Above normal windows when always on top, else among the desktop's own panels below them.
    const bool onTop = window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    layer->setLayer(onTop ? LayerShellQt::Window::LayerTop : LayerShellQt::Window::LayerBottom);
}


// What the session's compositor offers, asked once, before Qt connects to it.
struct CompositorFacts {
    bool layerShell = false;
    // sway gives a held button's motion from where the surface stood at the press, however it
    // moved since; KWin from where it stands. wlroots compositors tell themselves by their
    // screen-copy protocol, which KWin has not.
    bool pressKeepsOrigin = false;
};

const CompositorFacts& Compositor() {
    static const CompositorFacts facts = [] {
        CompositorFacts found;
        wl_display* display = wl_display_connect(nullptr);
        if (!display) return found;
        wl_registry* registry = wl_display_get_registry(display);
        static const wl_registry_listener listener = {
            [](void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
                auto* offered = static_cast<CompositorFacts*>(data);
                if (std::strcmp(interface, kLayerShellInterface) == 0) offered->layerShell = true;
                if (std::strcmp(interface, "zwlr_screencopy_manager_v1") == 0) offered->pressKeepsOrigin = true;
            },
            [](void*, wl_registry*, std::uint32_t) {},
        };
        wl_registry_add_listener(registry, &listener, &found);
        wl_display_roundtrip(display);
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return found;
    }();
    return facts;
}

}  // namespace

bool CompositorHasLayerShell() { return Compositor().layerShell; }

LayerShellWindowSystem::LayerShellWindowSystem() {
    qApp->installEventFilter(this);
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    if (Compositor().pressKeepsOrigin || !wayland || !wayland->seat()) return;
    static const wl_pointer_listener listener = {
        [](void*, wl_pointer*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {},
        [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
            // A popup took the pointer: its motion is no longer the dragged window's.
            static_cast<LayerShellWindowSystem*>(data)->m_held = 0;
        },
        [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
            static_cast<LayerShellWindowSystem*>(data)->pointerMoved(
                QPointF(wl_fixed_to_double(x), wl_fixed_to_double(y)));
        },
        [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
            int& held = static_cast<LayerShellWindowSystem*>(data)->m_held;
            held = state == WL_POINTER_BUTTON_STATE_PRESSED ? held + 1 : std::max(held - 1, 0);
        },
        [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
        [](void*, wl_pointer*) {},
        [](void*, wl_pointer*, std::uint32_t) {},
        [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
        [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
    };
    m_pointer = wl_seat_get_pointer(wayland->seat());
    wl_pointer_add_listener(m_pointer, &listener, this);
}

LayerShellWindowSystem::~LayerShellWindowSystem() {
    if (m_pointer) wl_pointer_destroy(m_pointer);
}

void LayerShellWindowSystem::pointerMoved(QPointF local) {
    if (m_held <= 0) return;
    // Given from the event loop: the window moves in answer, which is no work for the middle of
    // Qt's reading of the compositor's events. Motions that come faster count as the last.
    const bool waiting = m_motion.has_value();
    m_motion = local;
    if (!waiting) giveMotionLater();
}

void LayerShellWindowSystem::giveMotionLater() {
    QMetaObject::invokeMethod(static_cast<QObject*>(this), [this] { giveMotion(); }, Qt::QueuedConnection);
}

void LayerShellWindowSystem::giveMotion() {
    // Qt may not yet have taken the press that came with the motion: the press gives it.
    QWindow* window = m_dragged;
    if (!window) return;
    const std::optional<QPointF> local = std::exchange(m_motion, std::nullopt);
    if (!local) return;
    QMouseEvent motion(QEvent::MouseMove, *local, window->mapToGlobal(*local), Qt::NoButton,
                       QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
    m_giving = true;
    QCoreApplication::sendEvent(window, &motion);
    m_giving = false;
}

void LayerShellWindowSystem::prepareDock(QWidget& window) {
    // No shapes on Wayland: what the skin cuts away is drawn transparent, and the input region
    // (the widget's mask) lets the pointer through there.
    window.setAttribute(Qt::WA_TranslucentBackground);
}

void LayerShellWindowSystem::standAsDock(QWidget& window) {
    LayerShellQt::Window* layer = LayerOf(window);
    if (!layer) return;
    layer->setScope(QGuiApplication::desktopFileName());
    layer->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop) |
                      LayerShellQt::Window::AnchorLeft);
    // Placed where it asks, over any panel's reserved area, and reserving none itself.
    layer->setExclusiveZone(-1);
    layer->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityNone);
    layer->setScreenConfiguration(LayerShellQt::Window::ScreenFromQWindow);
    SetLayerFromFlags(window);
}

void LayerShellWindowSystem::lendKeyboard(QWidget& window, bool keep) {
    // A layer surface has the keyboard only while it asks for it: one that has it asks until it goes.
    LayerShellQt::Window* layer = LayerOf(window);
    if (layer && (keep || !window.isActiveWindow())) {
        layer->setKeyboardInteractivity(keep ? LayerShellQt::Window::KeyboardInteractivityOnDemand
                                             : LayerShellQt::Window::KeyboardInteractivityNone);
    }
    QtWindowSystem::lendKeyboard(window, keep);
}

void LayerShellWindowSystem::keepOffTaskbar(QWidget&) {}  // layer surfaces are in no task bar

void LayerShellWindowSystem::raiseWindow(QWidget&) {}  // the compositor stacks a layer

void LayerShellWindowSystem::ownerLayerChanged(QWidget& owner) {
    SetLayerFromFlags(owner);
    QtWindowSystem::ownerLayerChanged(owner);
}

void LayerShellWindowSystem::placeOnMonitor(QWidget& window, const QRect& rect, QScreen* monitor) {
    LayerShellQt::Window* layer = LayerOf(window);
    if (!layer || !monitor) return;
    QWindow* handle = window.windowHandle();
    if (!m_placed.count(handle)) {
        QObject::connect(handle, &QObject::destroyed, this, [this, handle] {
            m_placed.erase(handle);
            if (m_grabbed == handle) m_grabbed = nullptr;
        });
        m_placed[handle].output = handle->screen();
    }
    Place& place = m_placed[handle];
    if (place.output != monitor) {
        // A layer surface keeps the output it was made on, and ends with it: it is made again on
        // the new one. Qt may already have moved the window to the new one when its own went.
        const bool shown = window.isVisible();
        if (shown) window.hide();
        handle->setScreen(monitor);
        place.output = monitor;
        if (shown) window.show();
    }
    place.asked = rect.topLeft();
    // Not yet on the screen, no event can count from elsewhere.
    if (!window.isVisible()) place.taken = place.asked;
    const QPoint from = rect.topLeft() - monitor->geometry().topLeft();
    const QMargins margins(from.x(), from.y(), 0, 0);
    if (layer->margins() == margins) return;
    layer->setMargins(margins);
    if (!window.isVisible()) return;
    // A new margin takes effect with the surface's next commit, which a window that only moved
    // would not make: it is drawn again now. The compositor's answer to a sync sent after it
    // comes once it has taken the commit, and the place with it.
    window.repaint();
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    if (!wayland) return;
    struct Sync {
        LayerShellWindowSystem* system;
        QPointer<QWindow> window;
        QPoint place;
    };
    static const wl_callback_listener listener = {
        [](void* data, wl_callback* callback, std::uint32_t) {
            std::unique_ptr<Sync> sync(static_cast<Sync*>(data));
            wl_callback_destroy(callback);
            if (sync->window) sync->system->placeTaken(sync->window, sync->place);
        },
    };
    wl_callback_add_listener(wl_display_sync(wayland->display()), &listener, new Sync{this, handle, place.asked});
}

void LayerShellWindowSystem::placeTaken(const QWindow* window, QPoint place) {
    const auto placed = m_placed.find(window);
    if (placed != m_placed.end()) placed->second.taken = place;
}

void LayerShellWindowSystem::sendWindowChanges() {
    if (auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>())
        wl_display_flush(wayland->display());
}

bool LayerShellWindowSystem::notifyNextPointerMotion(const void* owner, std::function<void()> moved) {
    if (!moved) {
        if (m_waiting == owner) {
            m_waiting = nullptr;
            m_moved = {};
        }
        return true;
    }
    // Out of our windows the pointer is never seen to move: its coming into one is the motion.
    m_waiting = owner;
    m_moved = std::move(moved);
    return true;
}

// Qt's own idea of the pointer's place on Wayland is where it last was in a window, in that
// window's coordinates: the events give it on the desktop, from where the windows were put.
QPoint LayerShellWindowSystem::pointerPosition() const { return m_where; }

// Qt places a popup by its parent window's place as Qt knows it, which for a layer surface is not
// where the compositor put it.
QPoint LayerShellWindowSystem::popupPosition() const { return m_whereForQt; }

QPoint LayerShellWindowSystem::toQtCoordinates(const QWidget& window, const QPoint& desktop) const {
    const QWindow* handle = window.windowHandle();
    const auto placed = m_placed.find(handle);
    if (placed == m_placed.end()) return desktop;
    return desktop - placed->second.asked + handle->position();
}

bool LayerShellWindowSystem::pointerUnseen(const QPoint&) const { return m_pointerIn <= 0; }

QPoint LayerShellWindowSystem::onDesktop(const QWindow* window, const QSinglePointEvent& event) const {
    if (window == m_grabbed) return m_grabOrigin + event.position().toPoint();
    const auto placed = m_placed.find(window);
    if (placed != m_placed.end()) return placed->second.taken + event.position().toPoint();
    // A popup (a menu, a tip) is placed by Qt from the window it belongs to, whose place Qt
    // does not know: its events are moved by what Qt's place of that window is off by.
    for (const QWindow* owner = window->transientParent(); owner; owner = owner->transientParent()) {
        const auto ownerPlaced = m_placed.find(owner);
        if (ownerPlaced != m_placed.end())
            return event.globalPosition().toPoint() + ownerPlaced->second.taken - owner->position();
    }
    return event.globalPosition().toPoint();
}

bool LayerShellWindowSystem::eventFilter(QObject* object, QEvent* event) {
    if (!object->isWindowType()) return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_where = onDesktop(static_cast<QWindow*>(object), *static_cast<QEnterEvent*>(event));
        m_whereForQt = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
        ++m_pointerIn;
        pointerArrived();
        break;
    case QEvent::Leave:
        if (m_pointerIn > 0) --m_pointerIn;
        break;
    case QEvent::Show:
        // Qt's Wayland platform gives the pointer the picture of a tip as it appears, though the
        // pointer is not on it: the window it is on has its own put back.
        if (static_cast<QWindow*>(object)->type() == Qt::ToolTip) {
            QTimer::singleShot(0, this, [this] {
                for (const auto& [placed, place] : m_placed) {
                    auto* window = const_cast<QWindow*>(placed);
                    if (m_pointerIn > 0 && window->isVisible()) window->setCursor(window->cursor());
                }
            });
        }
        break;
    case QEvent::MouseButtonPress:
        if (m_pointer && !m_dragged && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            m_placed.count(static_cast<QWindow*>(object))) {
            m_dragged = static_cast<QWindow*>(object);
            if (m_motion) giveMotionLater();
        }
        if (!m_grabbed && Compositor().pressKeepsOrigin) {
            const auto placed = m_placed.find(static_cast<QWindow*>(object));
            if (placed != m_placed.end()) {
                m_grabbed = placed->first;
                m_grabOrigin = placed->second.taken;
            }
        }
        [[fallthrough]];
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // The press comes through here too: the window must have it before any motion.
        if (object == m_dragged && !m_giving && event->type() != QEvent::MouseButtonPress) {
            if (event->type() == QEvent::MouseMove) return true;  // ours stands for it
            giveMotion();  // the last motion before the button comes up
        }
        m_where = onDesktop(static_cast<QWindow*>(object), *static_cast<QMouseEvent*>(event));
        m_whereForQt = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        pointerArrived();
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            m_grabbed = nullptr;
            m_dragged = nullptr;
            m_motion.reset();
            m_held = 0;
        }
        break;
    default:
        break;
    }
    return false;
}

void LayerShellWindowSystem::pointerArrived() {
    if (!m_moved) return;
    std::function<void()> moved = std::move(m_moved);
    m_moved = {};
    m_waiting = nullptr;
    moved();
}

}  // namespace quorvanta

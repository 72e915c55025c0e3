#include "layer_shell_window_system.h"

#include <wayland-client.h>

#include <LayerShellQt/Window>
#include <QEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstring>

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

}  // namespace

bool CompositorHasLayerShell() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    bool found = false;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
            if (std::strcmp(interface, kLayerShellInterface) == 0) *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, std::uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &found);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return found;
}

LayerShellWindowSystem::LayerShellWindowSystem() { qApp->installEventFilter(this); }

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
    if (handle->screen() != monitor) {
        // A layer surface keeps the output it was made on: it is made again on the new one.
        const bool shown = window.isVisible();
        if (shown) window.hide();
        handle->setScreen(monitor);
        if (shown) window.show();
    }
    if (!m_placed.count(handle)) {
        QObject::connect(handle, &QObject::destroyed, this, [this, handle] { m_placed.erase(handle); });
    }
    m_placed[handle] = rect.topLeft();
    const QPoint from = rect.topLeft() - monitor->geometry().topLeft();
    const QMargins margins(from.x(), from.y(), 0, 0);
    if (layer->margins() != margins) layer->setMargins(margins);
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

bool LayerShellWindowSystem::pointerUnseen(const QPoint&) const { return m_pointerIn <= 0; }

QPoint LayerShellWindowSystem::onDesktop(const QWindow* window, const QSinglePointEvent& event) const {
    const auto placed = m_placed.find(window);
    if (placed == m_placed.end()) return event.globalPosition().toPoint();
    return placed->second + event.position().toPoint();
}

bool LayerShellWindowSystem::eventFilter(QObject* object, QEvent* event) {
    if (!object->isWindowType()) return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_where = onDesktop(static_cast<QWindow*>(object), *static_cast<QEnterEvent*>(event));
        ++m_pointerIn;
        pointerArrived();
        break;
    case QEvent::Leave:
        if (m_pointerIn > 0) --m_pointerIn;
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_where = onDesktop(static_cast<QWindow*>(object), *static_cast<QMouseEvent*>(event));
        pointerArrived();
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

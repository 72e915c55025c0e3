#include "qt_window_system.h"

#include <QGuiApplication>
#include <QWidget>

#include "dialogs.h"

namespace quorvanta {

void QtWindowSystem::standAsDock(QWidget&) {}

void QtWindowSystem::keepOffTaskbar(QWidget&) {}

void QtWindowSystem::raiseWindow(QWidget& window) {
    window.raise();
    for (QWidget* owned : OwnedWindows(window)) raiseWindow(*owned);
}

void QtWindowSystem::ownerLayerChanged(QWidget& owner) { FollowOwnersLayer(owner); }

void QtWindowSystem::setOwner(QWidget& window, QWidget& owner) {
    RememberOwner(window, owner);
    TakeOwnersLayer(window, owner);
}

void QtWindowSystem::placeNativeWindow(QWidget&, const QRect&) {}

void QtWindowSystem::takeKeyboardBack(QWidget& window) { window.activateWindow(); }

void QtWindowSystem::sendWindowChanges() {}

bool QtWindowSystem::fitsShapeRequest(const QRegion&) const { return true; }

bool QtWindowSystem::notifyNextPointerMotion(const void*, std::function<void()>) { return false; }

bool QtWindowSystem::pointerUnseen(const QPoint&) const { return false; }

bool QtWindowSystem::runsOnXWayland() const { return false; }

bool QtWindowSystem::placesWindowsAsAsked() const {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace quorvanta

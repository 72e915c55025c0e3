// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_window_system.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "dialogs.h"

namespace quorvanta {

// Qt has no call for a window's type or taskbar state, so these two, like prepareDock, leave the
// window as Qt made it.
void QtWindowSystem::prepareDock(QWidget&) {}

void QtWindowSystem::standAsDock(QWidget&) {}

void QtWindowSystem::keepOffTaskbar(QWidget&) {}

// Raises the window first and then each window it owns, recursing through their own owned windows,
// so every owned window ends above its owner.
void QtWindowSystem::raiseWindow(QWidget& window) {
    window.raise();
    for (QWidget* owned : OwnedWindows(window)) raiseWindow(*owned);
}

void QtWindowSystem::ownerLayerChanged(QWidget& owner) { FollowOwnersLayer(owner); }

void QtWindowSystem::setOwner(QWidget& window, QWidget& owner) {
    RememberOwner(window, owner);
    TakeOwnersLayer(window, owner);
}

void QtWindowSystem::placeOnMonitor(QWidget&, const QRect&, QScreen*) {}

void QtWindowSystem::placeNativeWindow(QWidget&, const QRect&) {}

void QtWindowSystem::takeKeyboardBack(QWidget& window) { window.activateWindow(); }

// A window whose native window is not made yet has no handle, and the call then does nothing, so
// it only takes effect on a shown window.
void QtWindowSystem::lendKeyboard(QWidget& window, bool keep) {
    QWindow* native = window.windowHandle();
    if (!native) return;
    // On the native window only: the widget's flags are left alone, as changing them would hide it.
    native->setFlag(Qt::WindowDoesNotAcceptFocus, !keep);
    // With keep false only the flag is cleared: a window that has the keyboard is not made to give
    // it up.
    if (keep) askForKeyboard(window);
}

void QtWindowSystem::askForKeyboard(QWidget& window) { window.activateWindow(); }

void QtWindowSystem::sendWindowChanges() {}

// Qt alone cannot tell which shapes the display would refuse, so every shape is let through.
bool QtWindowSystem::fitsShapeRequest(const QRegion&) const { return true; }

// Motion outside the program's windows cannot be told through Qt: false, so moved is never called.
bool QtWindowSystem::notifyNextPointerMotion(const void*, std::function<void()>) { return false; }

QPoint QtWindowSystem::pointerPosition() const { return QCursor::pos(); }

QPoint QtWindowSystem::popupPosition() const { return QCursor::pos(); }

// Desktop and Qt coordinates are taken to be the same here, so the point is returned unchanged.
QPoint QtWindowSystem::toQtCoordinates(const QWidget&, const QPoint& desktop) const { return desktop; }

bool QtWindowSystem::pointerUnseen(const QPoint&) const { return false; }

bool QtWindowSystem::runsOnXWayland() const { return false; }

// Only a Wayland platform name counts as blending here; every other platform reports none.
bool QtWindowSystem::blendsWindows() const { return QGuiApplication::platformName().startsWith("wayland"); }

// Any platform name starting with "wayland" means the compositor chooses where windows stand.
bool QtWindowSystem::placesWindowsAsAsked() const {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace quorvanta

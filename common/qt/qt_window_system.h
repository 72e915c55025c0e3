// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_system.h"

namespace quorvanta {

// The window system as Qt alone reaches it, for platforms without an implementation of their own
// (the offscreen platform of the tests among them): what needs the window system's own protocol is
// left undone, and the pointer is always where Qt says.
class QtWindowSystem : public WindowSystem {
public:
    void prepareDock(QWidget& window) override;
    void standAsDock(QWidget& window) override;
    void keepOffTaskbar(QWidget& window) override;
    void raiseWindow(QWidget& window) override;
    void ownerLayerChanged(QWidget& owner) override;
    void setOwner(QWidget& window, QWidget& owner) override;
    void placeOnMonitor(QWidget& window, const QRect& rect, QScreen* monitor) override;
    void placeNativeWindow(QWidget& window, const QRect& rect) override;
    void takeKeyboardBack(QWidget& window) override;
    void lendKeyboard(QWidget& window, bool keep) override;
    void sendWindowChanges() override;
    bool fitsShapeRequest(const QRegion& region) const override;
    bool notifyNextPointerMotion(const void* owner, std::function<void()> moved) override;
    QPoint pointerPosition() const override;
    QPoint popupPosition() const override;
    QPoint toQtCoordinates(const QWidget& window, const QPoint& desktop) const override;
    bool pointerUnseen(const QPoint& pos) const override;
    bool runsOnXWayland() const override;
    bool placesWindowsAsAsked() const override;
    bool blendsWindows() const override;

protected:
    // Asks for the keyboard for a window lent it (lendKeyboard).
    virtual void askForKeyboard(QWidget& window);
};

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>
#include <optional>

#include "qt_window_system.h"

class QSinglePointEvent;
struct wl_pointer;
class QScreen;
class QWindow;

namespace quorvanta {

// The window system in a Wayland session whose compositor has layer-shell: the launcher is a
// layer surface, placed by its margins from its output's top-left corner, and cut by its widget
// to the part on that output so that no margin is ever negative. A Wayland client sees the
// pointer only over its own surfaces; elsewhere it is unseen, and its coming back is the motion
// a resting launcher waits for. Dialogs and menus are ordinary Wayland windows and popups.
class LayerShellWindowSystem : public QtWindowSystem, private QObject {
public:
    // Qt's name of its Wayland platform.
    static constexpr const char* kQtPlatform = "wayland";

    LayerShellWindowSystem();
    ~LayerShellWindowSystem() override;

    void prepareDock(QWidget& window) override;
    void standAsDock(QWidget& window) override;
    void keepOffTaskbar(QWidget& window) override;
    void raiseWindow(QWidget& window) override;
    void ownerLayerChanged(QWidget& owner) override;
    void placeOnMonitor(QWidget& window, const QRect& rect, QScreen* monitor) override;
    void lendKeyboard(QWidget& window, bool keep) override;
    void sendWindowChanges() override;
    bool notifyNextPointerMotion(const void* owner, std::function<void()> moved) override;
    QPoint pointerPosition() const override;
    QPoint popupPosition() const override;
    QPoint toQtCoordinates(const QWidget& window, const QPoint& desktop) const override;
    bool pointerUnseen(const QPoint& pos) const override;
    bool placesWindowsAsAsked() const override { return true; }  // by its margins

private:
    bool eventFilter(QObject* object, QEvent* event) override;
    void pointerArrived();
    QPoint onDesktop(const QWindow* window, const QSinglePointEvent& event) const;

    // Where the placed windows are on the desktop: a layer surface's own idea is its output's
    // corner. A new place holds for the pointer's events from when the compositor has taken it;
    // those sent before still count from the old one.
    struct Place {
        QPoint asked;
        QPoint taken;
        QPointer<QScreen> output;  // the output its surface was made on; null once that is gone
    };
    std::map<const QWindow*, Place> m_placed;
    // While a button is held on a window, some compositors give the pointer's events from where
    // the window was when it was pressed.
    const QWindow* m_grabbed = nullptr;
    QPoint m_grabOrigin;
    void placeTaken(const QWindow* window, QPoint place);
    QPoint m_where;       // where the pointer was last seen, over one of our windows
    QPoint m_whereForQt;  // the same in Qt's coordinates
    int m_pointerIn = 0;  // how many of our windows the pointer is in (a popup's and its owner's)
    const void* m_waiting = nullptr;
    std::function<void()> m_moved;
    // KWin gives a held button's motion from where the surface stands now: as the launcher
    // follows the pointer, the pointer's place in it stays the same, and Qt, not knowing that the
    // surface moved, drops such a motion as no motion. While a button is held on a placed window
    // there, its motion comes from a pointer of our own on Qt's seat, and Qt's is set aside.
    wl_pointer* m_pointer = nullptr;
    QPointer<QWindow> m_dragged;
    std::optional<QPointF> m_motion;  // the latest motion of our pointer not yet given to the window
    bool m_giving = false;
    int m_held = 0;  // buttons our pointer has seen pressed and not yet released
    void pointerMoved(QPointF local);
    void giveMotionLater();
    void giveMotion();
};

// Whether the Wayland compositor of this session offers layer-shell; false without a session.
bool CompositorHasLayerShell();

}  // namespace quorvanta

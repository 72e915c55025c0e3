// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <functional>

class QScreen;
class QWidget;

namespace quorvanta {

// What the programs ask of the window system about their top-level windows: their type, their
// stacking, their place, the keyboard, and the pointer where Qt cannot tell of it. Each window
// system has its own implementation; TheWindowSystem() is the one the program runs on.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Before a dock's native window is made: what the window system must know from the start.
    virtual void prepareDock(QWidget& window) = 0;
    // Makes a top-level window a dock for the window manager. Every common manager leaves a dock
    // where the program puts it, partly off the screen included, while most pull a normal window
    // back onto the screen. Managers read the type when the window is mapped: call it once the
    // native window exists and before its first show.
    virtual void standAsDock(QWidget& window) = 0;
    // Keeps a top-level window off the task bar and the pager. Qt has no flag for it; the state
    // must be on the native window before it is mapped (Qt merges its own states into it), so call
    // it before every show.
    virtual void keepOffTaskbar(QWidget& window) = 0;

    // Brings a shown window to the top of its layer, and the windows it owns (its dialogs, and
    // those given it by setOwner) above it; a managed window through its window manager.
    virtual void raiseWindow(QWidget& window) = 0;
    // After owner entered or left the topmost band: the windows it owns follow it.
    virtual void ownerLayerChanged(QWidget& owner) = 0;
    // Tells the window manager that a shown window without a parent is a dialog of owner, so that
    // it stays above owner, and makes it topmost while owner is. Qt is not told: to Qt, owner would
    // then wait for the window's own modal dialogs too. Qt sets its own choice whenever it maps the
    // window, so call this after each show.
    virtual void setOwner(QWidget& window, QWidget& owner) = 0;

    // After a dock's native window was given rect, all of it on monitor: for a window system that
    // places windows other than by where Qt puts them.
    virtual void placeOnMonitor(QWidget& window, const QRect& rect, QScreen* monitor) = 0;
    // Moves and sizes a shown top-level window's native window without asking Qt, for a place Qt
    // would take for where the window already is.
    virtual void placeNativeWindow(QWidget& window, const QRect& rect) = 0;
    // Makes the window active again after a window of its own closed. Window managers skip a
    // window kept off the task bar when they pass the keyboard on, so it is asked for.
    virtual void takeKeyboardBack(QWidget& window) = 0;
    // Lets a shown window that takes no keyboard (Qt::WindowDoesNotAcceptFocus) have it, and asks
    // for it: a dock the user called out from the keyboard. With keep false the window takes none
    // again, though one that has it may keep it until it passes it on.
    virtual void lendKeyboard(QWidget& window, bool keep) = 0;
    // Window changes may wait for the event loop before they reach the display: sends them now.
    virtual void sendWindowChanges() = 0;
    // False for a window shape the display would refuse.
    virtual bool fitsShapeRequest(const QRegion& region) const = 0;

    // Calls moved once, on the user-interface thread, at the pointer's next motion anywhere on the
    // screen; motion from the moment this returns counts. A later call for the same owner replaces
    // moved; an empty moved cancels owner's wait. False where motion cannot be told (or has stopped
    // being told): moved is then never called.
    virtual bool notifyNextPointerMotion(const void* owner, std::function<void()> moved) = 0;
    // Where the pointer is on the desktop, as far as this program can tell.
    virtual QPoint pointerPosition() const = 0;
    // Where a popup opened at the pointer goes, in the coordinates Qt places windows by.
    virtual QPoint popupPosition() const = 0;
    // A point on the desktop in the coordinates Qt places window's popups by.
    virtual QPoint toQtCoordinates(const QWidget& window, const QPoint& desktop) const = 0;
    // Whether the pointer, which pointerPosition says is at pos, is somewhere this program cannot see it.
    virtual bool pointerUnseen(const QPoint& pos) const = 0;
    // True when the display is an X server run by a Wayland compositor.
    virtual bool runsOnXWayland() const = 0;
    // False where top-level windows stand where the display chooses, not where they ask: a native
    // Wayland client, and the X server of compositors that place X windows themselves (sway and
    // every wlroots compositor, weston). Such a window can only stand whole.
    virtual bool placesWindowsAsAsked() const = 0;
    // True where the part of a window beyond its monitor is cut off by its shape, its size kept.
    // mutter tells X clients that the pointer left a window whose size changed under it, and tells
    // of no return until the pointer moves: a launcher coming out under a resting pointer would
    // take it for gone and hide again.
    virtual bool cutsToMonitorByShape() const { return false; }
    // Whether a compositor blends translucent windows with what lies below them: an X11
    // compositing manager, or any Wayland compositor. Asked again each time: compositing can be
    // switched on and off while the programs run.
    virtual bool blendsWindows() const = 0;
};

// The window system of Qt's platform, chosen at the first call, once the application object
// exists; the same one from then on.
WindowSystem& TheWindowSystem();

// Before the application object exists: a Wayland session runs a dock natively where the
// compositor has layer-shell and this build can use it, and everything else on XWayland, since a
// Wayland client cannot place its own window. A platform the user chose is left alone. Qt scales
// windows by a scaled monitor, QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, never by the font's
// dots per inch (Xft.dpi), which then sizes only the text; unless the user says otherwise.
void ChooseDisplayPlatform(bool dock);

// Once the application object exists: what ChooseDisplayPlatform told Qt through the environment
// is taken out of it again, so that the programs the launcher starts do not inherit it.
void ForgetDisplayChoice();

// The desktop entry (without ".desktop") that desktops match the program's windows with, and its
// icon on all its windows once the event loop runs.
void SetProgramIdentity(const char* desktopName);

}  // namespace quorvanta

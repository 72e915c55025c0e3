// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "launcher_settings.h"
#include "platform.h"

namespace quorvanta {

class LauncherView;
struct LauncherWindowState;

// The screen edge into which a docked window hides.
enum class SlideSide { none, top, right, bottom, left };

// Plain edges ignore the axis; in a corner the axis picks the edge, and without one the
// window does not slide.
SlideSide SlideSideOf(DockEdge edge, SlideAxis axis);

// How the launcher window moves: the 100 ms edge watch that hides and shows a docked window,
// the slides, and dragging with edge snapping. Geometry is in twips as single-precision numbers;
// each side of a comparison is rounded to single precision before the two are compared.
class WindowMotion {
public:
    WindowMotion(PlatformServices& platform, LauncherView& view, LauncherSettings& settings,
                 LauncherWindowState& state);
    ~WindowMotion();
    WindowMotion(const WindowMotion&) = delete;
    WindowMotion& operator=(const WindowMotion&) = delete;

    // One tick of the edge watch. A tick that finds the pointer, the window and the screen as the
    // previous tick found them would decide as it did, and so would every tick after it until
    // something moves: where the platform tells of pointer motion, the timer then rests until
    // the pointer moves. It rests only while the window is hidden (or cannot slide): the platform
    // does not tell of a pointer a program warps, which must still hide a window that stands out.
    // A warp into the approach zone of a hidden window at rest goes unseen until the next motion.
    void TimerTick();
    // The pointer moved while the timer rested: the ticks run again.
    void PointerMoved();
    // The pointer came onto the window: it has been there, however briefly.
    void PointerEntered();
    // What the watch reads changed other than by the pointer (the docking mode, the monitors):
    // a resting timer runs again, and the next tick compares with nothing.
    void wake();
    // Hides the window into its edge, unless the cursor is on or near it (and the hide is not forced).
    void SlideIn();
    // Shows the window against its edge.
    void SlideOut();
    // Moves the window the shortest way to stand wholly on the monitor that other's window stands on.
    void MoveOntoScreenOf(const WindowMotion& other);
    // The program was started again while this instance runs: a docked window slides out and
    // stays out until the pointer has come to it, so that a start from a menu or a key brings it up.
    void ShowWhenCalled();

    void MouseDown(int button, float x, float y);
    void MouseMove(int buttons, float x, float y);
    // The end of a drag: any release but the right button's.
    void EndDrag();
    // The window is dockable and can be placed at its edge: where the display places windows
    // itself, a dockable window floats.
    bool docks() const;
    // The window's monitor, chosen from where the window stands now.
    ScreenMetrics screen() const;

private:
    struct Geometry;
    Geometry geometry() const;
    Geometry geometryOn(const ScreenMetrics& screen) const;
    // The part of the window that keeps it on its monitor (see PlatformWindow::screenMetrics).
    TwipRect keptPart(const TwipRect& window) const;
    // Moves the window's top-left corner to left, top from the top-left corner of g's screen; a move
    // wakes a resting watch.
    void moveTo(const Geometry& g, float left, float top);

    // Where the window's top-left corner stands, from g's screen, hidden into side or shown against it.
    struct Place {
        float left, top;
    };
    Place hiddenPlace(SlideSide side, const Geometry& g) const;
    Place shownPlace(SlideSide side, const Geometry& g) const;
    // A docked window out of its edge: the watch must see a pointer that goes without moving.
    bool standsOut(SlideSide side, const Geometry& g) const;

    // The watch of one side; the sides differ only in their approach zone.
    void CheckSide(SlideSide side, PixelPoint cursor, const Geometry& g);
    bool inApproachZone(SlideSide side, PixelPoint cursor, const Geometry& g) const;

    void DragForm();
    void DragFormX();
    void DragFormY();
    void CrashRecovery();
    void recordPosition();

    // What one tick of the watch reads.
    struct TickView {
        PixelPoint cursor;
        TwipRect window;
        ScreenMetrics screen;
        bool operator==(const TickView&) const = default;
    };
    // The window is dockable and not being dragged.
    bool watchEnabled() const;
    // The timer runs exactly when the watch is enabled and not resting.
    void updateTimer();
    void rest(PixelPoint cursor);

    PlatformServices& m_platform;
    LauncherView& m_view;
    LauncherSettings& m_settings;
    LauncherWindowState& m_state;
    std::optional<TickView> m_lastTick;
    bool m_resting = false;  // stopped until the pointer moves
};

// The text a recorded position is stored as: the single-precision value in decimal, with a
// fraction only when it is not whole.
std::string PositionText(float pixels);

}  // namespace quorvanta

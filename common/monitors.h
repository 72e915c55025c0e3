// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace quorvanta {

// A rectangle of the desktop in pixels; right and bottom lie one past its last pixel.
struct DesktopRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const DesktopRect&) const = default;
};

// The common part of two rectangles; empty when they do not meet.
DesktopRect Intersection(const DesktopRect& a, const DesktopRect& b);

// The monitor (an index into monitors) that a window stands on. The window keeps its current
// monitor while the middle of keep, the part of it that must stay on screen, lies on that
// monitor or on its border: so a window sliding into an edge shared with another monitor stays
// with its own. Otherwise it stands on the monitor that holds its centre, else on the one it
// overlaps most, else, on no monitor at all, on the primary one. -1 only without monitors.
int ChooseMonitor(const std::vector<DesktopRect>& monitors, int primary, int current,
                  const DesktopRect& window, const DesktopRect& keep);

// Where a window goes so that it can be reached on its monitor: a window that shows some of
// itself there stays where it is; one that shows nothing is moved onto the monitor by the
// shortest way, its top-left corner first when it is larger than the monitor.
DesktopRect ReachablePlace(const DesktopRect& monitor, const DesktopRect& window);

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitors.h"

#include <algorithm>

namespace quorvanta {

DesktopRect Intersection(const DesktopRect& a, const DesktopRect& b) {
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const int right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    // A miss still returns the clamped corner, but with zero size, so empty() is true for it.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

int ChooseMonitor(const std::vector<DesktopRect>& monitors, int primary, int current,
                  const DesktopRect& window, const DesktopRect& keep) {
    const int count = static_cast<int>(monitors.size());
    if (count == 0) return -1;
    // Middles in half pixels, so that they stay whole numbers.
    if (current >= 0 && current < count) {
        const DesktopRect& m = monitors[static_cast<std::size_t>(current)];
        // Doubling keeps the middle whole: keep {10, 20, 5, 4} gives x = 25 and y = 44, which are
        // 12.5 and 22 in pixels.
        const long x = 2L * keep.left + keep.width, y = 2L * keep.top + keep.height;
        // The bounds here are inclusive (<=), so a middle lying on the right or bottom border
        // still keeps the current monitor.
        if (2L * m.left <= x && x <= 2L * m.right() && 2L * m.top <= y && y <= 2L * m.bottom()) {
            return current;
        }
    }
    const long cx = 2L * window.left + window.width, cy = 2L * window.top + window.height;
    for (int i = 0; i < count; ++i) {
        const DesktopRect& m = monitors[static_cast<std::size_t>(i)];
        // These bounds are half-open (<), so a centre on a shared border goes to the monitor whose
        // left or top edge it is.
        if (2L * m.left <= cx && cx < 2L * m.right() && 2L * m.top <= cy && cy < 2L * m.bottom()) return i;
    }
    int best = -1;
    long bestArea = 0;
    for (int i = 0; i < count; ++i) {
        const DesktopRect common = Intersection(monitors[static_cast<std::size_t>(i)], window);
        const long area = common.empty() ? 0 : long(common.width) * common.height;
        // The strict > keeps the earliest monitor on a tie, and a zero overlap never becomes best.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (best >= 0) return best;
    return primary >= 0 && primary < count ? primary : 0;
}

DesktopRect ReachablePlace(const DesktopRect& monitor, const DesktopRect& window) {
    if (!Intersection(monitor, window).empty()) return window;
    DesktopRect place = window;
    // The position is clamped by min first and then max, so the monitor's left and top win when
    // the window is larger. On a monitor 0 to 100 wide, a window at 150 that is 40 wide moves to
    // 60; if it is 120 wide, it moves to 0 rather than -20.
    place.left = std::max(monitor.left, std::min(window.left, monitor.right() - window.width));
    place.top = std::max(monitor.top, std::min(window.top, monitor.bottom() - window.height));
    return place;
}

}  // namespace quorvanta

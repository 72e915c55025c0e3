// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which monitor a window stands on, and where it goes to stay within reach.
#include <gtest/gtest.h>

#include "monitors.h"

namespace quorvanta {
namespace {

// Two monitors of different sizes, the primary one on the right.
const std::vector<DesktopRect> kDesktop = {{0, 0, 640, 800}, {640, 0, 640, 600}};
// Index 0 is the left monitor, 640x800 at the origin. Index 1 is the right monitor, 640x600 at
// x=640, and it is also the primary.
constexpr int kLeft = 0, kRight = 1, kPrimary = kRight;

// A current value of -1 means the window has no monitor yet. The keep rectangle is the part of the
// window that must stay reachable. Worked case "centre below the shorter one": the window
// {600,500,200,232} has its centre at (700,616), which is on neither monitor. Its overlap with the
// left monitor is 40x232 = 9280, and with the right monitor 160x100 = 16000, so it goes to the
// right. On the seam, x 608 plus half of 64 gives a centre at exactly 640, and the window stays on
// the left.
TEST(ChooseMonitor, AWindowKeepsItsMonitorWhileItsKeptPartStaysThereAndElseGoesByItsCentre) {
    struct Case {
        const char* what;
        int current;
        DesktopRect window, keep;
        int chosen;
    };
    const Case cases[] = {
        {"first choice: the monitor holding the centre", -1, {400, 300, 64, 232}, {400, 300, 6, 232}, kLeft},
        {"centre on the primary, the kept lip on the other", -1, {634, 200, 64, 232}, {634, 200, 6, 232},
         kRight},
        {"a straddling window stays with the monitor of its centre", kRight, {634, 200, 64, 232},
         {634, 200, 6, 232}, kRight},
        {"hidden in the shared edge: its lip keeps it", kLeft, {634, 300, 64, 232}, {634, 300, 6, 232},
         kLeft},
        {"a lip of none, on the border, keeps it too", kLeft, {640, 300, 64, 232}, {640, 300, 0, 232}, kLeft},
        {"hidden at the left of the right one", kRight, {582, 100, 64, 232}, {640, 100, 6, 232}, kRight},
        {"dragged across: the centre decides", kLeft, {700, 300, 64, 232}, {700, 300, 64, 232}, kRight},
        {"centre exactly on the seam: stays", kLeft, {608, 300, 64, 232}, {608, 300, 64, 232}, kLeft},
        {"centre below the shorter one: the one it overlaps most", -1, {600, 500, 200, 232},
         {600, 500, 200, 232}, kRight},
        {"on no monitor at all: the primary", -1, {2000, 900, 64, 232}, {2000, 900, 64, 232}, kPrimary},
        {"a current monitor it has left for none: the primary", kLeft, {-500, -500, 64, 64},
         {-500, -500, 64, 64}, kPrimary},
    };
    // SCOPED_TRACE attaches each case's description to any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseMonitor(kDesktop, kPrimary, c.current, c.window, c.keep), c.chosen);
    }
    // With no monitors at all, there is nothing to choose and the result is -1.
    EXPECT_EQ(ChooseMonitor({}, 0, -1, {0, 0, 10, 10}, {0, 0, 10, 10}), -1);
    // A primary monitor that is gone: the first one.
    EXPECT_EQ(ChooseMonitor(kDesktop, 5, -1, {3000, 0, 10, 10}, {3000, 0, 10, 10}), 0);
}

// Every case places a window against the right monitor {640,0,640,600}. A window overlapping even
// one pixel stays where it is: the window at 1279,599 still covers that corner pixel. Otherwise it
// moves the shortest way onto the monitor. x 1914 becomes 1280-64 = 1216, y 700 becomes 600-232 =
// 368, and (100,-400) becomes (640,0). A window larger than the monitor is placed with its
// top-left corner on the monitor's top-left.
TEST(ReachablePlace, AWindowThatShowsNothingIsMovedOntoItsMonitorTheShortestWay) {
    const DesktopRect right = kDesktop[kRight];
    struct Case {
        const char* what;
        DesktopRect window, place;
    };
    const Case cases[] = {
        {"showing a pixel: stays", {1279, 599, 64, 232}, {1279, 599, 64, 232}},
        {"hidden at the right edge of a removed monitor beyond", {1914, 300, 64, 232}, {1216, 300, 64, 232}},
        {"below the shorter monitor", {700, 700, 64, 232}, {700, 368, 64, 232}},
        {"left of it, above it", {100, -400, 64, 232}, {640, 0, 64, 232}},
        {"larger than the monitor: its top-left corner on it", {0, 900, 800, 900}, {640, 0, 800, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReachablePlace(right, c.window), c.place);
    }
}

// The first rectangle ends at x 664, so it shares 24 columns with the monitor. The second ends at
// exactly 640, so it only touches and the intersection is empty.
TEST(Intersection, IsEmptyWhenTheRectanglesOnlyTouch) {
    EXPECT_EQ(Intersection({600, 0, 64, 10}, {640, 0, 640, 600}), (DesktopRect{640, 0, 24, 10}));
    EXPECT_TRUE(Intersection({576, 0, 64, 10}, {640, 0, 640, 600}).empty());
}

}  // namespace
}  // namespace quorvanta

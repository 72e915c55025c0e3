// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "fake_launcher_view.h"
#include "launcher_window.h"
#include "profile_store.h"
#include "storage_constants.h"
#include "window_motion.h"

namespace quorvanta {
namespace {
using testing::FakeLauncherView;
using testing::FakePlatform;

constexpr float kTwips = 15;

// A 1024 x 768 screen at 15 twips per pixel and a launcher window with the default settings of
// one docked at the right edge.
struct DockedWindow {
    DockedWindow() {
        settings.SkinDock = "Skin 1";
        settings.skin_lip = 6;
        settings.skin_tolerence_out = 300;
        settings.skin_anim_in = 1;
        settings.skin_anim_speed = 35;
        settings.skin_anim_direction = SlideAxis::X;
        settings.skin_edge = DockEdge::right;
    }
    FakePlatform platform;
    FakeLauncherView view;
    LauncherSettings settings;
    LauncherWindowState state;
    WindowMotion motion{platform, view, settings, state};
};

class MotionTest : public ::testing::Test, protected DockedWindow {
protected:
    MotionTest() { platform.cursor = {-100, -100}; }  // far from everything
    void place(int left, int top, int width, int height) {
        view.rect = {float(left) * kTwips, float(top) * kTwips, float(width) * kTwips, float(height) * kTwips};
        view.moves.clear();
    }
    std::vector<int> movedTops() const {
        std::vector<int> tops;
        for (const TwipRect& r : view.moves) tops.push_back(int(r.top / kTwips));
        return tops;
    }
    std::vector<int> movedLefts() const {
        std::vector<int> lefts;
        for (const TwipRect& r : view.moves) lefts.push_back(int(r.left / kTwips));
        return lefts;
    }
    std::string stored(const char* key) {
        return ReadProfileString(SettingsFilePath(platform), "Skin 1", key);
    }
};

TEST(SlideSideOf, PlainEdgesIgnoreTheAxisAndCornersNeedOne) {
    using E = DockEdge;
    using S = SlideSide;
    struct Row {
        E edge;
        S x, y, none;
    };
    const Row rows[] = {
        {E::top, S::top, S::top, S::top},
        {E::top_right, S::right, S::top, S::none},
        {E::right, S::right, S::right, S::right},
        {E::bottom_right, S::right, S::bottom, S::none},
        {E::bottom, S::bottom, S::bottom, S::bottom},
        {E::bottom_left, S::left, S::bottom, S::none},
        {E::left, S::left, S::left, S::left},
        {E::top_left, S::left, S::top, S::none},
        {E::none, S::none, S::none, S::none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.edge));
        EXPECT_EQ(SlideSideOf(row.edge, SlideAxis::X), row.x);
        EXPECT_EQ(SlideSideOf(row.edge, SlideAxis::Y), row.y);
        EXPECT_EQ(SlideSideOf(row.edge, SlideAxis::none), row.none);
    }
}

TEST_F(MotionTest, SlidingInAtTheTopStepsPastTheEndThenSetsTheHiddenPlace) {
    settings.skin_edge = DockEdge::top;
    place(300, 0, 100, 200);
    motion.SlideIn();
    EXPECT_EQ(movedTops(), (std::vector<int>{-35, -70, -105, -140, -175, -210, -194}));
    EXPECT_EQ(platform.frames, 6);  // each step is shown
    EXPECT_EQ(view.rect.left, 300 * kTwips);
}

TEST_F(MotionTest, SlidesJumpWhenNotAnimatedOrWhenTheStepCouldNeverArrive) {
    struct Case {
        const char* what;
        std::int16_t animIn, speed;
    };
    for (const Case& c : {Case{"animation 2 is a jump", 2, 35}, Case{"animation 0", 0, 35}, Case{"step 0", 1, 0},
                          Case{"negative step", 1, -5}}) {
        SCOPED_TRACE(c.what);
        settings.skin_anim_in = c.animIn;
        settings.skin_anim_speed = c.speed;
        place(500, 100, 64, 232);
        motion.SlideIn();
        EXPECT_EQ(movedLefts(), (std::vector<int>{1018}));
    }
}

TEST_F(MotionTest, AStepLongerThanTheWayGoesOnceAndLandsExactly) {
    settings.skin_anim_speed = 100;
    place(960, 100, 64, 232);
    motion.SlideIn();
    EXPECT_EQ(movedLefts(), (std::vector<int>{1060, 1018}));
}

TEST_F(MotionTest, SlidingOutJumpsByDefaultAndStepsWhenAnimated) {
    place(1018, 100, 64, 232);
    motion.SlideOut();
    EXPECT_EQ(movedLefts(), (std::vector<int>{960}));

    settings.skin_anim_out = 1;
    place(1018, 100, 64, 232);
    motion.SlideOut();
    EXPECT_EQ(movedLefts(), (std::vector<int>{983, 948, 960}));

    // A top window standing lower than its shown place takes no step.
    settings.skin_edge = DockEdge::top;
    place(-30, 50, 64, 232);
    motion.SlideOut();
    EXPECT_EQ(movedTops(), (std::vector<int>{0}));
    EXPECT_EQ(view.rect.left, -30 * kTwips);  // the other coordinate is kept
}

TEST_F(MotionTest, TheCursorWithinTheOutTolerancKeepsTheWindowOut) {
    place(500, 100, 64, 232);
    platform.cursor = {480, 150};  // cx·tx + tout = L exactly
    motion.SlideIn();
    EXPECT_TRUE(view.moves.empty());
    platform.cursor = {479, 150};
    motion.SlideIn();
    EXPECT_EQ(view.rect.left, 1018 * kTwips);

    place(500, 100, 64, 232);
    platform.cursor = {584, 352};  // 20 pixels right of and below the last pixel: on the border
    motion.SlideIn();
    EXPECT_TRUE(view.moves.empty());
}

TEST_F(MotionTest, AForcedSlideIgnoresTheCursorAndClearsItsFlag) {
    place(500, 100, 64, 232);
    platform.cursor = {520, 150};  // on the window
    state.slide_in_forced = true;
    motion.SlideIn();
    EXPECT_EQ(view.rect.left, 1018 * kTwips);
    EXPECT_FALSE(state.slide_in_forced);

    settings.skin_edge = DockEdge::top_right;
    settings.skin_anim_direction = SlideAxis::none;
    state.slide_in_forced = true;
    place(500, 100, 64, 232);
    motion.SlideIn();
    EXPECT_TRUE(view.moves.empty());
    EXPECT_FALSE(state.slide_in_forced);
}

// Where the edge watch brings a hidden window out: the zone's boundary pixels, without and with
// a slide-in tolerance, which widens the zone on every side.
TEST_F(MotionTest, TheEdgeWatchShowsAHiddenWindowOnlyInsideTheApproachZone) {
    struct Case {
        DockEdge edge;
        int left, top;  // the hidden window, 64 x 232
        int tolerance;  // pixels
        PixelPoint cursor;
        bool shows;
    };
    const Case cases[] = {
        // right: the last lip - 1 columns, rows from the window's top to its bottom
        {DockEdge::right, 1018, 100, 0, {1019, 200}, true},
        {DockEdge::right, 1018, 100, 0, {1018, 200}, false},
        {DockEdge::right, 1018, 100, 0, {1023, 100}, true},
        {DockEdge::right, 1018, 100, 0, {1023, 99}, false},
        {DockEdge::right, 1018, 100, 0, {1023, 331}, true},
        {DockEdge::right, 1018, 100, 0, {1023, 332}, false},
        // left: lip columns
        {DockEdge::left, -58, 100, 0, {5, 200}, true},
        {DockEdge::left, -58, 100, 0, {6, 200}, false},
        // top: lip rows, from one column right of the window's left edge to its last column
        {DockEdge::top, 300, -226, 0, {301, 5}, true},
        {DockEdge::top, 300, -226, 0, {301, 6}, false},
        {DockEdge::top, 300, -226, 0, {300, 0}, false},
        {DockEdge::top, 300, -226, 0, {363, 0}, true},
        {DockEdge::top, 300, -226, 0, {364, 0}, false},
        // bottom: lip - 1 rows
        {DockEdge::bottom, 300, 762, 0, {310, 763}, true},
        {DockEdge::bottom, 300, 762, 0, {310, 762}, false},
        // a tolerance of 3 pixels: 3 more columns or rows away from the edge, and 3 more along it
        {DockEdge::right, 1018, 100, 3, {1016, 200}, true},
        {DockEdge::right, 1018, 100, 3, {1015, 200}, false},
        {DockEdge::right, 1018, 100, 3, {1023, 97}, true},
        {DockEdge::right, 1018, 100, 3, {1023, 96}, false},
        {DockEdge::right, 1018, 100, 3, {1023, 334}, true},
        {DockEdge::right, 1018, 100, 3, {1023, 335}, false},
        {DockEdge::left, -58, 100, 3, {8, 200}, true},
        {DockEdge::left, -58, 100, 3, {9, 200}, false},
        {DockEdge::top, 300, -226, 3, {298, 8}, true},
        {DockEdge::top, 300, -226, 3, {297, 8}, false},
        {DockEdge::top, 300, -226, 3, {310, 9}, false},
        {DockEdge::bottom, 300, 762, 3, {310, 760}, true},
        {DockEdge::bottom, 300, 762, 3, {310, 759}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.edge) << " tolerance " << c.tolerance << " cursor " << c.cursor.x
                                          << "," << c.cursor.y);
        settings.skin_edge = c.edge;
        settings.skin_tolerence_in = std::int16_t(c.tolerance * 15);
        place(c.left, c.top, 64, 232);
        platform.cursor = c.cursor;
        motion.TimerTick();
        const int shownLeft = c.edge == DockEdge::right ? 960 : c.edge == DockEdge::left ? 0 : c.left;
        const int shownTop = c.edge == DockEdge::top ? 0 : c.edge == DockEdge::bottom ? 536 : c.top;
        const bool shown = view.leftPixels() == shownLeft && view.topPixels() == shownTop;
        EXPECT_EQ(shown, c.shows);
    }
}

TEST_F(MotionTest, TheDelayIsCountedInCursorSamples) {
    place(1018, 100, 64, 232);
    platform.cursor = {1020, 200};
    settings.skin_delay = 2;
    motion.TimerTick();
    EXPECT_EQ(platform.cursorSamples, 20000);  // the first and 19999 further
    EXPECT_EQ(view.rect.left, 960 * kTwips);
    EXPECT_NEAR(double(platform.clock), 2e6, 1000);  // about two seconds of 100-microsecond passes

    // Four units: beyond 16 bits, still counted as written.
    place(1018, 100, 64, 232);
    platform.cursorSamples = 0;
    settings.skin_delay = 4;
    motion.TimerTick();
    EXPECT_EQ(platform.cursorSamples, 40000);

    // Leaving the zone during the wait shows the window at once.
    place(1018, 100, 64, 232);
    platform.cursorSamples = 0;
    platform.cursorScript = {{1020, 200}, {1020, 200}, {1020, 200}, {1020, 200}};
    platform.cursor = {500, 500};
    motion.TimerTick();
    EXPECT_EQ(platform.cursorSamples, 5);
    EXPECT_EQ(view.rect.left, 960 * kTwips);
}

TEST_F(MotionTest, AFloatingDragFollowsTheCursorAnywhereAndTheReleaseStoresIt) {
    settings.skin_dock = false;
    place(100, 100, 64, 232);
    motion.MouseDown(kLeftButton, 10.5f, 20.5f);  // offsets round half to even: 10, 20
    EXPECT_TRUE(state.dragging);
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_TRUE(view.movePointer);
    platform.cursor = {5, -3};
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), -5);
    EXPECT_EQ(view.topPixels(), -23);
    motion.EndDrag();
    EXPECT_FALSE(state.dragging);
    EXPECT_FALSE(view.timerEnabled);  // floating: the watch stays off
    EXPECT_EQ(stored(kKeySkinX), "-5");
    EXPECT_EQ(stored(kKeySkinY), "-23");
    EXPECT_EQ(stored(kKeyEdge), "3");
}

TEST_F(MotionTest, ADockedDragRunsAlongTheEdgeAndStopsAtItsEnds) {
    settings.skin_edge = DockEdge::top;
    // 300 wide at 700 on the top edge, carried past the right end: to the end.
    place(700, 0, 300, 100);
    motion.MouseDown(kLeftButton, 150, 50);
    platform.cursor = {1000, 10};
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 724);
    EXPECT_EQ(settings.skin_edge, DockEdge::top);
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(settings.skin_edge, DockEdge::top_right);

    // From the left half a single movement past the right end sends it to the left end.
    settings.skin_edge = DockEdge::top;
    place(100, 0, 300, 100);
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 0);

    // Below the middle of the screen it jumps to the bottom edge, and is then classified there.
    place(100, 0, 300, 100);
    platform.cursor = {400, 500};
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 250);
    EXPECT_EQ(view.topPixels(), 668);
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(settings.skin_edge, DockEdge::bottom);
    EXPECT_EQ(state.mainfrmLeft, "250");
    EXPECT_EQ(state.mainfrmTop, "668");
}

TEST_F(MotionTest, ADockedDragAlongASideJumpsToTheOtherSideWhenTheCursorCrossesTheMiddle) {
    settings.skin_edge = DockEdge::left;
    place(0, 200, 64, 232);
    motion.MouseDown(kLeftButton, 10, 20);
    platform.cursor = {600, 300};  // right of the middle: the top follows, the window jumps right
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 960);
    EXPECT_EQ(view.topPixels(), 280);
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(settings.skin_edge, DockEdge::right);

    platform.cursor = {400, 250};  // and back
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 0);
    EXPECT_EQ(view.topPixels(), 230);

    platform.cursor = {512, 260};  // on the middle: it stays on its side
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 0);
    EXPECT_EQ(view.topPixels(), 240);
    EXPECT_EQ(state.mainfrmTop, "240");
}

TEST_F(MotionTest, ADockedWindowTouchingNoEdgeGoesBackToTheNearerSide) {
    struct Case {
        int left, top, width, height;
        int newLeft;  // -1: not moved
    };
    const Case cases[] = {
        {634, 200, 100, 300, 924},  // upper half, right half
        {200, 200, 100, 300, 0},    // upper half, left half
        {634, 400, 100, 300, 924},  // lower half, right half
        {200, 400, 100, 300, 0},    // lower half, left half
        {200, 384, 100, 300, -1},   // its top on the middle line
        {512, 200, 100, 300, -1},   // its left on the middle line
        {1018, 200, 64, 232, -1},   // hidden with its lip showing
    };
    motion.MouseDown(kLeftButton, 5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "," << c.top);
        place(c.left, c.top, c.width, c.height);
        motion.MouseMove(kLeftButton, 0, 0);
        if (c.newLeft < 0) {
            EXPECT_TRUE(view.moves.empty());
        } else {
            EXPECT_EQ(view.leftPixels(), c.newLeft);
            EXPECT_EQ(view.topPixels(), c.top);
        }
        EXPECT_EQ(settings.skin_edge, DockEdge::right);  // unchanged until classified
    }
}

TEST_F(MotionTest, AReleaseWithoutADockingPositionLeavesTheStoredEdge) {
    settings.skin_edge = DockEdge::none;
    WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeyEdge, "5");
    state.mainfrmLeft = "12";
    state.mainfrmTop = "34.5";
    motion.EndDrag();
    EXPECT_EQ(stored(kKeySkinX), "12");
    EXPECT_EQ(stored(kKeySkinY), "34.5");
    EXPECT_EQ(stored(kKeyEdge), "5");
    EXPECT_TRUE(view.timerEnabled);
}

TEST_F(MotionTest, EveryMovementReappliesTheTopmostStateAndTheArrowComesBackWithoutButtons) {
    settings.skin_always_visible = false;
    view.movePointer = true;
    motion.MouseMove(0, 1, 1);
    EXPECT_EQ(view.onTop(), false);
    EXPECT_FALSE(view.movePointer);
    settings.skin_always_visible = true;
    motion.MouseMove(kLeftButton, 1, 1);
    EXPECT_EQ(view.onTop(), true);
}

// Another topmost window may cover the lip: the pointer there is on that window, never on the
// launcher, so the launcher must bring itself to the top of its band as it comes out.
TEST_F(MotionTest, ATopmostWindowComesToTheTopOfItsBandAsItStartsToSlideOut) {
    struct Row {
        const char* what;
        bool onTop;
        int left;  // where the window stands before it slides out
        std::int16_t animOut;
        bool raised;
    };
    const Row rows[] = {
        {"hidden, jumping out", true, 1018, 0, true},
        {"hidden, sliding out", true, 1018, 1, true},
        {"half out", true, 990, 1, true},
        {"out already", true, 960, 1, false},
        {"not topmost", false, 1018, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        settings.skin_always_visible = row.onTop;
        settings.skin_anim_out = row.animOut;
        place(row.left, 100, 64, 232);
        view.onTopCalls.clear();
        motion.SlideOut();
        EXPECT_EQ(view.leftPixels(), 960);
        EXPECT_EQ(view.onTopCalls, row.raised ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

// Where the display puts the window where it chooses (sway, weston), a move to the lip would leave a
// lip wherever the window stands: a dockable window floats there.
TEST_F(MotionTest, WhereTheDisplayPlacesWindowsItselfADockableWindowFloats) {
    view.placed = false;
    place(500, 100, 64, 232);
    EXPECT_FALSE(motion.docks());
    motion.wake();
    EXPECT_FALSE(view.timerEnabled);  // no edge watch
    motion.ShowWhenCalled();
    EXPECT_TRUE(view.moves.empty());
    EXPECT_FALSE(state.held_out);

    // A drag goes wherever the pointer takes it, as a floating window's does: no edge snaps.
    place(500, 100, 64, 232);
    platform.cursor = {510, 110};
    motion.MouseDown(kLeftButton, 10, 10);
    platform.cursor = {900, 310};
    motion.MouseMove(kLeftButton, 10, 10);
    EXPECT_EQ(view.leftPixels(), 890);
    EXPECT_EQ(view.topPixels(), 300);
    EXPECT_EQ(settings.skin_edge, DockEdge::right);
}

// Two monitors of different sizes, the primary one on the right and not at the desktop's origin.
class MonitorsTest : public MotionTest {
protected:
    MonitorsTest() {
        view.monitors = {{0, 0, 640, 800}, {640, 0, 640, 600}};
        view.primary = 1;
    }
};

TEST_F(MonitorsTest, ADockedWindowHidesIntoTheEdgeOfItsOwnMonitorAndTheLastStepDoesNotCarryItAcross) {
    struct Case {
        const char* what;
        DockEdge edge;
        int left, top;     // shown, 64 x 232
        int hiddenLeft, hiddenTop;
        int monitor;
    };
    const Case cases[] = {
        {"right, at the shared edge", DockEdge::right, 400, 300, 634, 300, 0},
        {"right, at the outer edge", DockEdge::right, 900, 100, 1274, 100, 1},
        {"left, at the shared edge", DockEdge::left, 700, 100, 582, 100, 1},
        {"left, at the outer edge", DockEdge::left, 100, 300, -58, 300, 0},
        {"top of the right one", DockEdge::top, 900, 100, 900, -226, 1},
        {"bottom of the shorter right one", DockEdge::bottom, 900, 100, 900, 594, 1},
        {"bottom of the left one", DockEdge::bottom, 100, 100, 100, 794, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.skin_edge = c.edge;
        place(c.left, c.top, 64, 232);
        view.monitor = -1;
        motion.TimerTick();
        EXPECT_EQ(view.leftPixels(), c.hiddenLeft);
        EXPECT_EQ(view.topPixels(), c.hiddenTop);
        motion.TimerTick();  // asked again where it stands: where it hid
        EXPECT_EQ(view.monitor, c.monitor);
        EXPECT_EQ(view.leftPixels(), c.hiddenLeft);
    }
}

TEST_F(MonitorsTest, TheWatchSeesTheCursorAtTheLipButNotOnTheNeighbour) {
    settings.skin_edge = DockEdge::right;
    struct Case {
        PixelPoint cursor;
        bool shows;
    };
    for (const Case& c : {Case{{635, 400}, true}, Case{{639, 400}, true}, Case{{634, 400}, false},
                          Case{{640, 400}, false}, Case{{1000, 400}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.cursor.x);
        place(400, 300, 64, 232);
        view.monitor = -1;
        platform.cursor = {100, 100};
        motion.TimerTick();
        ASSERT_EQ(view.leftPixels(), 634);
        platform.cursor = c.cursor;
        motion.TimerTick();
        EXPECT_EQ(view.leftPixels(), c.shows ? 576 : 634);
    }
}

TEST_F(MonitorsTest, ADockedDragMeasuresTheHalvesAndEndsOfItsMonitorAndStoresDesktopPixels) {
    settings.skin_edge = DockEdge::top;
    place(900, 0, 300, 100);
    view.monitor = 1;
    motion.MouseDown(kLeftButton, 150, 50);
    platform.cursor = {1000, 250};  // above the middle of the right monitor (300)
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 850);
    EXPECT_EQ(view.topPixels(), 0);
    platform.cursor = {1000, 320};  // below it: the bottom of the shorter monitor
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.topPixels(), 500);
    platform.cursor = {1115, 320};  // its left edge in the right half of its monitor
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 965);
    platform.cursor = {1300, 320};  // past the right end
    motion.MouseMove(kLeftButton, 0, 0);
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 980);
    EXPECT_EQ(settings.skin_edge, DockEdge::bottom_right);
    EXPECT_EQ(view.topPixels(), 270);  // in the corner it follows the cursor up the edge
    motion.EndDrag();
    EXPECT_EQ(stored(kKeySkinX), "980");
    EXPECT_EQ(stored(kKeySkinY), "270");

    // A window touching no edge goes to the nearer side of its own monitor.
    place(700, 100, 100, 300);
    view.monitor = 1;
    motion.MouseDown(kLeftButton, 5, 5);
    motion.MouseMove(kLeftButton, 0, 0);
    EXPECT_EQ(view.leftPixels(), 640);
}

TEST_F(MonitorsTest, AFloatingWindowDraggedOntoTheOtherMonitorDocksThere) {
    settings.skin_dock = false;
    place(300, 300, 64, 232);
    view.monitor = 0;
    motion.MouseDown(kLeftButton, 32, 10);
    for (int x : {500, 640, 700, 900}) {
        platform.cursor = {x, 310};
        motion.MouseMove(kLeftButton, 0, 0);
    }
    motion.EndDrag();
    EXPECT_EQ(stored(kKeySkinX), "868");
    EXPECT_EQ(view.monitor, 1);

    settings.skin_dock = true;
    settings.skin_edge = DockEdge::right;
    platform.cursor = {100, 100};
    motion.TimerTick();
    EXPECT_EQ(view.leftPixels(), 1274);
}

TEST_F(MotionTest, AStartWhileItRunsBringsTheWindowOutUntilThePointerHasBeenThere) {
    place(1018, 100, 64, 232);
    motion.ShowWhenCalled();
    EXPECT_EQ(view.leftPixels(), 960);
    for (int tick = 0; tick < 3; ++tick) motion.TimerTick();  // the pointer is far away
    EXPECT_EQ(view.leftPixels(), 960);
    platform.cursor = {980, 150};  // it comes
    motion.TimerTick();
    platform.cursor = {500, 150};  // and goes
    motion.TimerTick();
    EXPECT_EQ(view.leftPixels(), 1018);

    // Passing over it between two ticks counts as well: a movement on it, or only its entry.
    for (auto pass : {+[](WindowMotion& m) { m.MouseMove(0, 10, 10); }, +[](WindowMotion& m) { m.PointerEntered(); }}) {
        motion.ShowWhenCalled();
        pass(motion);
        motion.TimerTick();
        EXPECT_EQ(view.leftPixels(), 1018);
    }

    // A click on a hotspot hides it at once; a floating or dragged window is left alone.
    motion.ShowWhenCalled();
    state.slide_in_forced = true;
    motion.SlideIn();
    EXPECT_EQ(view.leftPixels(), 1018);
    EXPECT_FALSE(state.held_out);
    settings.skin_dock = false;
    motion.ShowWhenCalled();
    EXPECT_EQ(view.leftPixels(), 1018);
}

// --- the resting watch ------------------------------------------------------------------------

// A docked 64 x 232 window hidden at the right edge of a platform that tells of pointer motion,
// with the pointer far away.
struct RestingWatch : DockedWindow {
    explicit RestingWatch(bool reportsMotion = true) {
        view.rect = {1018 * kTwips, 200 * kTwips, 64 * kTwips, 232 * kTwips};
        view.reportsMotion = reportsMotion;
        platform.cursor = {100, 100};
    }
};

TEST(RestingWatch, TheTimerStopsAfterATickThatFoundWhatTheTickBeforeFound) {
    struct Row {
        const char* between;  // what changes between the first tick and the second
        std::function<void(RestingWatch&)> change;
        bool rests;
    };
    const Row rows[] = {
        {"nothing", [](RestingWatch&) {}, true},
        {"the pointer", [](RestingWatch& w) { w.platform.cursor = {101, 100}; }, false},
        {"the window's height", [](RestingWatch& w) { w.view.rect.height += kTwips; }, false},
        {"the monitor", [](RestingWatch& w) { w.view.monitors[0].height = 800; }, false},
        // moved between the tick's sample and the motion notice being set up
        {"the pointer, late", [](RestingWatch& w) { w.platform.cursorScript = {{100, 100}, {100, 100}, {90, 90}}; },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.between);
        RestingWatch watch;
        watch.motion.TimerTick();
        EXPECT_TRUE(watch.view.timerEnabled);
        EXPECT_FALSE(watch.view.motionNotice);
        row.change(watch);
        watch.motion.TimerTick();
        EXPECT_EQ(watch.view.timerEnabled, !row.rests);
        EXPECT_EQ(bool(watch.view.motionNotice), row.rests);
    }

    // Where the platform cannot tell of motion, the timer keeps polling.
    RestingWatch polling(false);
    for (int tick = 0; tick < 5; ++tick) polling.motion.TimerTick();
    EXPECT_TRUE(polling.view.timerEnabled);
}

TEST(RestingWatch, MotionAndEveryChangeTheWatchCannotSeeStartTheTicksAgain) {
    struct Row {
        const char* event;
        std::function<void(RestingWatch&)> happen;
        bool fromRest = true;  // false: it happens while the timer runs
    };
    const Row rows[] = {
        {"the pointer moves", [](RestingWatch& w) {
             w.platform.cursor = {300, 300};
             w.view.pointerMoves();
         }},
        {"a slide", [](RestingWatch& w) { w.motion.SlideOut(); }},
        {"a drag and its end", [](RestingWatch& w) {
             w.motion.MouseDown(kLeftButton, 5, 5);
             EXPECT_FALSE(w.view.timerEnabled);  // the drag stops the ticks
             w.view.pointerMoves();  // the watch stays off while dragging
             EXPECT_FALSE(w.view.timerEnabled);
             w.motion.EndDrag();
         }, false},
        {"docking switched on again, the monitors changed", [](RestingWatch& w) { w.motion.wake(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        RestingWatch watch;
        watch.motion.TimerTick();
        if (row.fromRest) watch.motion.TimerTick();
        ASSERT_EQ(watch.view.timerEnabled, !row.fromRest);
        row.happen(watch);
        EXPECT_TRUE(watch.view.timerEnabled);
        // the next tick looks afresh: it does not rest at once
        watch.motion.TimerTick();
        EXPECT_TRUE(watch.view.timerEnabled);
    }

    // A floating window's watch stays off, whatever moves.
    RestingWatch floating;
    floating.motion.TimerTick();
    floating.motion.TimerTick();
    floating.settings.skin_dock = false;
    floating.motion.wake();
    floating.view.pointerMoves();
    EXPECT_FALSE(floating.view.timerEnabled);
}

// A program that warps the pointer (XWarpPointer) sends no motion the platform reports: a window
// that stands out polls, so that it hides when the pointer has gone.
TEST(RestingWatch, AWindowThatStandsOutKeepsTickingAndHidesWhenThePointerGoesUnreported) {
    struct Row {
        DockEdge edge;
        DesktopRect shown;  // 64 x 232 against the edge
        PixelPoint near;    // within the out tolerance, off the window
        int hiddenLeft, hiddenTop;
    };
    const Row rows[] = {
        {DockEdge::right, {960, 200, 64, 232}, {950, 300}, 1018, 200},
        {DockEdge::left, {0, 200, 64, 232}, {70, 300}, -58, 200},
        {DockEdge::top, {300, 0, 64, 232}, {330, 240}, 300, -226},
        {DockEdge::bottom, {300, 536, 64, 232}, {330, 530}, 300, 762},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.edge));
        RestingWatch watch;
        watch.settings.skin_edge = row.edge;
        watch.view.rect = {float(row.shown.left) * kTwips, float(row.shown.top) * kTwips, 64 * kTwips, 232 * kTwips};
        watch.platform.cursor = row.near;
        for (int tick = 0; tick < 4; ++tick) watch.motion.TimerTick();
        EXPECT_EQ(watch.view.leftPixels(), row.shown.left);
        EXPECT_EQ(watch.view.topPixels(), row.shown.top);
        EXPECT_TRUE(watch.view.timerEnabled);
        EXPECT_FALSE(watch.view.motionNotice);

        watch.platform.cursor = {500, 400};  // warped: no notice of motion
        watch.motion.TimerTick();
        EXPECT_EQ(watch.view.leftPixels(), row.hiddenLeft);
        EXPECT_EQ(watch.view.topPixels(), row.hiddenTop);
        // Hidden, it rests again until the pointer moves.
        watch.motion.TimerTick();
        watch.motion.TimerTick();
        EXPECT_FALSE(watch.view.timerEnabled);
        EXPECT_TRUE(watch.view.motionNotice);
    }
}

// A recorded pointer path, one sample per 100 ms: the window ends each tick where it would
// have ended had the timer never rested.
TEST(RestingWatch, DecidesAlongARecordedPathAsAWatchThatNeverRests) {
    struct Stay {
        PixelPoint at;
        int ticks;
    };
    // Into the zones of the right and the bottom edge, onto the shown window, within the out
    // tolerance of it and beyond, resting between moves.
    const std::vector<Stay> path = {
        {{100, 100}, 10}, {{600, 300}, 1},  {{900, 300}, 1},  {{1021, 300}, 8}, {{1000, 300}, 3},
        {{970, 250}, 12}, {{945, 250}, 2},  {{930, 250}, 9},  {{700, 250}, 1},  {{400, 250}, 15},
        {{1023, 150}, 3}, {{1023, 199}, 2}, {{1023, 210}, 2}, {{1023, 440}, 6}, {{1023, 460}, 4},
        {{1000, 765}, 5}, {{1000, 700}, 6}, {{1000, 600}, 3}, {{1000, 500}, 5}, {{990, 766}, 4},
        {{1020, 300}, 10}, {{10, 10}, 12},
    };
    struct Setup {
        DockEdge edge;
        SlideAxis axis;
        std::int16_t delay;
        std::int16_t animIn;
        int top;  // the shown window's, 64 x 232 at the right edge
    };
    const Setup setups[] = {
        {DockEdge::right, SlideAxis::X, 0, 1, 200},
        {DockEdge::right, SlideAxis::X, 1, 0, 200},
        {DockEdge::bottom_right, SlideAxis::Y, 0, 1, 536},
        {DockEdge::top_right, SlideAxis::none, 0, 1, 0},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(int(setup.edge));
        RestingWatch polling(false), resting(true);
        for (RestingWatch* watch : {&polling, &resting}) {
            watch->settings.skin_edge = setup.edge;
            watch->settings.skin_anim_direction = setup.axis;
            watch->settings.skin_delay = setup.delay;
            watch->settings.skin_anim_in = setup.animIn;
            watch->view.rect = {960 * kTwips, float(setup.top) * kTwips, 64 * kTwips, 232 * kTwips};
        }
        // Ticks are counted where the watch may rest: at the window's lip, or anywhere when it cannot slide.
        int sample = 0, quietSamples = 0, quietTicks = 0, shows = 0;
        bool wasShown = true;
        PixelPoint last = path.front().at;
        for (const Stay& stay : path) {
            for (int tick = 0; tick < stay.ticks; ++tick, ++sample) {
                SCOPED_TRACE(sample);
                polling.platform.cursor = resting.platform.cursor = stay.at;
                polling.motion.TimerTick();
                if (stay.at.x != last.x || stay.at.y != last.y) resting.view.pointerMoves();
                last = stay.at;
                const bool quiet = !wasShown || setup.axis == SlideAxis::none;
                quietSamples += quiet;
                if (resting.view.timerEnabled) {
                    resting.motion.TimerTick();
                    quietTicks += quiet;
                }
                ASSERT_EQ(resting.view.rect.left, polling.view.rect.left);
                ASSERT_EQ(resting.view.rect.top, polling.view.rect.top);
                const bool shown = polling.view.rect.left == 960 * kTwips && polling.view.rect.top == float(setup.top) * kTwips;
                if (shown && !wasShown) ++shows;
                wasShown = shown;
            }
        }
        EXPECT_LT(quietTicks, quietSamples / 2);  // the path has rests, and the timer took them
        if (setup.axis != SlideAxis::none) {
            EXPECT_GE(shows, 2);  // the path brings the window out and back in, twice
        }
    }
}

TEST(PositionText, WritesAFractionOnlyWhenThereIsOne) {
    EXPECT_EQ(PositionText(634), "634");
    EXPECT_EQ(PositionText(-5), "-5");
    EXPECT_EQ(PositionText(0), "0");
    EXPECT_EQ(PositionText(634.5f), "634.5");
    EXPECT_EQ(PositionText(1.0f / 3.0f), "0.3333333");
}

}  // namespace
}  // namespace quorvanta

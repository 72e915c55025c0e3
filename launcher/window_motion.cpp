// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_motion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "launcher_constants.h"
#include "launcher_window.h"
#include "numbers.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

// Both sides of a comparison are rounded to single precision first.
bool Less(double a, double b) { return static_cast<float>(a) < static_cast<float>(b); }
// Both Less and Same round to float first, so a double computed from float fields, such as Hs
// minus H, still equals a float stored from the same values; DragFormX and DragFormY use Same to
// tell whether the window stands at the far edge.
bool Same(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

}  // namespace

// The screen is the window's monitor, and positions are taken from its top-left corner.
struct WindowMotion::Geometry {
    // Twips per pixel of the window's monitor, as ScreenMetrics reports it.
    float tx, ty;        // twips per pixel
    float Ws, Hs;        // screen
    // L and T are measured from the monitor's top-left corner, not the desktop's; geometryOn
    // subtracts the monitor's offset to get them.
    float L, T, W, H;    // window
    // The monitor's offset on the desktop, which moveTo adds back before it sets the window's
    // geometry.
    float left, top;     // where the screen's top-left corner lies on the desktop

    // A cursor sample in twips from the screen's top-left corner.
    double cx(PixelPoint cursor) const { return double(cursor.x) * tx - left; }
    // Converts pixels to twips, then shifts them onto the monitor: with ty 15 and top 0, cursor
    // row 4 gives cy 60.
    double cy(PixelPoint cursor) const { return double(cursor.y) * ty - top; }
};

// A side edge maps to itself. A corner slides along the axis in the settings, and any axis other
// than X or Y gives none, so that window never slides.
SlideSide SlideSideOf(DockEdge edge, SlideAxis axis) {
    auto corner = [axis](SlideSide onX, SlideSide onY) {
        return axis == SlideAxis::X ? onX : axis == SlideAxis::Y ? onY : SlideSide::none;
    };
    switch (edge) {
        case DockEdge::top: return SlideSide::top;
        case DockEdge::top_right: return corner(SlideSide::right, SlideSide::top);
        case DockEdge::right: return SlideSide::right;
        case DockEdge::bottom_right: return corner(SlideSide::right, SlideSide::bottom);
        case DockEdge::bottom: return SlideSide::bottom;
        case DockEdge::bottom_left: return corner(SlideSide::left, SlideSide::bottom);
        case DockEdge::left: return SlideSide::left;
        case DockEdge::top_left: return corner(SlideSide::left, SlideSide::top);
        case DockEdge::none: break;
    }
    return SlideSide::none;
}

// Whole values below 1e9 in magnitude print as plain integers (120.0 gives "120"); any other value
// prints with up to seven significant digits (120.5 gives "120.5").
std::string PositionText(float pixels) {
    if (pixels == std::trunc(pixels) && std::fabs(pixels) < 1e9f) {
        return std::to_string(static_cast<long long>(pixels));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(pixels));
    return text;
}

WindowMotion::WindowMotion(PlatformServices& platform, LauncherView& view, LauncherSettings& settings,
                           LauncherWindowState& state)
    : m_platform(platform), m_view(view), m_settings(settings), m_state(state) {}

// The pending notice's callback captures this object, so the destructor cancels it while resting.
WindowMotion::~WindowMotion() {
    if (m_resting) m_view.notifyNextPointerMotion({});
}

// Returns the lip strip that stays visible when the window hides, relative to its top-left corner.
// The lip is converted with the primary monitor's twips per pixel. Example: lip 4, 15 twips per
// pixel and height 1200 on the top side give {0, 1140, width, 60}.
TwipRect WindowMotion::keptPart(const TwipRect& window) const {
    // A docked window keeps the monitor on which its lip stays when it hides.
    const TwipRect whole{0, 0, window.width, window.height};
    if (!docks()) return whole;
    const ScreenMetrics primary = m_platform.screenMetrics();
    const float lipX = float(m_settings.skin_lip) * primary.twipsPerPixelX;
    const float lipY = float(m_settings.skin_lip) * primary.twipsPerPixelY;
    switch (SlideSideOf(m_settings.skin_edge, m_settings.skin_anim_direction)) {
        case SlideSide::top: return {0, window.height - lipY, window.width, lipY};
        case SlideSide::right: return {0, 0, lipX, window.height};
        case SlideSide::bottom: return {0, 0, window.width, lipY};
        case SlideSide::left: return {window.width - lipX, 0, lipX, window.height};
        case SlideSide::none: break;
    }
    return whole;
}

ScreenMetrics WindowMotion::screen() const {
    // The monitor is chosen by the kept part, so a hidden window belongs to the monitor that shows
    // its lip.
    return m_view.screenMetrics(keptPart(m_view.windowGeometry()));
}

WindowMotion::Geometry WindowMotion::geometry() const { return geometryOn(screen()); }

WindowMotion::Geometry WindowMotion::geometryOn(const ScreenMetrics& screen) const {
    const TwipRect window = m_view.windowGeometry();
    return {screen.twipsPerPixelX, screen.twipsPerPixelY, screen.width, screen.height,
            window.left - screen.left, window.top - screen.top, window.width, window.height,
            screen.left, screen.top};
}

// left and top are relative to g's monitor. The geometry is read back after the move, so a move
// the view refused or kept in place does not wake the watch.
void WindowMotion::moveTo(const Geometry& g, float left, float top) {
    const TwipRect from = m_view.windowGeometry();
    TwipRect rect = from;
    rect.left = left + g.left;
    rect.top = top + g.top;
    m_view.setWindowGeometry(rect);
    // A window that moved is where no tick has seen it: a resting watch looks again.
    const TwipRect to = m_view.windowGeometry();
    if (to.left != from.left || to.top != from.top) wake();
}

// --- edge watch ---------------------------------------------------------------------------

void WindowMotion::TimerTick() {
    const PixelPoint cursor = m_platform.cursorPos();
    const TickView seen{cursor, m_view.windowGeometry(), screen()};
    // The tick is unchanged only when the cursor, window and monitor all match the previous tick;
    // m_lastTick starts empty, so the first tick after a wake never counts.
    const bool unchanged = m_lastTick && *m_lastTick == seen;
    m_lastTick = seen;
    const SlideSide side = SlideSideOf(m_settings.skin_edge, m_settings.skin_anim_direction);
    if (side != SlideSide::none) CheckSide(side, cursor, geometryOn(seen.screen));
    // A move of the window forgot the tick (wake): the next one must look again. A window that
    // stands out keeps ticking: a pointer warped away by a program tells of no motion, and the
    // window must still hide.
    if (unchanged && m_lastTick && !standsOut(side, geometryOn(seen.screen))) rest(cursor);
}

// Docking also needs the view to have placed the window where it was asked; without that, the
// watch and the docked drag rules stay off.
bool WindowMotion::docks() const { return m_settings.skin_dock && m_view.placedAsAsked(); }

bool WindowMotion::watchEnabled() const { return docks() && !m_state.dragging; }

// The timer runs only while the watch is enabled and not resting on a pointer notice.
void WindowMotion::updateTimer() { m_view.setTimerEnabled(watchEnabled() && !m_resting); }

void WindowMotion::rest(PixelPoint cursor) {
    // A false return means the view cannot notify, so the timer keeps polling.
    if (!m_view.notifyNextPointerMotion([this] { PointerMoved(); })) return;  // the platform polls
    // The pointer may have moved between the tick's sample and the notice being set up.
    const PixelPoint now = m_platform.cursorPos();
    // If the cursor moved since the sample, the notice is cancelled and ticking goes on, so a
    // motion that came before the notice is not missed.
    if (now != cursor) {
        m_view.notifyNextPointerMotion({});
        return;
    }
    m_resting = true;
    updateTimer();
}

void WindowMotion::PointerEntered() {
    // The pointer reaching the window ends the hold that ShowWhenCalled set, so the window hides
    // as usual after it leaves.
    m_state.held_out = false;
    PointerMoved();
}

void WindowMotion::PointerMoved() {
    if (!m_resting) return;  // the timer runs already, and samples the pointer itself
    m_resting = false;
    updateTimer();
}

// Forgetting the last tick means two identical ticks are needed before the watch can rest again.
void WindowMotion::wake() {
    m_lastTick.reset();
    if (m_resting) {
        m_resting = false;
        m_view.notifyNextPointerMotion({});
    }
    updateTimer();
}

// Each side tests a band as deep as the lip, widened by the in tolerance and spanning the window's
// length. Example: top side, lip 4, ty 15, tolerance 0: cy must lie in (-15, 60), so cursor rows 0
// to 3 qualify, and the window's L to L+W span gives cx its range.
bool WindowMotion::inApproachZone(SlideSide side, PixelPoint cursor, const Geometry& g) const {
    const double cx = g.cx(cursor), cy = g.cy(cursor);
    const double tin = m_settings.skin_tolerence_in, lip = m_settings.skin_lip;
    // The band ends at the screen's edge: beyond an edge shared with another monitor the cursor
    // is on that monitor, not at this window's lip.
    switch (side) {
        case SlideSide::top:
            return Less(cy - tin, lip * g.ty) && Less(-g.ty, cy + tin) && Less(g.L, cx + tin) &&
                   Less(cx - tin, double(g.L) + g.W);
        // The window's span on this axis starts one pixel early (T minus ty), matching the -ty
        // lower bound of the top band.
        case SlideSide::right:
            return Less(double(g.Ws) - lip * g.tx, cx + tin) && Less(cx - tin, g.Ws) &&
                   Less(double(g.T) - g.ty, cy + tin) && Less(cy - tin, double(g.T) + g.H);
        case SlideSide::bottom:
            return Less(double(g.Hs) - lip * g.ty, cy + tin) && Less(cy - tin, g.Hs) && Less(g.L, cx + tin) &&
                   Less(cx - tin, double(g.L) + g.W);
        case SlideSide::left:
            return Less(cx - tin, lip * g.tx) && Less(-g.tx, cx + tin) &&
                   Less(double(g.T) - g.ty, cy + tin) && Less(cy - tin, double(g.T) + g.H);
        case SlideSide::none: break;
    }
    return false;
}

// Outside the zone it calls SlideIn, which decides for itself whether to hide. Inside the zone it
// blocks, sampling the cursor once a pass. It slides out when the pointer leaves or the pass count
// reaches the limit. With delay 0 the limit is 0, so pass 1 slides out at once without sleeping.
void WindowMotion::CheckSide(SlideSide side, PixelPoint cursor, const Geometry& g) {
    std::int32_t pass = 1;
    if (!inApproachZone(side, cursor, g)) {
        SlideIn();
        return;
    }
    // Counted in cursor samples; 32 bits so that long delays work as the dialog labels them.
    const std::int32_t limit = std::int32_t{m_settings.skin_delay} * kWaitPassesPerUnit;
    const std::int64_t start = m_platform.nowMicroseconds();
    for (;;) {
        // The window stands still while the pointer is waited on: its geometry holds.
        if (!inApproachZone(side, cursor, g) || pass >= limit) {
            SlideOut();
            return;
        }
        // Deadlines count from start, not from the last wake, so time spent in each pass does not
        // add up over a long wait.
        m_platform.sleepUntilMicroseconds(start + std::int64_t{pass} * kWaitPassMicros);
        ++pass;
        cursor = m_platform.cursorPos();
    }
}

// --- slides -----------------------------------------------------------------------------------

WindowMotion::Place WindowMotion::hiddenPlace(SlideSide side, const Geometry& g) const {
    const double lip = m_settings.skin_lip;
    const float lipX = float(lip * g.tx), lipY = float(lip * g.ty);
    switch (side) {
        case SlideSide::top: return {g.L, lipY + g.H - 2 * g.H};
        case SlideSide::right: return {g.Ws - lipX, g.T};
        case SlideSide::bottom: return {g.L, g.Hs - lipY};
        case SlideSide::left: return {lipX + g.W - 2 * g.W, g.T};
        case SlideSide::none: break;
    }
    return {g.L, g.T};
}

// Places the window flush against its edge, wholly on the monitor.
WindowMotion::Place WindowMotion::shownPlace(SlideSide side, const Geometry& g) const {
    switch (side) {
        case SlideSide::top: return {g.L, 0};
        case SlideSide::right: return {g.Ws - g.W, g.T};
        case SlideSide::bottom: return {g.L, g.Hs - g.H};
        case SlideSide::left: return {0, g.T};
        case SlideSide::none: break;
    }
    return {g.L, g.T};
}

// Compares exactly with the hidden place, so any window not precisely hidden counts as standing
// out and keeps the timer ticking.
bool WindowMotion::standsOut(SlideSide side, const Geometry& g) const {
    if (side == SlideSide::none) return false;
    const Place hidden = hiddenPlace(side, g);
    return hidden.left != g.L || hidden.top != g.T;
}

void WindowMotion::SlideIn() {
    // Unless the slide is forced, the window hides only when the cursor is farther than the out
    // tolerance beyond every side of the window. A pointer inside that margin ends any hold, and a
    // window held out by ShowWhenCalled stays out.
    if (!m_state.slide_in_forced) {
        const PixelPoint cursor = m_platform.cursorPos();
        const Geometry g = geometry();
        const double cx = g.cx(cursor), cy = g.cy(cursor);
        const double tout = m_settings.skin_tolerence_out;
        const bool away = Less(cx + tout, g.L) || Less(double(g.L) + g.W, cx - tout) || Less(cy + tout, g.T) ||
                          Less(double(g.T) + g.H, cy - tout);
        if (!away) {
            m_state.held_out = false;  // the pointer came: from now on it hides as usual
            return;
        }
        if (m_state.held_out) return;
    }
    m_state.slide_in_forced = false;
    m_state.held_out = false;

    const SlideSide side = SlideSideOf(m_settings.skin_edge, m_settings.skin_anim_direction);
    if (side == SlideSide::none) return;
    // The last step may carry the window past its edge, even onto the next monitor: the slide
    // stays on the monitor it started on.
    const ScreenMetrics onScreen = screen();
    const double lip = m_settings.skin_lip, step = m_settings.skin_anim_speed;
    // A step of 0 or less would never arrive: such a slide jumps.
    if (m_settings.skin_anim_in == 1 && step > 0) {
        for (;;) {
            const Geometry g = geometryOn(onScreen);
            bool more = false;
            switch (side) {
                // Example, top side: T 0, H 1200, lip 60 twips, step 150. T falls by 150 each pass
                // to -1200, which passes -1140, so the loop stops there.
                case SlideSide::top: more = Less(lip * g.ty - g.H, g.T); break;
                case SlideSide::right: more = Less(g.L, double(g.Ws) - lip * g.tx); break;
                case SlideSide::bottom: more = Less(g.T, double(g.Hs) - lip * g.ty); break;
                case SlideSide::left: more = Less(lip * g.tx - g.W, g.L); break;
                case SlideSide::none: break;
            }
            if (!more) break;
            switch (side) {
                case SlideSide::top: moveTo(g, g.L, float(g.T - step * g.ty)); break;
                case SlideSide::right: moveTo(g, float(g.L + step * g.tx), g.T); break;
                case SlideSide::bottom: moveTo(g, g.L, float(g.T + step * g.ty)); break;
                case SlideSide::left: moveTo(g, float(g.L - step * g.tx), g.T); break;
                case SlideSide::none: break;
            }
            m_platform.showFrame();
        }
    }
    // The last step can overshoot, as the example shows, so the window is then set exactly at the
    // hidden place.
    const Geometry g = geometryOn(onScreen);
    const Place hidden = hiddenPlace(side, g);
    moveTo(g, hidden.left, hidden.top);
}

void WindowMotion::SlideOut() {
    const SlideSide side = SlideSideOf(m_settings.skin_edge, m_settings.skin_anim_direction);
    if (side == SlideSide::none) return;
    const ScreenMetrics onScreen = screen();
    const Geometry start = geometryOn(onScreen);
    const Place shown = shownPlace(side, start);
    // Another topmost window may cover the lip, the pointer on it: a topmost window comes out
    // over it, as the pointer cannot reach the window to bring it up.
    if (m_settings.skin_always_visible && (shown.left != start.L || shown.top != start.T)) m_view.SetOnTop();
    const double step = m_settings.skin_anim_speed;
    if (m_settings.skin_anim_out == 1 && step > 0) {
        for (;;) {
            // This mirrors SlideIn's loop: it steps toward the shown place, shows each frame, and
            // then snaps to the exact place.
            const Geometry g = geometryOn(onScreen);
            bool more = false;
            switch (side) {
                case SlideSide::top: more = Less(g.T, 0); break;
                case SlideSide::right: more = Less(double(g.Ws) - g.W, g.L); break;
                case SlideSide::bottom: more = Less(double(g.Hs) - g.H, g.T); break;
                case SlideSide::left: more = Less(g.L, 0); break;
                case SlideSide::none: break;
            }
            if (!more) break;
            switch (side) {
                case SlideSide::top: moveTo(g, g.L, float(g.T + step * g.ty)); break;
                case SlideSide::right: moveTo(g, float(g.L - step * g.tx), g.T); break;
                case SlideSide::bottom: moveTo(g, g.L, float(g.T - step * g.ty)); break;
                case SlideSide::left: moveTo(g, float(g.L + step * g.tx), g.T); break;
                case SlideSide::none: break;
            }
            m_platform.showFrame();
        }
    }
    const Geometry g = geometryOn(onScreen);
    const Place out = shownPlace(side, g);
    moveTo(g, out.left, out.top);
}

// Clamps this window onto the other window's monitor, keeping its offset there where it fits. The
// outer max puts a window larger than the monitor at 0.
void WindowMotion::MoveOntoScreenOf(const WindowMotion& other) {
    const Geometry g = geometryOn(other.screen());
    moveTo(g, std::max(0.0f, std::min(g.L, g.Ws - g.W)), std::max(0.0f, std::min(g.T, g.Hs - g.H)));
}

// After sliding out, held_out keeps the window out until the pointer has come to it.
void WindowMotion::ShowWhenCalled() {
    if (!docks() || m_state.dragging) return;
    if (SlideSideOf(m_settings.skin_edge, m_settings.skin_anim_direction) == SlideSide::none) return;
    SlideOut();
    m_state.held_out = true;
}

// --- dragging -------------------------------------------------------------------------------

void WindowMotion::MouseDown(int button, float x, float y) {
    if (button != kLeftButton) return;
    m_view.showMovePointer();
    m_state.dragging = true;
    // The grab offset is kept in whole pixels and is 0 when rounding yields no value.
    m_state.drag_offset_x = RoundToWhole(x).value_or(0);
    m_state.drag_offset_y = RoundToWhole(y).value_or(0);
    wake();  // the watch stops for the drag
}

void WindowMotion::MouseMove(int buttons, float, float) {
    // Topmost follows the setting again on every move.
    if (m_settings.skin_always_visible) {
        m_view.SetOnTop();
    } else {
        m_view.SetNotOnTop();
    }
    if (buttons == 0) m_view.showArrowPointer();
    m_state.held_out = false;  // the pointer has come to the window
    if (!m_state.dragging) return;
    // An undocked window follows the cursor freely.
    if (!docks()) {
        DragForm();
        return;
    }

    const Geometry g = geometry();
    const float right = g.Ws - g.W, bottom = g.Hs - g.H;
    // Exact float comparisons: the edge comes from where the window stands precisely, as the drag
    // steps and CrashRecovery leave it. A window touching no edge matches no row, changes no edge
    // and takes no step.
    const bool atTop = g.T == 0, atBottom = g.T == bottom, atLeft = g.L == 0, atRight = g.L == right;
    const bool alongX = 0 < g.L && g.L < right, alongY = 0 < g.T && g.T < bottom;
    struct Row {
        bool holds;
        DockEdge edge;
        bool stepX, stepY;
    };
    // Side rows step only along their edge; corner rows step both axes, so the window can leave
    // the corner either way.
    const Row rows[] = {
        {atTop && alongX, DockEdge::top, true, false},
        {atTop && atRight, DockEdge::top_right, true, true},
        {alongY && atRight, DockEdge::right, false, true},
        {atBottom && atRight, DockEdge::bottom_right, true, true},
        {atBottom && alongX, DockEdge::bottom, true, false},
        {atBottom && atLeft, DockEdge::bottom_left, true, true},
        {alongY && atLeft, DockEdge::left, false, true},
        {atTop && atLeft, DockEdge::top_left, true, true},
    };
    for (const Row& row : rows) {
        if (!row.holds) continue;
        m_settings.skin_edge = row.edge;
        if (row.stepX) DragFormX();
        if (row.stepY) DragFormY();
        // Only the first row that holds is used.
        break;
    }
    CrashRecovery();
}

void WindowMotion::EndDrag() {
    m_state.dragging = false;
    wake();  // the watch runs again when the window is dockable
    m_platform.storage().writeProfileKeys(SettingsFilePath(m_platform), [this](ProfileText& file) {
        file.write(m_settings.SkinDock, kKeySkinX, m_state.mainfrmLeft);
        file.write(m_settings.SkinDock, kKeySkinY, m_state.mainfrmTop);
        // An edge of none is not written, so the key keeps its stored value.
        if (m_settings.skin_edge != DockEdge::none) {
            file.write(m_settings.SkinDock, kKeyEdge, std::to_string(static_cast<int>(m_settings.skin_edge)));
        }
    });
}

void WindowMotion::DragForm() {
    const PixelPoint cursor = m_platform.cursorPos();
    const Geometry g = geometry();
    // Puts the window's top-left corner at the cursor minus the grab offset.
    moveTo(g, float(g.cx(cursor) - double(m_state.drag_offset_x) * g.tx),
           float(g.cy(cursor) - double(m_state.drag_offset_y) * g.ty));
    recordPosition();
}

// While the new left lies in [0, Ws-W] the window follows the cursor. A cursor crossing the middle
// of the monitor moves it from top to bottom or back. Outside that range it snaps to the nearer
// end: Ws 19200 and W 1500 give the range 0 to 17700, and with L above 9600 it goes to 17700.
void WindowMotion::DragFormX() {
    const PixelPoint cursor = m_platform.cursorPos();
    const Geometry g = geometry();
    const double cy = g.cy(cursor);
    const float newLeft = float(g.cx(cursor) - double(m_state.drag_offset_x) * g.tx);
    float left = g.L, top = g.T;
    if (!Less(newLeft, 0) && !Less(double(g.Ws) - g.W, newLeft)) {
        left = newLeft;
        if (g.T == 0 && Less(g.Hs / 2.0, cy)) {
            top = g.Hs - g.H;
        } else if (Same(g.T, double(g.Hs) - g.H) && Less(cy, g.Hs / 2.0)) {
            top = 0;
        }
    } else if (Less(g.Ws / 2.0, g.L)) {
        left = g.Ws - g.W;
    } else if (Less(g.L, g.Ws / 2.0)) {
        left = 0;
    }
    moveTo(g, left, top);
    recordPosition();
}

// DragFormX turned on its side: the window moves along Y, and the cursor's side of the middle
// decides left or right.
void WindowMotion::DragFormY() {
    const PixelPoint cursor = m_platform.cursorPos();
    const Geometry g = geometry();
    const double cx = g.cx(cursor);
    const float newTop = float(g.cy(cursor) - double(m_state.drag_offset_y) * g.ty);
    float left = g.L, top = g.T;
    if (!Less(newTop, 0) && !Less(double(g.Hs) - g.H, newTop)) {
        top = newTop;
        if (g.L == 0 && Less(g.Ws / 2.0, cx)) {
            left = g.Ws - g.W;
        } else if (Same(g.L, double(g.Ws) - g.W) && Less(cx, g.Ws / 2.0)) {
            left = 0;
        }
    } else if (Less(g.Hs / 2.0, g.T)) {
        top = g.Hs - g.H;
    } else if (Less(g.T, g.Hs / 2.0)) {
        top = 0;
    }
    moveTo(g, left, top);
    recordPosition();
}

// A window strictly inside the monitor in both axes is pulled to the nearer side edge. Example: T
// 3000 with halfH 6000 is upper, and L 2000 below halfW moves it to left 0. A window exactly at
// the middle is left where it is.
void WindowMotion::CrashRecovery() {
    const Geometry g = geometry();
    const double halfW = g.Ws / 2.0, halfH = g.Hs / 2.0, right = double(g.Ws) - g.W, bottom = double(g.Hs) - g.H;
    const bool upper = Less(0, g.T) && Less(g.T, halfH);
    const bool lower = Less(halfH, g.T) && Less(g.T, bottom);
    const bool leftHalf = Less(0, g.L) && Less(g.L, halfW);
    const bool rightHalf = Less(halfW, g.L) && Less(g.L, right);
    if (!(upper || lower)) return;
    if (leftHalf) {
        moveTo(g, 0, g.T);
    } else if (rightHalf) {
        moveTo(g, g.Ws - g.W, g.T);
    }
}

void WindowMotion::recordPosition() {
    // Asking where the window stands lets a window dragged onto another monitor take that one.
    const Geometry g = geometry();
    // Stored positions are the desktop's, whatever monitor the window stands on.
    const TwipRect window = m_view.windowGeometry();
    // The desktop position in twips is divided back to pixels: 1500 twips at 15 twips per pixel is
    // stored as "100".
    m_state.mainfrmLeft = PositionText(window.left / g.tx);
    m_state.mainfrmTop = PositionText(window.top / g.ty);
}

}  // namespace quorvanta

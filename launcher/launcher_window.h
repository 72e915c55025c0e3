// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "launcher_settings.h"
#include "platform.h"
#include "skin_description.h"
#include "window_motion.h"

namespace quorvanta {

// The run-time flags of one launcher window.
struct LauncherWindowState {
    bool dragging = false;
    std::int16_t drag_offset_x = 0;
    std::int16_t drag_offset_y = 0;
    bool slide_in_forced = false;
    bool held_out = false;  // shown because the program was started again, until the pointer comes
    std::string mainfrmLeft = "0";
    std::string mainfrmTop = "0";
};

// A hotspot's clickable area in window pixels.
struct HotspotArea {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::string tip;  // empty: no tool tip
};

// The launcher window as its logic sees it: a platform window with 64 hotspot areas.
class LauncherView : public PlatformWindow {
public:
    // Places hotspot index (1 to 64) and shows it.
    virtual void showHotspot(int index, const HotspotArea& area) = 0;
    // Gives hotspot index the pointer that hotspot 1 carries.
    virtual void takeHotspotPointer(int index) = 0;
    // The pointer over the window's face: the four-way move pointer while dragging, else the arrow.
    virtual void showMovePointer() = 0;
    virtual void showArrowPointer() = 0;
    // A short note beside the window that does not take the focus and closes by itself after
    // the given time; a newer note replaces it. A word too wide for the note is shortened with an
    // ellipsis.
    virtual void showNotice(const std::string& text, int milliseconds) = 0;
    // False where the display puts the window where it chooses, not where it is asked: a docked
    // window cannot hide at an edge there, and floats.
    virtual bool placedAsAsked() const { return true; }
    // The user called the window out: it has the keyboard, so that its menu opens from there,
    // until the user goes on to another window.
    virtual void takeKeyboard() {}
};

// The hidden holder of the popup menu. It outlives the launcher window, so its captions and the
// texts kept for the preferences dialog survive a rebuilt window.
struct LauncherMenu {
    std::string mnunotepad;
    std::string mnuskineditor;
    PreferenceTexts texts;
    LauncherMenu();
};

// What a hotspot launches, held as the launcher holds it.
struct LaunchSlot {
    std::string hotspot_path;
    std::string hotspot_type;  // exactly 3 characters
    bool hotspot_quit = false;
};

// A skin read and checked, ready to be shown; problem is empty then. Otherwise problem says why the
// skin cannot be shown, and follows "Quorvanta can't show the skin <file>: ".
struct SkinLoad {
    std::string problem;
    SkinDescription description;  // the frame rule applied
    std::string bitmapPath;
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const Region> region;
};

// Reads the skin description at skinFilePath and everything it names, and checks that a window can
// show it: a size that is positive and at most four times the largest monitor's, a readable picture
// and its shape.
SkinLoad LoadSkin(PlatformServices& platform, const std::string& skinFilePath);
// What is said of a skin that cannot be shown: its file and the reason, a sentence from LoadSkin.
std::string SkinProblemText(const PlatformServices& platform, const std::string& skinFile, const std::string& reason);

// Where the result of a hotspot's launch goes. It may come after the window that launched was
// rebuilt, so the program hands it to the window of that moment.
using LaunchReport = std::function<void(const LaunchSlot& slot, const LaunchResult& result)>;

// The logic of the skin window mainfrm: its load step, and the settings, state and skin values
// it owns for as long as it lives.
class LauncherWindow {
public:
    // popupMenu opens the popup menu at the cursor (a right-button release on the window);
    // report receives the results of launches (by default this window's LaunchFinished).
    LauncherWindow(PlatformServices& platform, LauncherView& view, LauncherMenu& menu,
                   std::function<void()> popupMenu = {}, LaunchReport report = {});

    // Runs the load step: settings file, this instance's settings and chain step, skin, size,
    // picture, shape, topmost state, pointers. At start-up a failure says why and ends the
    // program; it returns false then.
    bool load();
    // The load step of a rebuilt window: a failure ends nothing and is described instead.
    std::optional<std::string> reload();
    // "Reload skin": takes over the settings and place of the window it replaces and reads only
    // the skin again; a failure ends nothing and is described instead.
    std::optional<std::string> reloadSkin(const LauncherWindow& previous);

    // Popup menu commands on this window.
    void setDocking(bool dockable);
    void toggleAlwaysOnTop();

    // Events of the window's face and of its hotspots (buttons as in window_motion.h).
    void TimerTick() { m_motion.TimerTick(); }
    // The user started the program again while this instance runs.
    void WhenCalled() {
        m_motion.ShowWhenCalled();
        m_view.takeKeyboard();
    }
    // The monitor the window stands on.
    ScreenMetrics monitor() const { return m_motion.screen(); }
    // The pointer crossed the window's border: a resting edge watch looks again.
    void PointerMoved() { m_motion.PointerMoved(); }
    void PointerEntered() { m_motion.PointerEntered(); }
    // The monitors changed: the edge watch looks again.
    void ScreensChanged() { m_motion.wake(); }
    void MouseDown(int button, float x, float y) { m_motion.MouseDown(button, x, y); }
    void MouseMove(int buttons, float x, float y) { m_motion.MouseMove(buttons, x, y); }
    void MouseUp(int button);
    // A button released on hotspot index (1 to 64): the left button launches its target.
    void HotspotMouseUp(int index, int button);
    // A launch that failed is noted beside the window, which stays; one that started ends the
    // program when its hotspot's quit flag is set.
    void LaunchFinished(const LaunchSlot& slot, const LaunchResult& result);
    // Notes beside the window a launch that did not start: what was to be done, and why not.
    // notice is a template such as kNoticeOpen, for the target.
    void noteFailedLaunch(const char* notice, const std::string& target, const LaunchResult& result);

    const LauncherSettings& settings() const { return m_settings; }
    const LauncherWindowState& state() const { return m_state; }
    // The skin description the window shows, where it was found.
    const std::string& skinFilePath() const { return m_skinFilePath; }
    // Slot 0 is never used; slots 1 to 64 match the hotspots.
    const std::array<LaunchSlot, 65>& launchTable() const { return m_launchTable; }

private:
    bool runLoadStep();
    // The load step from the skin on: skin, size, picture, shape, topmost state, pointers.
    bool showSkin();
    bool ReadSkin();
    void showPicture();
    // Says why the skin cannot be shown, resets the start chain and ends the program; when
    // rebuilding, only keeps the reason.
    bool failSkin(const std::string& reason);
    // Notes, once, that a docked window floats where the display places windows itself.
    void noteDockingUnavailable();

    PlatformServices& m_platform;
    LauncherView& m_view;
    LauncherMenu& m_menu;
    std::function<void()> m_popupMenu;
    LaunchReport m_launchReport;
    bool m_rebuilding = false;
    bool m_dockingNoted = false;
    std::string m_failure;  // why a rebuild failed
    LauncherSettings m_settings;
    LauncherWindowState m_state;
    WindowMotion m_motion{m_platform, m_view, m_settings, m_state};

    std::string m_skinFilePath;
    std::string m_launcherBuild;
    std::int16_t m_width = 0;  // pixels, after the frame rule
    std::int16_t m_height = 0;
    std::array<LaunchSlot, 65> m_launchTable{};
    int m_hotspotCount = 0;  // hotspots 1 to this are shown
    std::shared_ptr<const Picture> m_picture;
    std::shared_ptr<const Region> m_region;
};

}  // namespace quorvanta

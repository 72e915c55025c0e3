// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher_window.h"

#include "actions.h"
#include "files.h"
#include "launcher_constants.h"
#include "skin_description.h"
#include "storage_constants.h"
#include "text.h"
#include "window_motion.h"

namespace quorvanta {

// Each check returns at its first problem, so a caller only tests problem.empty(). The checks run
// in order: description, size, picture, then shape. The fields before the failing check stay
// filled; for example, a shape failure still leaves picture set.
SkinLoad LoadSkin(PlatformServices& platform, const std::string& skinFilePath) {
    SkinLoad load;
    LauncherSkinRead read = ReadSkinForLauncher(platform, skinFilePath);
    // Each read error becomes its own translated sentence, and the load stops there. Only none
    // goes on to use the skin that was read.
    switch (read.error) {
        case SkinReadError::none: break;
        case SkinReadError::missingFile: load.problem = platform.translate(kSkinMissing); return load;
        case SkinReadError::tooLarge: load.problem = platform.translate(kSkinTooLarge); return load;
        case SkinReadError::badBuild: load.problem = platform.translate(kSkinBadBuild); return load;
        case SkinReadError::badWidth: load.problem = platform.translate(kSkinBadWidth); return load;
        case SkinReadError::badHeight: load.problem = platform.translate(kSkinBadHeight); return load;
    }
    load.description = std::move(read.skin);
    // A window of no size is never mapped, and a huge one takes gigabytes: neither can be used.
    const int width = load.description.bmp_width, height = load.description.bmp_height;
    const PixelSize largest = platform.largestMonitorSize();
    // A largest monitor size of 0 or less skips the upper bound on that axis. The size must then
    // only be positive, so a width of 50000 passes when largest.width is 0.
    const bool tooWide = largest.width > 0 && width > kLargestWindowPerMonitor * largest.width;
    const bool tooHigh = largest.height > 0 && height > kLargestWindowPerMonitor * largest.height;
    if (width <= 0 || height <= 0 || tooWide || tooHigh) {
        load.problem = FillPlaceholders(platform.translate(kSkinBadSize),
                                        {{"%WIDTH%", std::to_string(width)}, {"%HEIGHT%", std::to_string(height)}});
        return load;
    }
    // The picture's name in the description is taken relative to the folder of the skin file.
    load.bitmapPath = FolderOf(skinFilePath) + "/" + load.description.bmp_path;
    load.picture = platform.loadPicture(load.bitmapPath);
    if (!load.picture) {
        // After a failed load, storage is asked whether the file exists. That separates a picture
        // that is there but unreadable from one that is absent.
        load.problem = FillPlaceholder(
            platform.translate(platform.storage().fileExists(load.bitmapPath) ? kSkinPictureUnreadable
                                                                               : kSkinPictureMissing),
            "%FILE%", load.bitmapPath);
        return load;
    }
    // The shape is built from the picture file with kKeyColour at the checked width and height. A
    // null region is reported with the shape-too-complex text.
    load.region = platform.MakeRgn(load.bitmapPath, kKeyColour, {width, height});
    if (!load.region) load.problem = FillPlaceholder(platform.translate(kSkinShapeTooComplex), "%FILE%", load.bitmapPath);
    return load;
}

std::string SkinProblemText(const PlatformServices& platform, const std::string& skinFile, const std::string& reason) {
    return FillPlaceholders(platform.translate(kSkinProblem), {{"%FILE%", skinFile}, {"%REASON%", reason}});
}

// The captions hold their defaults until ReadSkin puts the skin's name into them.
LauncherMenu::LauncherMenu() : mnunotepad(kMenuNotepadDefault), mnuskineditor(kMenuSkinEditorDefault) {}

LauncherWindow::LauncherWindow(PlatformServices& platform, LauncherView& view, LauncherMenu& menu,
                               std::function<void()> popupMenu, LaunchReport report)
    : m_platform(platform), m_view(view), m_menu(menu), m_popupMenu(std::move(popupMenu)),
      m_launchReport(std::move(report)) {
    // With no report given, results go to this window's LaunchFinished. The lambda captures this,
    // so it calls back into this window object.
    if (!m_launchReport) {
        m_launchReport = [this](const LaunchSlot& slot, const LaunchResult& result) { LaunchFinished(slot, result); };
    }
}

// With m_rebuilding false, a settings or skin failure ends the program instead of being described.
bool LauncherWindow::load() {
    m_rebuilding = false;
    return runLoadStep();
}

std::optional<std::string> LauncherWindow::reload() {
    // With m_rebuilding true, a failure leaves its text in m_failure, which is returned.
    m_rebuilding = true;
    if (runLoadStep()) return std::nullopt;
    return m_failure;
}

bool LauncherWindow::runLoadStep() {
    // A missing settings file is created first; if it cannot be made, the step fails.
    if (!m_platform.storage().fileExists(SettingsFilePath(m_platform)) && !MakeINI(m_platform)) return false;
    std::string failedKey;
    // The failure mode follows m_rebuilding. The key that could not be used comes back through
    // failedKey to fill %KEY%.
    if (!LoadINI(m_platform, m_view, m_settings, m_menu.texts,
                 m_rebuilding ? SettingsFailure::report : SettingsFailure::endProgram, &failedKey)) {
        m_failure = FillPlaceholder(m_platform.translate(kMsgSettingUnusable), "%KEY%", failedKey);
        return false;
    }
    // A release without a drag stores the recorded position; it starts where the window was placed.
    m_state.mainfrmLeft = std::to_string(m_settings.skin_x);
    m_state.mainfrmTop = std::to_string(m_settings.skin_y);
    return showSkin();
}

// Only the skin is read again. Settings and the recorded position are copied from previous instead
// of being read from the settings file.
std::optional<std::string> LauncherWindow::reloadSkin(const LauncherWindow& previous) {
    m_rebuilding = true;
    m_settings = previous.m_settings;
    m_state.mainfrmLeft = previous.m_state.mainfrmLeft;
    m_state.mainfrmTop = previous.m_state.mainfrmTop;
    const TwipRect place = previous.m_view.windowGeometry();
    // Only the left and top come from the old window; the size is set by showSkin from the new
    // skin.
    TwipRect rect = m_view.windowGeometry();
    rect.left = place.left;
    rect.top = place.top;
    m_view.setWindowGeometry(rect);
    if (!showSkin()) return m_failure;
    // A docked window may stand hidden at an edge shared with another monitor, its middle on
    // that one: it comes up whole on its own, where the edge watch takes it on.
    if (m_motion.docks()) m_motion.MoveOntoScreenOf(previous.m_motion);
    return std::nullopt;
}

bool LauncherWindow::showSkin() {
    // ReadSkin must come first: the size, picture, region and hotspot count used below are set by
    // it.
    if (!ReadSkin()) return false;

    const ScreenMetrics screen = m_platform.screenMetrics();
    TwipRect rect = m_view.windowGeometry();
    // Pixels become twips per axis; for example, 200 pixels at 15 twips per pixel gives 3000
    // twips.
    rect.width = static_cast<float>(m_width) * screen.twipsPerPixelX;
    rect.height = static_cast<float>(m_height) * screen.twipsPerPixelY;
    m_view.setWindowGeometry(rect);

    showPicture();

    // A new skin starts with no drag under way and no forced slide-in.
    m_state.dragging = false;
    m_state.slide_in_forced = false;
    if (m_settings.skin_always_visible) {
        m_view.SetOnTop();
    } else {
        m_view.SetNotOnTop();
    }
    // Starts at 2 because hotspot 1 carries the pointer that the others take. Only the hotspots
    // this skin shows are changed.
    for (int index = 2; index <= m_hotspotCount; ++index) m_view.takeHotspotPointer(index);
    m_motion.wake();  // the settings may have changed: the watch looks again
    noteDockingUnavailable();
    return true;
}

void LauncherWindow::noteDockingUnavailable() {
    // m_dockingNoted is never cleared, so each window object shows the note at most once. While
    // the window is not docked or is placed as asked, the flag stays unset, so the note can still
    // come later.
    if (!m_settings.skin_dock || m_view.placedAsAsked() || m_dockingNoted) return;
    m_dockingNoted = true;
    m_view.showNotice(m_platform.translate(kNoticeDockingUnavailable), kNoticeMilliseconds);
}

bool LauncherWindow::ReadSkin() {
    const std::string& name = m_settings.skin_path;
    // The path is set before loading because failSkin names m_skinFilePath in its message.
    m_skinFilePath = SkinFilePath(m_platform, name);
    m_view.setCaption(std::string(kDesignCaption) + " (" + name + ")");
    // The menu captions take the skin's name even when the skin then fails to load.
    m_menu.mnunotepad = FillPlaceholder(m_platform.translate(kMenuNotepad), "%NAME%", MenuLiteral(name));
    m_menu.mnuskineditor = FillPlaceholder(m_platform.translate(kMenuSkinEditor), "%NAME%", MenuLiteral(name));

    SkinLoad load = LoadSkin(m_platform, m_skinFilePath);
    if (!load.problem.empty()) return failSkin(load.problem);
    const SkinDescription& skin = load.description;
    m_launcherBuild = skin.launcher_build;
    m_width = skin.bmp_width;
    m_height = skin.bmp_height;
    m_picture = std::move(load.picture);
    m_region = std::move(load.region);

    // Hotspots are numbered from 1 so that they match m_launchTable, whose slot 0 stays unused.
    int index = 1;
    for (const HotspotEntry& entry : skin.hotspots) {
        m_view.showHotspot(index, {entry.hotspot_left, entry.hotspot_top, entry.hotspot_width, entry.hotspot_height,
                                   entry.hotspot_tip});
        m_launchTable[static_cast<std::size_t>(index)] = {entry.hotspot_path, entry.hotspot_type, entry.hotspot_quit};
        ++index;
    }
    // showSkin reads this count to give the pointer to hotspots 2 and up.
    m_hotspotCount = static_cast<int>(skin.hotspots.size());
    return true;
}

void LauncherWindow::showPicture() {
    m_view.setPicture(m_picture);
    m_view.SetWindowRgn(m_region);
}

void LauncherWindow::MouseUp(int button) {
    // The right button opens the menu and leaves any drag running; every other button ends the
    // drag.
    if (button == kRightButton) {
        if (m_popupMenu) m_popupMenu();  // a drag under way goes on
        return;
    }
    m_motion.EndDrag();
}

void LauncherWindow::setDocking(bool dockable) {
    m_settings.skin_dock = dockable;
    m_motion.wake();  // the watch runs exactly while the window is dockable
    noteDockingUnavailable();
    // The new flag is stored as "1" or "0" under the kKeySkinDock key.
    m_platform.storage().WritePrivateProfileString(m_settings.SkinDock, kKeySkinDock, dockable ? "1" : "0",
                                                   SettingsFilePath(m_platform));
}

void LauncherWindow::toggleAlwaysOnTop() {
    // The flag is flipped, applied to the window, and then saved, so the next load keeps it.
    m_settings.skin_always_visible = !m_settings.skin_always_visible;
    if (m_settings.skin_always_visible) {
        m_view.SetOnTop();
    } else {
        m_view.SetNotOnTop();
    }
    m_platform.storage().WritePrivateProfileString(m_settings.SkinDock, kKeyAlwaysVisible,
                                                   m_settings.skin_always_visible ? "1" : "0",
                                                   SettingsFilePath(m_platform));
}

void LauncherWindow::HotspotMouseUp(int index, int button) {
    // Out-of-range indices are ignored, which keeps the table lookup within its 65 slots.
    if (index < 1 || index > kHotspotCount) return;
    // The right button only opens the menu; the code goes on for the left button alone.
    if (button == kRightButton && m_popupMenu) m_popupMenu();
    if (button != kLeftButton) return;
    // A docked window is slid in and marked as forced before the target starts.
    if (m_motion.docks()) {
        m_state.slide_in_forced = true;
        m_motion.SlideIn();
    }
    // A copy: the result of a connection comes later, maybe after this window was rebuilt.
    const LaunchSlot slot = m_launchTable[static_cast<std::size_t>(index)];
    Launch(m_platform, slot.hotspot_type, slot.hotspot_path,
           [report = m_launchReport, slot](const LaunchResult& result) { report(slot, result); });
}

void LauncherWindow::LaunchFinished(const LaunchSlot& slot, const LaunchResult& result) {
    // A failed launch uses the connect text for connection types and the open text for the rest;
    // the window stays open.
    if (!result.started) {
        noteFailedLaunch(IsConnection(slot.hotspot_type) ? kNoticeConnect : kNoticeOpen, slot.hotspot_path, result);
        return;
    }
    // The quit flag acts only after a launch that started: the window closes and the program ends.
    if (slot.hotspot_quit) {
        m_view.closeWindow();
        m_platform.endProgram();
    }
}

void LauncherWindow::noteFailedLaunch(const char* notice, const std::string& target, const LaunchResult& result) {
    // The check is repeated so that a direct call with a started result shows nothing.
    if (!result.started) m_view.showNotice(LaunchFailureText(m_platform, notice, target, result), kNoticeMilliseconds);
}

// Always returns false so callers can return its result. At start-up it writes "1" to the
// current-instance key before closing, and the program ends with status 1.
bool LauncherWindow::failSkin(const std::string& reason) {
    const std::string message = SkinProblemText(m_platform, m_skinFilePath, reason);
    if (m_rebuilding) {
        m_failure = message;
        return false;
    }
    m_platform.messageBox(message);
    m_platform.storage().WritePrivateProfileString(kOptionsSection, kKeyCurrentInstance, "1",
                                                   SettingsFilePath(m_platform));
    m_view.closeWindow();
    m_platform.endProgram(1);
    return false;
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform.h"

namespace quorvanta {

// Docking positions, by the code the settings file stores.
enum class DockEdge : std::int16_t {
    none = 0,
    top = 1,
    top_right = 2,
    right = 3,
    bottom_right = 4,
    bottom = 5,
    bottom_left = 6,
    left = 7,
    top_left = 8,
};

// The axis along which a window docked in a corner slides; stored 1 ("H") or 2 ("V").
enum class SlideAxis : std::int16_t { none = 0, X = 1, Y = 2 };

// One instance's settings as the launcher holds them, owned by its window.
struct LauncherSettings {
    std::string SkinDock;        // "Skin " + the instance number
    int lblCurrentInstance = 0;  // this instance's number
    std::int16_t launcher_total_skins = 0;
    std::string skin_path;
    bool skin_dock = true;
    std::int16_t skin_x = 0;
    std::int16_t skin_y = 0;
    std::int16_t skin_lip = 0;
    std::int16_t skin_anim_in = 0;
    std::int16_t skin_anim_out = 0;
    std::int16_t skin_anim_speed = 0;
    std::int16_t skin_delay = 0;
    std::int16_t skin_tolerence_in = 0;   // twips
    std::int16_t skin_tolerence_out = 0;  // twips
    SlideAxis skin_anim_direction = SlideAxis::none;
    DockEdge skin_edge = DockEdge::none;
    bool skin_always_visible = true;
};

// The stored texts the preferences dialog shows. They live beside the popup menu, not in the
// window, so they outlive a rebuilt window.
struct PreferenceTexts {
    std::string skinpath;
    std::string formlip;
    std::string formanimin;
    std::string formanimout;
    std::string formanimspeed;
    std::string formdelay;
    std::string formtolerencein;
    std::string formtolerenceout;
    std::string formanimdirection;  // "H" or "V"
};

std::string SettingsFilePath(const PlatformServices& platform);
// The skin description of that name in the first skins folder that holds it; in the first
// folder when none does.
std::string SkinFilePath(const PlatformServices& platform, const std::string& name);
std::string InstanceSectionName(int instance);

// A stored tolerance in pixels as the launcher holds it: in twips, with the horizontal factor, in
// 16 bits; nullopt when the text is no number or the result does not fit.
std::optional<std::int16_t> ToleranceTwips(const std::string& pixels, float twipsPerPixelX);

// Creates the settings file with the defaults, or, when the sample skin is missing, says so and
// ends the program. Returns false when the program was ended.
bool MakeINI(PlatformServices& platform);

// What LoadINI does with a value it cannot read: at start-up it says so, resets the chain
// counter, closes the window and ends the program; a rebuilt window only reports the key.
enum class SettingsFailure { endProgram, report };

// Reads the shared options and this instance's section into settings and texts, applies the
// window-level settings (timer, topmost state, position) and takes this instance's step of the
// start chain. Returns false on a read failure, naming the key in failedKey when given, and
// also, naming none, when another process already runs this instance: then this one has ended.
bool LoadINI(PlatformServices& platform, PlatformWindow& window, LauncherSettings& settings, PreferenceTexts& texts,
             SettingsFailure onFailure = SettingsFailure::endProgram, std::string* failedKey = nullptr);

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"
#include "profile_store.h"

namespace quorvanta {

struct HotspotEntry {
    // Pixels; in the launcher after the frame rule, relative to the window's top-left corner.
    float hotspot_left = 0;
    float hotspot_top = 0;
    float hotspot_width = 0;
    float hotspot_height = 0;
    std::string hotspot_path;
    std::string hotspot_tip;
    std::string hotspot_type;  // the launcher holds exactly 3 characters, padded with spaces
    bool hotspot_quit = false;
};

struct SkinDescription {
    std::string launcher_build;  // as stored
    std::string bmp_path;        // as stored
    std::int16_t bmp_width = 0;  // window size in pixels, after the frame rule
    std::int16_t bmp_height = 0;
    std::vector<HotspotEntry> hotspots;
};

// What stops the launcher from using a skin description.
enum class SkinReadError { none, missingFile, tooLarge, badBuild, badWidth, badHeight };

struct LauncherSkinRead {
    SkinReadError error = SkinReadError::none;
    SkinDescription skin;
};

// The launcher's reading: the frame rule applied, at most 64 hotspots, the list ending silently
// at the first hotspot section that cannot be read.
LauncherSkinRead ReadSkinForLauncher(const PlatformServices& platform, const std::string& path);

// Whether a file of this build number carries the editor's frame.
bool HasEditorFrame(float build);

// One hotspot section as the editor reads it. Reading stops at the first value that is missing
// or not a number; the values read before it are kept, so the editor can leave them in its slot.
struct EditorHotspotRead {
    int rectValues = 0;                  // how many of left, top, width, height were read
    std::array<float, 4> rect{};         // pixels, in that order
    bool hasPath = false;
    std::string path;
    bool hasDetails = false;  // tip, quit and type were read (build above 16)
    std::string tip;
    std::string quit;
    std::string type;
    bool shown = false;  // the section was read whole: the hotspot is shown and counted
};

struct EditorSkinRead {
    bool tooLarge = false;  // larger than kSkinDescriptionLimit: nothing was read
    std::string bmp_path;
    // Sections Hotspot 1, 2, … in order; the last one is not shown when reading stopped inside it.
    std::vector<EditorHotspotRead> hotspots;
};

// The editor's reading: no frame rule, at most 40 hotspots, width and height not read.
EditorSkinRead ReadSkinForEditor(const PlatformServices& platform, const std::string& path);

// The bitmap a description names, resolved against the description's own folder.
std::string ResolveBitmapPath(const std::string& skinFilePath, const std::string& bmpPath);

struct EditorHotspotWrite {
    float left = 0;  // pixels in the editor's canvas
    float top = 0;
    float width = 0;
    float height = 0;
    std::string path;
    std::string tip;
    std::string quit;  // "" is written as "0"
    std::string type;
    bool operator==(const EditorHotspotWrite&) const = default;
};

// The whole pixels a hotspot's rectangle covers, in the editor and in the launcher alike: each
// value rounded down, as the editor writes it, so that a mark stands where its hotspot will.
struct HotspotPixels {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const HotspotPixels&) const = default;
};
HotspotPixels WholeHotspotPixels(float left, float top, float width, float height);

// Writes the editor's document: "Init Skin" with build 17, then each key for all hotspots before
// the next key, the hotspots numbered from 1 without gaps. Rectangles are written rounded down.
void WriteSkinForEditor(ProfileText& file, const std::string& bmpPath, int bmpWidth, int bmpHeight,
                        const std::vector<EditorHotspotWrite>& hotspots);

}  // namespace quorvanta

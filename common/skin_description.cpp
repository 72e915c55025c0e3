// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_description.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "numbers.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

// Sections are numbered from 1. For example, n = 3 gives the prefix followed by "3".
std::string HotspotSection(int n) { return kHotspotSectionPrefix + std::to_string(n); }

// The order left, top, width, height matches rect[0..3] in both readers, and only [0] and [1] get
// the frame offsets.
constexpr const char* kRectKeys[] = {kKeyHotspotLeft, kKeyHotspotTop, kKeyHotspotWidth, kKeyHotspotHeight};

// Far-off values fit no integer type, so the whole part is written out in full; one that the
// editor's scaling took past the largest float is written as the largest float.
std::string WholePixels(float pixels) {
    // NaN is written as 0 and infinities as ±FLT_MAX. The value goes through double so that floor
    // and "%.0f" print the whole part in full: FLT_MAX has 39 digits, which fits in 64 chars. For
    // example, -2.5 floors to -3.
    const double value = std::isnan(pixels) ? 0.0 : std::clamp(double(pixels), -double(FLT_MAX), double(FLT_MAX));
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::floor(value) + 0.0);  // + 0.0 turns -0 into 0
    return text;
}

// Pads with spaces or cuts to exactly length, so "ab" with length 4 gives "ab  ".
std::string FixedField(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

}  // namespace

// Only builds of exactly 16 or 17 have the frame; 16.5 does not.
bool HasEditorFrame(float build) { return build == 16 || build == 17; }

LauncherSkinRead ReadSkinForLauncher(const PlatformServices& platform, const std::string& path) {
    LauncherSkinRead result;
    if (!platform.storage().fileExists(path)) {
        result.error = SkinReadError::missingFile;
        return result;
    }
    // One snapshot: the editor may replace the file while it is read.
    const ProfileText file = platform.storage().readProfileFile(path, kSkinDescriptionLimit + 1);
    // Reading one byte past the limit is what lets a file larger than the limit show up here.
    if (file.bytes().size() > kSkinDescriptionLimit) {
        result.error = SkinReadError::tooLarge;
        return result;
    }
    // A missing key reads as an empty string.
    auto read = [&](const std::string& section, const char* key) {
        return file.read(section, key).value_or(std::string());
    };
    SkinDescription& skin = result.skin;
    skin.launcher_build = read(kInitSkinSection, kKeyBuild);
    skin.bmp_path = read(kInitSkinSection, kKeyBmpPath);
    std::optional<std::int16_t> width = ReadWholeNumber(read(kInitSkinSection, kKeyBmpWidth));
    std::optional<std::int16_t> height = ReadWholeNumber(read(kInitSkinSection, kKeyBmpHeight));
    std::optional<float> build = ReadRealNumber(skin.launcher_build);
    // The checks run in the order build, width, height, and only the first that fails is reported.
    if (!build) {
        result.error = SkinReadError::badBuild;
        return result;
    }
    if (!width) {
        result.error = SkinReadError::badWidth;
        return result;
    }
    if (!height) {
        result.error = SkinReadError::badHeight;
        return result;
    }
    const bool framed = HasEditorFrame(*build);
    // For a framed build the frame size is taken off both sides. For example, a width of 300
    // becomes 300 - kFrameSize.
    skin.bmp_width = static_cast<std::int16_t>(framed ? *width - kFrameSize : *width);
    skin.bmp_height = static_cast<std::int16_t>(framed ? *height - kFrameSize : *height);

    for (int n = 1; n <= kLauncherHotspotLimit; ++n) {
        const std::string section = HotspotSection(n);
        std::array<float, 4> rect{};
        bool complete = true;
        // The loop stops at the first value that is missing or unreadable, and complete is then
        // false.
        for (std::size_t i = 0; i < rect.size() && complete; ++i) {
            std::optional<float> value = ReadRealNumber(read(section, kRectKeys[i]));
            if (value) rect[i] = *value;
            complete = value.has_value();
        }
        // The first hotspot missing a rectangle value, or a readable quit, ends the list. If
        // hotspot 3 fails, only 1 and 2 are kept, even when later sections exist.
        if (!complete) break;
        HotspotEntry entry;
        // The path is cut to its field and the type is padded or cut to its exact field. The tip
        // is kept as read.
        entry.hotspot_path = read(section, kKeyHotspotPath).substr(0, kHotspotPathField);
        entry.hotspot_tip = read(section, kKeyHotspotTip);
        entry.hotspot_type = FixedField(read(section, kKeyHotspotType), kHotspotTypeField);
        std::optional<float> quit = ReadRealNumber(read(section, kKeyHotspotQuit));
        if (!quit) break;
        // Any nonzero quit value, such as 2 or 0.5, counts as true.
        entry.hotspot_quit = *quit != 0;
        // Only the position shifts by the frame; width and height are kept.
        entry.hotspot_left = framed ? rect[0] - kFrameLeft : rect[0];
        entry.hotspot_top = framed ? rect[1] - kFrameTop : rect[1];
        entry.hotspot_width = rect[2];
        entry.hotspot_height = rect[3];
        skin.hotspots.push_back(std::move(entry));
    }
    return result;
}

EditorSkinRead ReadSkinForEditor(const PlatformServices& platform, const std::string& path) {
    EditorSkinRead result;
    // One snapshot: the editor may replace the file while it is read.
    const ProfileText file = platform.storage().readProfileFile(path, kSkinDescriptionLimit + 1);
    if (file.bytes().size() > kSkinDescriptionLimit) {
        result.tooLarge = true;
        return result;
    }
    auto read = [&](const std::string& section, const char* key) {
        return file.read(section, key).value_or(std::string());
    };
    result.bmp_path = read(kInitSkinSection, kKeyBmpPath);

    for (int n = 1; n <= kEditorHotspotLimit; ++n) {
        const std::string section = HotspotSection(n);
        // Added before its values are read, so a section that fails partway stays in the list, and
        // rectValues tells how many values came.
        EditorHotspotRead& hotspot = result.hotspots.emplace_back();
        for (const char* key : kRectKeys) {
            std::optional<float> value = ReadRealNumber(read(section, key));
            if (!value) break;
            // rectValues counts values in key order. For example, 2 means only left and top were
            // read.
            hotspot.rect[static_cast<std::size_t>(hotspot.rectValues++)] = *value;
        }
        if (hotspot.rectValues < 4) break;
        hotspot.path = read(section, kKeyHotspotPath);
        hotspot.hasPath = true;
        // Read again for each hotspot. An unreadable build ends the list after the rectangle and
        // path are recorded, with shown still false.
        std::optional<float> build = ReadRealNumber(read(kInitSkinSection, kKeyBuild));
        if (!build) break;
        // Only builds above 16 carry tip, quit and type. Build 16 gives the rectangle and path
        // alone.
        if (*build > 16) {
            hotspot.tip = read(section, kKeyHotspotTip);
            hotspot.quit = read(section, kKeyHotspotQuit);
            hotspot.type = read(section, kKeyHotspotType);
            hotspot.hasDetails = true;
        }
        hotspot.shown = true;
    }
    // Only a last entry with no values at all is dropped. One holding 1 to 3 values stays, and
    // after a run to the limit the last entry is complete.
    if (!result.hotspots.empty() && result.hotspots.back().rectValues == 0) result.hotspots.pop_back();
    return result;
}

// A relative bitmap path is joined to the skin file's directory: "skins/a.ini" with "b.bmp" gives
// "skins/b.bmp". An absolute path comes back unchanged.
std::string ResolveBitmapPath(const std::string& skinFilePath, const std::string& bmpPath) {
    std::filesystem::path bitmap(bmpPath);
    if (bitmap.is_absolute()) return bmpPath;
    return (std::filesystem::path(skinFilePath).parent_path() / bitmap).string();
}

HotspotPixels WholeHotspotPixels(float left, float top, float width, float height) {
    // Far beyond any screen, yet a right edge still fits in an int.
    static constexpr double kLimit = 1 << 20;
    auto whole = [](float value) {
        // NaN gives 0, and floor takes -0.5 to -1.
        return std::isnan(value) ? 0 : int(std::floor(std::clamp(double(value), -kLimit, kLimit)));
    };
    return {whole(left), whole(top), whole(width), whole(height)};
}

// The build is always written as kEditorBuild. Each pass writes one key for every hotspot, and
// sections are numbered from 1 in vector order. Nothing is removed, so sections beyond the
// vector's size are left as they were.
void WriteSkinForEditor(ProfileText& file, const std::string& bmpPath, int bmpWidth, int bmpHeight,
                        const std::vector<EditorHotspotWrite>& hotspots) {
    file.write(kInitSkinSection, kKeyBuild, kEditorBuild);
    file.write(kInitSkinSection, kKeyBmpPath, bmpPath);
    file.write(kInitSkinSection, kKeyBmpWidth, std::to_string(bmpWidth));
    file.write(kInitSkinSection, kKeyBmpHeight, std::to_string(bmpHeight));

    struct Pass {
        const char* key;
        std::string (*value)(const EditorHotspotWrite&);
    };
    static const Pass passes[] = {
        {kKeyHotspotLeft, [](const EditorHotspotWrite& h) { return WholePixels(h.left); }},
        {kKeyHotspotTop, [](const EditorHotspotWrite& h) { return WholePixels(h.top); }},
        {kKeyHotspotWidth, [](const EditorHotspotWrite& h) { return WholePixels(h.width); }},
        {kKeyHotspotHeight, [](const EditorHotspotWrite& h) { return WholePixels(h.height); }},
        {kKeyHotspotPath, [](const EditorHotspotWrite& h) { return h.path; }},
        {kKeyHotspotTip, [](const EditorHotspotWrite& h) { return h.tip; }},
        {kKeyHotspotQuit, [](const EditorHotspotWrite& h) { return h.quit.empty() ? std::string("0") : h.quit; }},
        {kKeyHotspotType, [](const EditorHotspotWrite& h) { return h.type; }},
    };
    // Keys are written grouped by key rather than by section: all lefts first, then all tops, and
    // so on.
    for (const Pass& pass : passes) {
        int counter = 1;
        for (const EditorHotspotWrite& hotspot : hotspots) {
            file.write(HotspotSection(counter++), pass.key, pass.value(hotspot));
        }
    }
}

}  // namespace quorvanta

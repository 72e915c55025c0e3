// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "text.h"

// Fixed names, defaults, limits and messages of the settings file and the skin description,
// spelled as the files and the user see them.

namespace quorvanta {

inline constexpr const char* kLauncherTitle = "Quorvanta";
inline constexpr const char* kLauncherProgram = "quorvanta";
// The editor's executable: Debian's own "editor" command must not be shadowed where the
// programs are installed on the search path; a portable program folder is on no search path.
inline constexpr const char* kPortableEditorProgram = "editor";
inline constexpr const char* kInstalledEditorProgram = "quorvanta-editor";
inline constexpr const char* kSettingsFile = "quorvanta.ini";
inline constexpr const char* kSkinsFolder = "skins";
inline constexpr const char* kSampleSkin = "sample.qs";
inline constexpr const char* kSampleBitmap = "sample.bmp";
inline constexpr const char* kManualFile = "readme.html";

// A legal skin description (64 hotspots of the longest values) is about 120 KB; one far larger
// is refused unread, since reading and indexing it whole could take gigabytes.
inline constexpr std::size_t kSkinDescriptionLimit = std::size_t{1} << 20;

// Settings file: the shared section and the instance sections.
inline constexpr const char* kOptionsSection = "Quorvanta Options";
inline constexpr const char* kInstanceSectionPrefix = "Skin ";
inline constexpr const char* kKeyTotalSkins = "launcher_total_skins";
inline constexpr const char* kKeyCurrentInstance = "launcher_current_instance";
inline constexpr const char* kKeySkinPath = "skin_path";
inline constexpr const char* kKeySkinDock = "skin_dock";
inline constexpr const char* kKeySkinX = "skin_x";
inline constexpr const char* kKeySkinY = "skin_y";
inline constexpr const char* kKeySkinLip = "skin_lip";
inline constexpr const char* kKeyToleranceIn = "skin_tolerence_in";
inline constexpr const char* kKeyToleranceOut = "skin_tolerence_out";
inline constexpr const char* kKeyAnimIn = "skin_anim_in";
inline constexpr const char* kKeyAnimOut = "skin_anim_out";
inline constexpr const char* kKeyAnimSpeed = "skin_anim_speed";
inline constexpr const char* kKeyAnimDirection = "skin_anim_direction";
inline constexpr const char* kKeyDelay = "skin_delay";
inline constexpr const char* kKeyEdge = "skin_edge";
inline constexpr const char* kKeyAlwaysVisible = "skin_always_visible";

// What a fresh settings file holds for instance 1, in the order it is written.
struct DefaultSetting {
    const char* key;
    const char* value;
};
inline constexpr DefaultSetting kDefaultInstanceSettings[] = {
    {kKeySkinPath, kSampleSkin}, {kKeySkinDock, "1"},     {kKeySkinX, "634"},          {kKeySkinY, "200"},
    {kKeySkinLip, "6"},          {kKeyToleranceIn, "0"},  {kKeyToleranceOut, "20"},    {kKeyAnimIn, "1"},
    {kKeyAnimOut, "0"},          {kKeyAnimSpeed, "35"},   {kKeyAnimDirection, "1"},    {kKeyDelay, "0.5"},
    {kKeyEdge, "3"},             {kKeyAlwaysVisible, "1"},
};

// No settings file yet, and none can be made; %FOLDER% is the skins folder.
inline constexpr const char* kMsgNoSampleSkin = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta has no settings file yet and cannot make one: the sample skin (sample.qs and sample.bmp) is "
    "missing from %FOLDER%. Put it back there and start Quorvanta again.");
// A program folder's first start, or one whose settings file was removed.
inline constexpr const char* kMsgCreatingSettings = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta found no settings file in its folder, so it made one with the default settings. Skins you have "
    "made or installed are not changed.");
// The section of the launcher a start was for is not in the settings file.
inline constexpr const char* kMsgNoInstanceSection = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta cannot start: %FILE% has no section [%SECTION%] for this launcher. The next start begins "
    "again with the first launcher; start Quorvanta again.");
// A setting that is no number the launcher can use, replaced by its default at start.
inline constexpr const char* kMsgSettingReplaced = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "In %FILE%, section [%SECTION%], the value of %KEY% is \"%VALUE%\", which is not a number Quorvanta can "
    "use. Quorvanta uses %DEFAULT% instead; the file keeps its text until the preferences are saved.");
// %FILE% is the file's path.
inline constexpr const char* kMsgNotWritten =
    QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta cannot write to the file %FILE%, so changed settings are not saved.");
inline constexpr const char* kMsgWideText = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta cannot read the file %FILE%: it is saved as UTF-16 text. Save it as UTF-8 text and start "
    "Quorvanta again.");

// A folder lock that another process kept past the wait (files.h): %1 is the folder, %2 the lock
// file, %3 the seconds waited; %4, %5 and %6 the holding process's number, program and user.
inline constexpr const char* kMsgLockHeldBy = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta waited %3 seconds for the lock of the folder %1, which process %4 (%5) of the user %6 holds "
    "on the file %2. Quorvanta goes on without the lock, so changes that process and Quorvanta make at the "
    "same time to files in that folder may be lost.");
inline constexpr const char* kMsgLockHeld = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta waited %3 seconds for the lock of the folder %1, which another process holds on the file %2. "
    "Quorvanta goes on without the lock, so changes that process and Quorvanta make at the same time to "
    "files in that folder may be lost.");

// Skin description file.
inline constexpr const char* kInitSkinSection = "Init Skin";
inline constexpr const char* kHotspotSectionPrefix = "Hotspot ";
inline constexpr const char* kKeyBuild = "launcher_build";
inline constexpr const char* kKeyBmpPath = "bmp_path";
inline constexpr const char* kKeyBmpWidth = "bmp_width";
inline constexpr const char* kKeyBmpHeight = "bmp_height";
inline constexpr const char* kKeyHotspotLeft = "hotspot_left";
inline constexpr const char* kKeyHotspotTop = "hotspot_top";
inline constexpr const char* kKeyHotspotWidth = "hotspot_width";
inline constexpr const char* kKeyHotspotHeight = "hotspot_height";
inline constexpr const char* kKeyHotspotPath = "hotspot_path";
inline constexpr const char* kKeyHotspotTip = "hotspot_tip";
inline constexpr const char* kKeyHotspotQuit = "hotspot_quit";
inline constexpr const char* kKeyHotspotType = "hotspot_type";

inline constexpr const char* kEditorBuild = "17";
inline constexpr int kLauncherHotspotLimit = 64;
inline constexpr int kEditorHotspotLimit = 40;
inline constexpr int kHotspotPathField = 200;
inline constexpr int kHotspotTypeField = 3;

// Files of builds 16 and 17 carry the editor's frame: positions 8 and 10 pixels, sizes 4 pixels larger.
inline constexpr int kFrameLeft = 8;
inline constexpr int kFrameTop = 10;
inline constexpr int kFrameSize = 4;

}  // namespace quorvanta

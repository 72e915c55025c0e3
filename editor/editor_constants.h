// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Fixed values of the skin editor, spelled as the user sees them.

namespace quorvanta {

inline constexpr const char* kEditorTitle = "Quorvanta Skin Editor";
inline constexpr const char* kEditorDesktopName = "quorvanta-editor";
inline constexpr const char* kEditorCommand = "quorvanta-editor";  // as installed
inline constexpr int kSlotCount = 40;

// Layout, in twips.
inline constexpr float kStartWidth = 5000;
inline constexpr float kStartHeight = 4800;
// The picture's outer top-left corner. The bitmap starts inside the border, at 8 pixels from the
// left and 10 from the top: where the launcher takes the editor's files to put it, so that a
// mark stands on the picture where its hotspot will.
inline constexpr float kSkinLeft = 90;
inline constexpr float kSkinTop = 120;
inline constexpr float kSkinBorderPixels = 2;  // the sunken border on each side
inline constexpr float kSlotStartSize = 300;
inline constexpr float kClearedSlotTop = 3000;
inline constexpr float kPanelTop = 2160;
inline constexpr float kLabelsTop = 1920;
inline constexpr float kGuardInset = 10;
inline constexpr std::size_t kLargestDesktopEntry = 1 << 20;  // bytes read of a dropped menu entry
inline constexpr std::size_t kLargestPictureFile = std::size_t{256} << 20;  // bytes: far beyond any skin
inline constexpr std::size_t kLargestRecentList = 64 << 10;  // bytes read of editor.ini

// The skins last opened or saved, newest first, kept for the File menu beside the settings.
inline constexpr const char* kEditorSettingsFile = "editor.ini";
inline constexpr const char* kRecentSection = "Recent skins";
inline constexpr int kRecentLimit = 8;

// A skin not yet saved, and the question before its changes would be lost; %NAME% is its name.
inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kAskSaveChanges = "Save changes to %NAME%?";

// Beside a hotspot's target in the panel.
inline constexpr const char* kNoTarget = "No target yet: this hotspot opens nothing.";
inline constexpr const char* kTargetMissing = "Not found: there is no such file or folder.";

inline constexpr const char* kHintAdd = "Left-click to add a hotspot..";
inline constexpr const char* kHintDrag = "Left-click to drag, right-click for more..";

inline constexpr const char* kMsgHotspotLimit = "A skin holds at most 40 hotspots.";
inline constexpr const char* kMsgNoSkinYet = "Import a picture and add a hotspot first.";
inline constexpr const char* kMsgFolderKind = "Type the full path of the folder, such as /home/me/Desktop; ~ stands for your home folder.";
inline constexpr const char* kMsgDunKind =
    "Type the exact name of the network connection, as NetworkManager lists it (nmcli connection show); "
    "capitals count.";

// A skin file that cannot be opened at all; %FILE% is its path.
inline constexpr const char* kMsgSkinMissing = "The skin %FILE% cannot be opened: it does not exist.";
inline constexpr const char* kMsgSkinIsFolder = "The skin %FILE% cannot be opened: it is a folder.";
inline constexpr const char* kMsgSkinTooLarge =
    "The skin %FILE% cannot be opened: the file is far larger than any skin description (1 MB at most).";
inline constexpr const char* kMsgSkinNotRegular =
    "The skin %FILE% cannot be opened: it is not a regular file.";

inline constexpr const char* kMsgOldSkinBitmap =
    "The picture of this old skin cannot be loaded: keep the .skn file and its .bmp picture in the same folder.";
inline constexpr const char* kMsgNoHelp =
    "The manual cannot be opened: make sure readme.html is in Quorvanta's docs folder.";

// The about box.
inline constexpr const char* kAboutLine1 = "Skin editor to be used with Quorvanta 2.0";
inline constexpr const char* kAboutLine2 = "See \"about\" in Quorvanta directly for full credits/info";

// File dialogs.
inline constexpr const char* kImportBmpTitle = "Import Bitmap you wish to use as a skin..";
inline constexpr const char* kOpenTitle = "Open..";
inline constexpr const char* kSaveAsTitle = "Save as..";
inline constexpr const char* kImportOldTitle = "Import pre-1.0 skin..";
inline constexpr const char* kBrowseTargetTitle = "Locate the file you wish to link to..";
inline constexpr const char* kSkinSuffix = "qs";  // given to a skin saved under a name without one

// Kind words and the captions that go with them.
inline constexpr const char* kKindFile = "file";
inline constexpr const char* kKindDir = "dir";
inline constexpr const char* kKindUrl = "url";
inline constexpr const char* kKindDun = "dun";

}  // namespace quorvanta

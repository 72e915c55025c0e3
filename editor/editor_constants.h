// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "text.h"

// Fixed values of the skin editor, spelled as the user sees them.

namespace quorvanta {

inline constexpr const char* kEditorTitle = QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta Skin Editor");
// The window's title: %NAME% is the skin's, [*] where Qt marks unsaved changes.
inline constexpr const char* kEditorWindowTitle = QT_TRANSLATE_NOOP("Quorvanta", "%NAME%[*] \u2014 Quorvanta Skin Editor");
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
inline constexpr const char* kUntitled = QT_TRANSLATE_NOOP("Quorvanta", "Untitled");
inline constexpr const char* kAskSaveChanges = QT_TRANSLATE_NOOP("Quorvanta", "Save changes to %NAME%?");

// Beside a hotspot's target in the panel.
inline constexpr const char* kNoTarget = QT_TRANSLATE_NOOP("Quorvanta", "No target yet: this hotspot opens nothing.");
inline constexpr const char* kTargetMissing = QT_TRANSLATE_NOOP("Quorvanta", "Not found: there is no such file or folder.");

inline constexpr const char* kHintAdd = QT_TRANSLATE_NOOP("Quorvanta", "Left-click to add a hotspot..");
inline constexpr const char* kHintDrag = QT_TRANSLATE_NOOP("Quorvanta", "Left-click to drag, right-click for more..");

inline constexpr const char* kMsgHotspotLimit = QT_TRANSLATE_NOOP("Quorvanta", "A skin holds at most 40 hotspots.");
inline constexpr const char* kMsgNoSkinYet = QT_TRANSLATE_NOOP("Quorvanta", "Import a picture and add a hotspot first.");
inline constexpr const char* kMsgFolderKind = QT_TRANSLATE_NOOP(
    "Quorvanta", "Type the full path of the folder, such as /home/me/Desktop; ~ stands for your home folder.");
inline constexpr const char* kMsgDunKind = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Type the exact name of the network connection, as NetworkManager lists it (nmcli connection show); "
    "capitals count.");

// A skin file that cannot be opened at all; %FILE% is its path.
inline constexpr const char* kMsgSkinMissing =
    QT_TRANSLATE_NOOP("Quorvanta", "The skin %FILE% cannot be opened: it does not exist.");
inline constexpr const char* kMsgSkinIsFolder =
    QT_TRANSLATE_NOOP("Quorvanta", "The skin %FILE% cannot be opened: it is a folder.");
inline constexpr const char* kMsgSkinTooLarge = QT_TRANSLATE_NOOP(
    "Quorvanta", "The skin %FILE% cannot be opened: the file is far larger than any skin description (1 MB at most).");
inline constexpr const char* kMsgSkinNotRegular =
    QT_TRANSLATE_NOOP("Quorvanta", "The skin %FILE% cannot be opened: it is not a regular file.");
// %PICTURE% is the picture's path.
inline constexpr const char* kMsgSkinPictureUnnamed =
    QT_TRANSLATE_NOOP("Quorvanta", "The skin %FILE% cannot be opened: its picture is not named.");
inline constexpr const char* kMsgSkinPictureUnreadable =
    QT_TRANSLATE_NOOP("Quorvanta", "The skin %FILE% cannot be opened: its picture %PICTURE% cannot be loaded.");
inline constexpr const char* kMsgNotPicture =
    QT_TRANSLATE_NOOP("Quorvanta", "The file %FILE% is not a picture the skin editor can read.");
// A skin that cannot be saved; %FILE% is its path, %PICTURE% its picture's.
inline constexpr const char* kMsgSaveGone = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "The skin %FILE% cannot be saved: it no longer exists or is write-protected. Nothing was written; use Save "
    "as.. to store the skin elsewhere.");
inline constexpr const char* kMsgSavePictureNotCopied = QT_TRANSLATE_NOOP(
    "Quorvanta", "The skin %FILE% cannot be saved: its picture %PICTURE% cannot be copied beside it.");
inline constexpr const char* kMsgSaveFolderUnwritable =
    QT_TRANSLATE_NOOP("Quorvanta", "The skin %FILE% cannot be saved: the folder cannot be written to.");

inline constexpr const char* kMsgOldSkinBitmap = QT_TRANSLATE_NOOP(
    "Quorvanta", "The picture of this old skin cannot be loaded: keep the .skn file and its .bmp picture in the same folder.");
inline constexpr const char* kMsgNoHelp =
    QT_TRANSLATE_NOOP("Quorvanta", "The manual cannot be opened: make sure readme.html is in Quorvanta's docs folder.");

// The about box.
inline constexpr const char* kAboutLine1 = QT_TRANSLATE_NOOP("Quorvanta", "Skin editor to be used with Quorvanta 2.0");
inline constexpr const char* kAboutLine2 =
    QT_TRANSLATE_NOOP("Quorvanta", "See \"About\" in Quorvanta itself for full credits and information");

// File dialogs and their filters.
inline constexpr const char* kImportBmpTitle = QT_TRANSLATE_NOOP("Quorvanta", "Import the picture you wish to use as a skin..");
inline constexpr const char* kOpenTitle = QT_TRANSLATE_NOOP("Quorvanta", "Open..");
inline constexpr const char* kSaveAsTitle = QT_TRANSLATE_NOOP("Quorvanta", "Save as..");
inline constexpr const char* kImportOldTitle = QT_TRANSLATE_NOOP("Quorvanta", "Import pre-1.0 skin..");
inline constexpr const char* kBrowseTargetTitle = QT_TRANSLATE_NOOP("Quorvanta", "Locate the file you wish to link to..");
inline constexpr const char* kSkinSuffix = "qs";  // given to a skin saved under a name without one
inline constexpr const char* kFilterSkin = QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta skin (*.qs)");
inline constexpr const char* kFilterOldSkin = QT_TRANSLATE_NOOP("Quorvanta", "Old Quorvanta skin (*.skn *.SKN)");
inline constexpr const char* kFilterPictures = QT_TRANSLATE_NOOP("Quorvanta", "Pictures (*.png *.bmp *.PNG *.BMP)");
inline constexpr const char* kFilterPng = QT_TRANSLATE_NOOP("Quorvanta", "PNG picture (*.png *.PNG)");
inline constexpr const char* kFilterBmp = QT_TRANSLATE_NOOP("Quorvanta", "Windows bitmap (*.bmp *.BMP)");
inline constexpr const char* kFilterPrograms = QT_TRANSLATE_NOOP("Quorvanta", "Programs (*)");
inline constexpr const char* kFilterAll = QT_TRANSLATE_NOOP("Quorvanta", "All files (*)");

// The menus the editor's logic builds.
inline constexpr const char* kMenuImportBmp = QT_TRANSLATE_NOOP("Quorvanta", "Import picture..");
inline constexpr const char* kMenuClearHotspots = QT_TRANSLATE_NOOP("Quorvanta", "Clear hotspots");
inline constexpr const char* kMenuLaunchFile = QT_TRANSLATE_NOOP("Quorvanta", "Launch file..");
inline constexpr const char* kMenuOpenFolder = QT_TRANSLATE_NOOP("Quorvanta", "Open folder..");
inline constexpr const char* kMenuLaunchUrl = QT_TRANSLATE_NOOP("Quorvanta", "Launch URL..");
inline constexpr const char* kMenuConnect = QT_TRANSLATE_NOOP("Quorvanta", "Connect to network..");
inline constexpr const char* kMenuClearHotspot = QT_TRANSLATE_NOOP("Quorvanta", "Clear selected hotspot");

// The panel's caption for each kind of target.
inline constexpr const char* kCaptionFile = QT_TRANSLATE_NOOP("Quorvanta", "File path:");
inline constexpr const char* kCaptionFolder = QT_TRANSLATE_NOOP("Quorvanta", "Folder path:");
inline constexpr const char* kCaptionUrl = QT_TRANSLATE_NOOP("Quorvanta", "URL:");
inline constexpr const char* kCaptionConnection = QT_TRANSLATE_NOOP("Quorvanta", "Network connection:");

// Kind words and the captions that go with them.
inline constexpr const char* kKindFile = "file";
inline constexpr const char* kKindDir = "dir";
inline constexpr const char* kKindUrl = "url";
inline constexpr const char* kKindDun = "dun";

}  // namespace quorvanta

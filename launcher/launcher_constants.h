// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixed values of the launcher window, spelled as the user sees them.

namespace quorvanta {

inline constexpr const char* kDesignCaption = "Quorvanta 2.0";
inline constexpr int kHotspotCount = 64;
// A skin window may be at most this many times as wide and as high as the largest monitor.
inline constexpr int kLargestWindowPerMonitor = 4;

// The pointing hand over the hotspots: 32 x 32 pixels, hot spot at the fingertip.
inline constexpr int kHandSize = 32;
inline constexpr int kHandHotX = 18;
inline constexpr int kHandHotY = 15;

// The edge watch waits in passes of about 100 microseconds, 10000 to a unit of delay (about a second).
inline constexpr int kWaitPassesPerUnit = 10000;
inline constexpr int kWaitPassMicros = 100;

// The popup menu's captions.
inline constexpr const char* kMenuDock = "Docking..";
inline constexpr const char* kMenuDockable = "Dockable skin";
inline constexpr const char* kMenuFloating = "Floating skin";
inline constexpr const char* kMenuAlwaysOnTop = "Always on top";
inline constexpr const char* kMenuSetup = "Setup..";
inline constexpr const char* kMenuPreferences = "Preferences..";
inline constexpr const char* kMenuStartAtLogin = "Start at login";
inline constexpr const char* kMenuReload = "Reload skin";
inline constexpr const char* kMenuAbout = "About..";
inline constexpr const char* kMenuHelp = "Help..";
inline constexpr const char* kMenuQuit = "Quit";
inline constexpr const char* kAboutText = "Quorvanta 2.0\n\nA skinnable desktop launcher: a shaped window whose hotspots open "
                                          "programs, files, folders and web addresses.";

inline constexpr const char* kMenuNotepadDefault = "Edit in notepad";
inline constexpr const char* kMenuSkinEditorDefault = "Edit in skin editor";

// What the desktop's menus and login start say of the launcher.
inline constexpr const char* kDesktopComment = "Open programs, folders and web pages from a skinned launcher";

// Failures of Start at login; each names the file.
inline constexpr const char* kMsgAutostartNotWritten = "Quorvanta could not write %FILE%, so it will not start at login.";
inline constexpr const char* kMsgAutostartNotRemoved = "Quorvanta could not remove %FILE%, so it still starts at login.";
inline constexpr const char* kMsgReloadFailed = "Quorvanta kept the skin it shows, as it cannot be read again: ";

// Why a skin cannot be shown; each follows "Quorvanta can't show the skin <file>: ".
inline constexpr const char* kSkinProblemIntro = "Quorvanta can't show the skin ";
inline constexpr const char* kSkinMissing = "the file does not exist.";
inline constexpr const char* kSkinTooLarge = "the file is far larger than any skin description (1 MB at most).";
inline constexpr const char* kSkinBadBuild = "its launcher_build is missing or is not a number.";
inline constexpr const char* kSkinBadWidth = "its bmp_width is missing or is not a whole number from -32768 to 32767.";
inline constexpr const char* kSkinBadHeight = "its bmp_height is missing or is not a whole number from -32768 to 32767.";
inline constexpr const char* kSkinBadSizeStart = "its bmp_width and bmp_height give a window of ";
inline constexpr const char* kSkinBadSizeEnd = " pixels, which cannot be shown.";
inline constexpr const char* kSkinPicture = "its picture ";
inline constexpr const char* kSkinPictureMissing = " does not exist.";
inline constexpr const char* kSkinPictureUnreadable = " is not a picture Quorvanta can read.";
inline constexpr const char* kSkinShapeTooComplex = " has a shape too complex for the window system to cut out.";

// A launch that failed: the note beside the window names the target and the reason, and closes
// by itself.
inline constexpr const char* kNoticeOpen = "Quorvanta can't open ";
inline constexpr const char* kNoticeConnect = "Quorvanta can't connect to ";
// The Setup and Help commands' launches fail as hotspots' do: "<intro><file><outro>: <reason>".
inline constexpr const char* kNoticeTextEditorOutro = " in a text editor";
inline constexpr const char* kNoticeStart = "Quorvanta can't start ";
inline constexpr int kNoticeMilliseconds = 8000;
inline constexpr const char* kNoticeDockingUnavailable =
    "Quorvanta floats here: this desktop places windows itself, so hiding at a screen edge needs a build "
    "of Quorvanta with layer-shell support.";

// The preferences dialog.
inline constexpr const char* kPreferencesCaption = "Quorvanta Preferences";
inline constexpr const char* kBrowseTitle = "Open skin..";
inline constexpr const char* kMsgSkinNotFoundStart = "There has been an error. Please make sure the skin named ";
inline constexpr const char* kMsgSkinNotFoundEnd = " is in the skins subdirectory in the Quorvanta directory.";
inline constexpr const char* kMsgInvalidNumbers =
    "One (or more) of the values you have entered contains invalid numbers. Please fix these.";
inline constexpr const char* kMsgIncorrectValues =
    "One (or more) values you have entered is incorrect. Use the help button if you are not sure exactly what to do.";
inline constexpr const char* kMsgNoSkinForInstance = "You must enter the filename of an existing skin in the box below.";
inline constexpr const char* kMsgRebuildFailed = "Quorvanta kept its previous window, as the new settings cannot be used: ";
inline constexpr const char* kMsgSettingUnusable = "the value of %KEY% cannot be read.";

}  // namespace quorvanta

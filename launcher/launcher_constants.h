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

inline constexpr const char* kMenuNotepadDefault = "Edit in text editor";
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
inline constexpr const char* kPreferencesCaptionOf = "Quorvanta Preferences \u2014 launcher %NUMBER%";
inline constexpr const char* kBrowseTitle = "Open skin..";
// A skin name the skins folders do not hold; %NAME% is the name, %FOLDER% the user's skins folder.
inline constexpr const char* kMsgSkinNotFound =
    "Quorvanta has no skin named \"%NAME%\". Put the skin in %FOLDER%, or choose one with the ... button.";
// A text box whose value is no number; %FIELD% names it and %VALUE% is what it holds.
inline constexpr const char* kMsgInvalidNumber =
    "%FIELD% must be a number, not \"%VALUE%\". Correct the marked box and save again.";
inline constexpr const char* kMsgIncorrectValues =
    "The marked values are outside what Quorvanta can use. Press Help if you are not sure what to enter.";
inline constexpr const char* kMsgNoSkinForInstance = "You must enter the filename of an existing skin in the box below.";
inline constexpr const char* kMsgRebuildFailed = "Quorvanta kept its previous window, as the new settings cannot be used: ";
inline constexpr const char* kMsgSettingUnusable = "the value of %KEY% cannot be read.";

}  // namespace quorvanta

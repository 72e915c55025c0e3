// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text.h"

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
inline constexpr const char* kMenuDock = QT_TRANSLATE_NOOP("Quorvanta", "Docking..");
inline constexpr const char* kMenuDockable = QT_TRANSLATE_NOOP("Quorvanta", "Dockable skin");
inline constexpr const char* kMenuFloating = QT_TRANSLATE_NOOP("Quorvanta", "Floating skin");
inline constexpr const char* kMenuAlwaysOnTop = QT_TRANSLATE_NOOP("Quorvanta", "Always on top");
inline constexpr const char* kMenuSetup = QT_TRANSLATE_NOOP("Quorvanta", "Setup..");
inline constexpr const char* kMenuPreferences = QT_TRANSLATE_NOOP("Quorvanta", "Preferences..");
inline constexpr const char* kMenuStartAtLogin = QT_TRANSLATE_NOOP("Quorvanta", "Start at login");
inline constexpr const char* kMenuReload = QT_TRANSLATE_NOOP("Quorvanta", "Reload skin");
inline constexpr const char* kMenuAbout = QT_TRANSLATE_NOOP("Quorvanta", "About..");
inline constexpr const char* kMenuHelp = QT_TRANSLATE_NOOP("Quorvanta", "Help..");
inline constexpr const char* kMenuQuit = QT_TRANSLATE_NOOP("Quorvanta", "Quit");
inline constexpr const char* kAboutText = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta 2.0\n\nA skinnable desktop launcher: a shaped window whose hotspots open programs, files, "
    "folders and web addresses.");

// The skin's own entries; %NAME% is the skin file's name.
inline constexpr const char* kMenuNotepadDefault = QT_TRANSLATE_NOOP("Quorvanta", "Edit in text editor");
inline constexpr const char* kMenuSkinEditorDefault = QT_TRANSLATE_NOOP("Quorvanta", "Edit in skin editor");
inline constexpr const char* kMenuNotepad = QT_TRANSLATE_NOOP("Quorvanta", "Edit %NAME% in text editor..");
inline constexpr const char* kMenuSkinEditor = QT_TRANSLATE_NOOP("Quorvanta", "Edit %NAME% in skin editor..");

// What the desktop's menus and login start say of the launcher.
inline constexpr const char* kDesktopComment =
    QT_TRANSLATE_NOOP("Quorvanta", "Open programs, folders and web pages from a skinned launcher");

// Failures of Start at login; each names the file.
inline constexpr const char* kMsgAutostartNotWritten =
    QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta could not write %FILE%, so it will not start at login.");
inline constexpr const char* kMsgAutostartNotRemoved =
    QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta could not remove %FILE%, so it still starts at login.");
// %REASON% is why the skin cannot be used, one of the sentences below.
inline constexpr const char* kMsgReloadFailed =
    QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta kept the skin it shows, as it cannot be read again: %REASON%");

// Why a skin cannot be shown: %REASON% is one of the sentences that follow.
inline constexpr const char* kSkinProblem = QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta can't show the skin %FILE%: %REASON%");
inline constexpr const char* kSkinMissing = QT_TRANSLATE_NOOP("Quorvanta", "the file does not exist.");
inline constexpr const char* kSkinTooLarge =
    QT_TRANSLATE_NOOP("Quorvanta", "the file is far larger than any skin description (1 MB at most).");
inline constexpr const char* kSkinBadBuild =
    QT_TRANSLATE_NOOP("Quorvanta", "its launcher_build is missing or is not a number.");
inline constexpr const char* kSkinBadWidth =
    QT_TRANSLATE_NOOP("Quorvanta", "its bmp_width is missing or is not a whole number from -32768 to 32767.");
inline constexpr const char* kSkinBadHeight =
    QT_TRANSLATE_NOOP("Quorvanta", "its bmp_height is missing or is not a whole number from -32768 to 32767.");
inline constexpr const char* kSkinBadSize = QT_TRANSLATE_NOOP(
    "Quorvanta", "its bmp_width and bmp_height give a window of %WIDTH% x %HEIGHT% pixels, which cannot be shown.");
inline constexpr const char* kSkinPictureMissing = QT_TRANSLATE_NOOP("Quorvanta", "its picture %FILE% does not exist.");
inline constexpr const char* kSkinPictureUnreadable =
    QT_TRANSLATE_NOOP("Quorvanta", "its picture %FILE% is not a picture Quorvanta can read.");
inline constexpr const char* kSkinShapeTooComplex =
    QT_TRANSLATE_NOOP("Quorvanta", "its picture %FILE% has a shape too complex for the window system to cut out.");

// A launch that failed: the note beside the window names the target and the reason (%REASON%, a
// sentence from the platform), and closes by itself.
inline constexpr const char* kNoticeOpen = QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta can't open %TARGET%: %REASON%");
inline constexpr const char* kNoticeConnect =
    QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta can't connect to %TARGET%: %REASON%");
// The Setup and Help commands' launches fail as hotspots' do.
inline constexpr const char* kNoticeTextEditor =
    QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta can't open %TARGET% in a text editor: %REASON%");
inline constexpr const char* kNoticeStart = QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta can't start %TARGET%: %REASON%");
inline constexpr int kNoticeMilliseconds = 8000;
inline constexpr const char* kNoticeDockingUnavailable = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta floats here: this desktop places windows itself, so hiding at a screen edge needs a build "
    "of Quorvanta with layer-shell support.");

// The preferences dialog.
inline constexpr const char* kPreferencesCaption = QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta Preferences");
inline constexpr const char* kPreferencesCaptionOf =
    QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta Preferences \u2014 launcher %NUMBER%");
inline constexpr const char* kBrowseTitle = QT_TRANSLATE_NOOP("Quorvanta", "Open skin..");
inline constexpr const char* kSkinFilter = QT_TRANSLATE_NOOP("Quorvanta", "Quorvanta skins (*.qs)");
inline constexpr const char* kAllFilesFilter = QT_TRANSLATE_NOOP("Quorvanta", "All files (*)");
// A skin name the skins folders do not hold; %NAME% is the name, %FOLDER% the user's skins folder.
inline constexpr const char* kMsgSkinNotFound = QT_TRANSLATE_NOOP(
    "Quorvanta",
    "Quorvanta has no skin named \"%NAME%\". Put the skin in %FOLDER%, or choose one with the ... button.");
// A text box whose value is no number; %FIELD% names it and %VALUE% is what it holds.
inline constexpr const char* kMsgInvalidNumber = QT_TRANSLATE_NOOP(
    "Quorvanta", "%FIELD% must be a number, not \"%VALUE%\". Correct the marked box and save again.");
// The text boxes as kMsgInvalidNumber names them.
inline constexpr const char* kFieldLip = QT_TRANSLATE_NOOP("Quorvanta", "Lip");
inline constexpr const char* kFieldToleranceOut = QT_TRANSLATE_NOOP("Quorvanta", "Slide-out tolerance");
inline constexpr const char* kFieldToleranceIn = QT_TRANSLATE_NOOP("Quorvanta", "Slide-in tolerance");
inline constexpr const char* kFieldSpeed = QT_TRANSLATE_NOOP("Quorvanta", "Speed");
inline constexpr const char* kFieldDelay = QT_TRANSLATE_NOOP("Quorvanta", "Delay");
inline constexpr const char* kMsgIncorrectValues = QT_TRANSLATE_NOOP(
    "Quorvanta", "The marked values are outside what Quorvanta can use. Press Help if you are not sure what to enter.");
inline constexpr const char* kMsgNoSkinForInstance =
    QT_TRANSLATE_NOOP("Quorvanta", "You must enter the filename of an existing skin in the box below.");
// %REASON% is why, a sentence.
inline constexpr const char* kMsgRebuildFailed = QT_TRANSLATE_NOOP(
    "Quorvanta", "Quorvanta kept its previous window, as the new settings cannot be used: %REASON%");
inline constexpr const char* kMsgSettingUnusable = QT_TRANSLATE_NOOP("Quorvanta", "the value of %KEY% cannot be read.");

}  // namespace quorvanta

#pragma once

// Fixed values of the launcher window, spelled as the user sees them.

namespace quorvanta {

inline constexpr const char* kDesignCaption = "Quorvanta 2.0";
inline constexpr int kHotspotCount = 64;

// The pointing hand over the hotspots: 32 x 32 pixels, hot spot at the fingertip.
inline constexpr int kHandSize = 32;
inline constexpr int kHandHotX = 18;
inline constexpr int kHandHotY = 15;

// The edge watch waits in passes of about 100 microseconds, 10000 to a unit of delay (about a second).
inline constexpr int kWaitPassesPerUnit = 10000;
inline constexpr int kWaitPassMicros = 100;

inline constexpr const char* kMenuNotepadDefault = "Edit in notepad";
inline constexpr const char* kMenuSkinEditorDefault = "Edit in skin editor";

// Why a skin cannot be shown; each follows "Quorvanta can't show the skin <file>: ".
inline constexpr const char* kSkinProblemIntro = "Quorvanta can't show the skin ";
inline constexpr const char* kSkinMissing = "the file does not exist.";
inline constexpr const char* kSkinBadBuild = "its launcher_build is missing or is not a number.";
inline constexpr const char* kSkinBadWidth = "its bmp_width is missing or is not a whole number from -32768 to 32767.";
inline constexpr const char* kSkinBadHeight = "its bmp_height is missing or is not a whole number from -32768 to 32767.";
inline constexpr const char* kSkinPicture = "its picture ";
inline constexpr const char* kSkinPictureMissing = " does not exist.";
inline constexpr const char* kSkinPictureUnreadable = " is not a picture Quorvanta can read.";

}  // namespace quorvanta

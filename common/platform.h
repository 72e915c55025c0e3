// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout.h"
#include "storage.h"

namespace quorvanta {

// Geometry of windows and the screen is in twips (1/1440 inch); the cursor is in pixels.
struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// A monitor: where its top-left corner lies on the desktop, and its size.
struct ScreenMetrics {
    float left = 0;    // twips
    float top = 0;     // twips
    float width = 0;   // twips
    float height = 0;  // twips
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
    bool operator==(const ScreenMetrics&) const = default;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Mouse buttons as the windows' events report them; several may be held during a move.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The colour cut out of a skin's shape.
inline constexpr Rgb kKeyColour{255, 0, 255};

// A loaded picture; the platform draws it, the logic only asks its size.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int width() const = 0;   // pixels
    virtual int height() const = 0;  // pixels
};

// A window shape: the platform builds it and owns it once it is applied.
class Region {
public:
    virtual ~Region() = default;
};

// One window of a program as the logic sees it.
class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;

    // Where the window stands on the desktop, parts beyond its monitor included.
    virtual TwipRect windowGeometry() const = 0;
    // Moves and sizes the window on screen at once.
    virtual void setWindowGeometry(const TwipRect& rect) = 0;
    // The monitor the window stands on; nothing of the window shows beyond it. keep is the part
    // of the window (twips from its top-left corner) that must stay on that monitor: while its
    // middle lies there the window keeps the monitor, as a window hidden at an edge shared with
    // another monitor does; otherwise the window stands on the monitor that holds its centre.
    virtual ScreenMetrics screenMetrics(const TwipRect& keep) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // Enters or leaves the topmost band; position and size stay as they are. A window in the
    // band already comes to the top of it.
    virtual void SetOnTop() = 0;
    virtual void SetNotOnTop() = 0;
    // The window's 100 ms timer.
    virtual void setTimerEnabled(bool enabled) = 0;
    // Calls moved once, on the user-interface thread, at the pointer's next motion anywhere on the
    // screen; motion from the moment this returns counts. A later call replaces moved; an empty one
    // cancels. False when the platform cannot tell of motion: moved is then never called.
    virtual bool notifyNextPointerMotion(std::function<void()> moved) {
        (void)moved;
        return false;
    }
    // Drawn at the window's top-left corner at its own size.
    virtual void setPicture(std::shared_ptr<const Picture> picture) = 0;
    // The window's visible and clickable area becomes the region.
    virtual void SetWindowRgn(std::shared_ptr<const Region> region) = 0;
    virtual void showWindow() = 0;
    virtual void closeWindow() = 0;
};

// The answer to a question whether to save changes before they would be lost.
enum class SaveChoice { save, discard, cancel };

// One entry of a file dialog's filter list, e.g. {"Quorvanta Skin (*.qs)", "*.qs"}.
struct FileFilter {
    std::string description;
    std::string pattern;
    // Of the files the pattern matches, only those the user may run: programs and desktop entries.
    bool programs = false;
};

struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex = 0;      // the filter preselected
    std::string initialPath;  // the file offered first
    std::string folder;       // where the dialog starts when no file is offered
    std::string defaultSuffix;  // added to a name chosen without an extension, before asking to replace
};

struct FileDialogAnswer {
    std::string path;  // full path of the chosen file
    int filterIndex = 0;
};

// How a launch went.
struct LaunchResult {
    bool started = true;
    std::string reason;  // why it did not start, a sentence such as "it does not exist."
};

// Receives a launch's result exactly once, on the user-interface thread: before the launch
// returns when the platform can tell at once, later when only the end of a helper program tells.
using LaunchDone = std::function<void(const LaunchResult&)>;

// A popup menu entry; an entry with children opens a submenu.
struct MenuItem {
    std::string command;  // what PopupMenu returns when the entry is chosen
    std::string caption;  // "&" marks the key that chooses it, "&&" stands for "&" (MenuLiteral)
    bool separator = false;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuItem> children;
};

MenuItem MenuEntry(const std::string& command, const std::string& caption, bool enabled = true);
MenuItem MenuCheckEntry(const std::string& command, const std::string& caption, bool checked);
MenuItem MenuSeparator();

// The operating-system operations the logic of both programs calls; the programs have a Qt
// implementation and the tests a fake. Both keep their files on the real file system (Storage),
// so a fake only needs a temporary program folder.
class PlatformServices {
public:
    // While it lives, the newest platform shows what the file layer tells of locks it went on
    // without (SetLockNotice) in a message box.
    PlatformServices();
    // With storage in place of the real file system's.
    explicit PlatformServices(std::unique_ptr<Storage> storage);
    virtual ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The folder that holds the running program, without a trailing separator.
    virtual std::string programFolder() const = 0;
    // The user's configuration and data folders.
    virtual UserFolders userFolders() const = 0;
    // Where the settings, skins, manual and programs are (see layout.h), chosen from the program
    // folder.
    virtual ProgramLayout layout() const;

    // The programs' files and profiles; their failed writes are told in this platform's message box.
    Storage& storage() { return *m_storage; }
    const Storage& storage() const { return *m_storage; }

    // The primary monitor.
    virtual ScreenMetrics screenMetrics() const = 0;
    // The largest width and the largest height, in pixels, among the monitors; by default the
    // size of the screen of screenMetrics.
    virtual PixelSize largestMonitorSize() const;
    // In desktop pixels.
    virtual PixelPoint cursorPos() const = 0;

    // A steady clock, and a wait until one of its moments (no events are handled meanwhile).
    virtual std::int64_t nowMicroseconds() const = 0;
    virtual void sleepUntilMicroseconds(std::int64_t moment) = 0;
    // Pushes the window changes made so far to the display and holds them for about one frame,
    // so that each step of an animation is seen.
    virtual void showFrame() = 0;

    // nullptr when the file is missing or not a readable picture.
    virtual std::shared_ptr<const Picture> loadPicture(const std::string& path) = 0;
    // The pixels of the bitmap's shown part, the shown size from its top-left pixel, that are not of
    // the key colour; nullptr when the bitmap cannot be read or the window system cannot take the
    // shape.
    virtual std::shared_ptr<const Region> MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) = 0;

    // A text marked for translation (QT_TRANSLATE_NOOP in context kTextContext) in the user's
    // language, as UTF-8; the English text itself where there is no translation. Placeholders
    // are filled after translating, so each language can put them where its word order needs.
    virtual std::string translate(const char* text) const { return text; }

    // Modal, OK only, titled with the program's name.
    virtual void messageBox(const std::string& text) = 0;
    // Modal, titled with the program's name: Save, Discard or Cancel (Escape, or the window closed).
    virtual SaveChoice askToSaveChanges(const std::string& question) = 0;
    // What the file layer tells of a lock it went on without (SetLockNotice), said when the logic
    // it interrupted has finished; by default at once, in a message box.
    virtual void showLockNotice(const std::string& text) { messageBox(text); }
    virtual std::optional<FileDialogAnswer> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogAnswer> saveFileDialog(const FileDialogRequest& request) = 0;
    // Shows the menu at the cursor and returns the chosen entry's command, or nullopt.
    virtual std::optional<std::string> popupMenu(const std::vector<MenuItem>& items) = 0;

    // Launches. The target is always one argument, never handed to a shell. Each reports to done
    // whether its target started.
    virtual void openFile(const std::string& path, LaunchDone done) = 0;    // a program, a .desktop file or a document
    virtual void openUrl(const std::string& address, LaunchDone done) = 0;  // with the address's handler
    virtual void openFolder(const std::string& path, LaunchDone done) = 0;  // in the file manager
    // Reports only once the connection is up or has failed; the caller goes on meanwhile.
    virtual void connectNetwork(const std::string& name, LaunchDone done) = 0;
    // The launches of the programs' own commands, which the platform can judge at once.
    // Opens a document with its default handler.
    virtual LaunchResult openDocument(const std::string& path) = 0;
    // Opens a file in the user's default text editor, whatever its type.
    virtual LaunchResult openInTextEditor(const std::string& path) = 0;
    // Starts a program as a detached process.
    virtual LaunchResult startProgram(const std::string& path, const std::vector<std::string>& arguments = {}) = 0;

    // One running copy of each instance of the program in its folder, per user. Claims instance
    // number for this process; false when another process runs it, which is then told of this
    // start when call is set. A process that ended, even by a crash, holds no claim.
    virtual bool claimInstance(int number, bool call) = 0;
    // What this process does when a later start calls an instance it claimed.
    virtual void whenCalled(std::function<void()> handler) = 0;

    // Ends the program at once: no further events run, its windows close. The logic returns
    // straight after calling it. A status other than 0 tells the caller the program failed.
    virtual void endProgram(int status = 0) = 0;

private:
    std::unique_ptr<Storage> m_storage;
};

}  // namespace quorvanta

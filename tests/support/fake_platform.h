// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monitors.h"
#include "platform.h"

namespace quorvanta::testing {

// A picture whose size comes from a Windows bitmap header; any other file, and anything that is
// not a regular file, does not load.
class FakePicture : public Picture {
public:
    FakePicture(int width, int height) : m_width(width), m_height(height) {}
    int width() const override { return m_width; }
    int height() const override { return m_height; }

private:
    int m_width;
    int m_height;
};

class FakeRegion : public Region {
public:
    FakeRegion(std::string bitmap, Rgb colour, PixelSize part) : bitmapPath(std::move(bitmap)), key(colour), shown(part) {}
    std::string bitmapPath;
    Rgb key;
    PixelSize shown;
};

// Records what the logic does to a window; Base is PlatformWindow or an interface derived from it.
// Its monitors are in pixels of 15 twips; it chooses among them when asked, as the Qt window does.
template <class Base>
class FakeWindowOf : public Base {
public:
    TwipRect windowGeometry() const override { return rect; }
    void setWindowGeometry(const TwipRect& r) override {
        rect = r;
        moves.push_back(r);
    }
    ScreenMetrics screenMetrics(const TwipRect& keep) override {
        chooseMonitor(keep);
        const DesktopRect& m = monitors.at(static_cast<std::size_t>(monitor));
        return {float(m.left) * 15, float(m.top) * 15, float(m.width) * 15, float(m.height) * 15, 15, 15};
    }
    void setCaption(const std::string& text) override { caption = text; }
    void SetOnTop() override { onTopCalls.push_back(true); }
    void SetNotOnTop() override { onTopCalls.push_back(false); }
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    bool notifyNextPointerMotion(std::function<void()> moved) override {
        if (!reportsMotion) return false;
        motionNotice = std::move(moved);
        return true;
    }
    // The pointer moves: the pending notice, if any, runs once.
    void pointerMoves() {
        std::function<void()> notice = std::move(motionNotice);
        motionNotice = nullptr;
        if (notice) notice();
    }
    void setPicture(std::shared_ptr<const Picture> p) override { picture = std::move(p); }
    void SetWindowRgn(std::shared_ptr<const Region> r) override { region = std::move(r); }
    void showWindow() override { shown = true; }
    void closeWindow() override { closed = true; }

    // The topmost state after the last call, nullopt when none was made.
    std::optional<bool> onTop() const {
        return onTopCalls.empty() ? std::nullopt : std::optional<bool>(onTopCalls.back());
    }

    TwipRect rect;
    std::vector<TwipRect> moves;
    std::vector<DesktopRect> monitors{{0, 0, 1024, 768}};
    int primary = 0;
    int monitor = -1;  // the one the window stands on
    std::string caption;
    std::vector<bool> onTopCalls;
    bool timerEnabled = true;  // a new window's timer runs
    bool reportsMotion = false;  // true: the platform tells of pointer motion
    std::function<void()> motionNotice;
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const Region> region;
    bool shown = false;
    bool closed = false;

private:
    // keep is in twips from the window's top-left corner.
    void chooseMonitor(const TwipRect& keep) {
        auto pixels = [](const TwipRect& r) {
            auto at = [](float twips) { return static_cast<int>(std::lround(twips / 15)); };
            return DesktopRect{at(r.left), at(r.top), at(r.width), at(r.height)};
        };
        monitor = ChooseMonitor(monitors, primary, monitor, pixels(rect),
                                pixels({rect.left + keep.left, rect.top + keep.top, keep.width, keep.height}));
    }
};

using FakeWindow = FakeWindowOf<PlatformWindow>;

struct Launch {
    enum class Kind { file, url, folder, network, document, program, textEditor };
    Kind kind;
    std::string target;
    std::vector<std::string> arguments = {};
    bool operator==(const Launch&) const = default;
};

// A platform with a temporary program folder on the real file system, a scripted screen and
// cursor, and a record of messages, dialogs, menus and launches.
class FakePlatform : public PlatformServices {
public:
    FakePlatform();
    // With storage in place of the real file system's.
    explicit FakePlatform(std::unique_ptr<Storage> storage);
    ~FakePlatform() override;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    std::string programFolder() const override { return program.string(); }
    // The user's folders lie in the temporary folder too.
    UserFolders userFolders() const override { return {(folder / "config").string(), (folder / "data").string()}; }
    ScreenMetrics screenMetrics() const override;
    PixelPoint cursorPos() const override;
    std::int64_t nowMicroseconds() const override { return clock; }
    void sleepUntilMicroseconds(std::int64_t moment) override { clock = std::max(clock, moment); }
    void showFrame() override {
        ++frames;
        clock += 16000;
    }
    std::shared_ptr<const Picture> loadPicture(const std::string& path) override;
    std::shared_ptr<const Region> MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) override;
    // The English text itself, unless a test sets translation to stand in for a language.
    std::string translate(const char* text) const override { return translation ? translation(text) : text; }
    void messageBox(const std::string& text) override { messages.push_back(text); }
    // Each question is kept, and answered with the next of saveChoices; when none is left, with
    // Discard, as a user who goes on with the command.
    SaveChoice askToSaveChanges(const std::string& question) override {
        questions.push_back(question);
        if (saveChoices.empty()) return SaveChoice::discard;
        const SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }
    std::optional<FileDialogAnswer> openFileDialog(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> popupMenu(const std::vector<MenuItem>& items) override;
    void openFile(const std::string& path, LaunchDone done) override { launch({Launch::Kind::file, path}, done); }
    void openUrl(const std::string& address, LaunchDone done) override { launch({Launch::Kind::url, address}, done); }
    void openFolder(const std::string& path, LaunchDone done) override { launch({Launch::Kind::folder, path}, done); }
    void connectNetwork(const std::string& name, LaunchDone done) override {
        launch({Launch::Kind::network, name}, done);
    }
    LaunchResult openDocument(const std::string& path) override { return launchNow({Launch::Kind::document, path}); }
    LaunchResult openInTextEditor(const std::string& path) override {
        return launchNow({Launch::Kind::textEditor, path});
    }
    LaunchResult startProgram(const std::string& path, const std::vector<std::string>& arguments = {}) override {
        return launchNow({Launch::Kind::program, path, arguments});
    }
    bool claimInstance(int number, bool call) override;
    void whenCalled(std::function<void()> handler) override { calledHandler = std::move(handler); }
    void endProgram(int status = 0) override {
        ++endCount;
        endStatus = status;
    }

    // Lays the temporary folder out as an installed tree: the programs in bin/, the skins in
    // share/quorvanta/skins (moved there from the program folder), the manual in share/doc.
    void makeInstalled();

    void launched(const Launch& launch) {
        launches.push_back(launch);
        if (onLaunch) onLaunch(launch);
    }
    void launch(const Launch& what, const LaunchDone& done);
    LaunchResult launchNow(const Launch& what);

    // Helpers for building a program folder.
    std::filesystem::path path(const std::string& relative) const { return folder / relative; }
    void writeFile(const std::string& relative, const std::string& bytes) const;
    std::string readFile(const std::string& relative) const;
    // A Windows bitmap of the given size (24 bits, every pixel magenta but a grey square).
    void writeBitmap(const std::string& relative, int width, int height) const;

    std::filesystem::path folder;
    std::filesystem::path program;  // the program folder: the temporary folder, or its bin/
    int screenWidthPixels = 1024;
    int screenHeightPixels = 768;
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
    PixelPoint cursor;
    // Cursor positions handed out one per sample before cursor takes over; samples are counted.
    mutable std::deque<PixelPoint> cursorScript;
    mutable int cursorSamples = 0;
    std::int64_t clock = 0;  // microseconds
    int frames = 0;

    std::vector<std::string> messages;

    std::function<std::string(const char* text)> translation;
    std::vector<std::string> questions;
    std::deque<SaveChoice> saveChoices;
    bool shapeRefused = false;  // true: the window system cannot take any shape
    std::vector<Launch> launches;
    // Called at each launch, to see what the window looked like at that moment.
    std::function<void(const Launch&)> onLaunch;
    // Each launch has the next of these as its result, started when none is left: the ones that
    // return it as well as the ones that report it before they return, unless holdLaunches keeps
    // those reports in heldLaunches until the test gives them.
    std::deque<LaunchResult> launchResults;
    bool holdLaunches = false;
    std::vector<LaunchDone> heldLaunches;
    std::vector<int> runningElsewhere;  // instances another process has claimed
    std::vector<int> claimed;           // by this one
    std::vector<int> calls;             // instances this one called
    std::function<void()> calledHandler;
    int endStatus = 0;  // of the last end
    int endCount = 0;
    std::vector<FileDialogRequest> dialogRequests;
    std::deque<std::optional<FileDialogAnswer>> dialogAnswers;  // empty: the user cancels
    std::vector<std::vector<MenuItem>> menusShown;
    std::deque<std::optional<std::string>> menuAnswers;
};

}  // namespace quorvanta::testing

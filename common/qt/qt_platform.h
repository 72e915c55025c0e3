// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "instance_claim.h"
#include "platform.h"

namespace quorvanta {

// The platform services on Qt, on the window system Qt runs on (TheWindowSystem): X11, or the
// offscreen platform in tests.
class QtPlatform : public PlatformServices {
public:
    // title: the caption of every message box.
    explicit QtPlatform(std::string title);
    ~QtPlatform() override;

    std::string programFolder() const override;
    UserFolders userFolders() const override;
    // Chosen once; an installed layout makes the user's settings and skins folders.
    ProgramLayout layout() const override;
    ScreenMetrics screenMetrics() const override;
    PixelSize largestMonitorSize() const override;
    PixelPoint cursorPos() const override;
    std::int64_t nowMicroseconds() const override;
    void sleepUntilMicroseconds(std::int64_t moment) override;
    void showFrame() override;
    std::shared_ptr<const Picture> loadPicture(const std::string& path) override;
    std::shared_ptr<const Region> MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) override;
    std::string translate(const char* text) const override;
    void messageBox(const std::string& text) override;
    SaveChoice askToSaveChanges(const std::string& question) override;
    void showLockNotice(const std::string& text) override;
    std::optional<FileDialogAnswer> openFileDialog(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> popupMenu(const std::vector<MenuItem>& items) override;
    void openFile(const std::string& path, LaunchDone done) override;
    void openUrl(const std::string& address, LaunchDone done) override;
    void openFolder(const std::string& path, LaunchDone done) override;
    void connectNetwork(const std::string& name, LaunchDone done) override;
    LaunchResult openDocument(const std::string& path) override;
    LaunchResult openInTextEditor(const std::string& path) override;
    LaunchResult startProgram(const std::string& path, const std::vector<std::string>& arguments = {}) override;
    bool claimInstance(int number, bool call) override;
    void whenCalled(std::function<void()> handler) override;
    void endProgram(int status = 0) override;

    // True once endProgram ran; the program's main returns instead of entering its event loop.
    bool ended() const { return m_ended; }
    int exitStatus() const { return m_exitStatus; }

    // The window that owns the message boxes and file dialogs: they stay above it, only it waits
    // for them, and it has the keyboard again when they close. Without one (or while it is
    // hidden), they belong to the window the user acts in (DialogOwner).
    void setDialogOwner(QWidget* owner) { m_owner = owner; }

private:
    QWidget* dialogOwner() const;

    std::string m_title;
    QPointer<QWidget> m_owner;
    bool m_ended = false;
    int m_exitStatus = 0;
    bool m_shortcutOffered = false;
    mutable std::optional<ProgramLayout> m_layout;
    std::unique_ptr<QObject> m_helpers;  // the helper processes still running
    // The picture last loaded, with its file's bytes, until the event loop turns: the shape that
    // follows it is cut from the same file, which need not be decoded twice.
    struct LoadedPicture {
        std::string bytes;
        QImage image;
    };
    std::optional<LoadedPicture> m_lastPicture;
    InstanceClaims m_claims;
};

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher_window.h"
#include "platform.h"
#include "preferences.h"

namespace quorvanta {

// Makes the views of launcher windows: LauncherWidgets in the program, fakes in the tests.
class LauncherViewFactory {
public:
    virtual ~LauncherViewFactory() = default;
    virtual std::unique_ptr<LauncherView> createLauncherView() = 0;
    // Connects a view's events to the logic that owns it.
    virtual void attach(LauncherView& view, LauncherWindow& logic) = 0;
};

// The launcher program: the hidden menu holder menufrm that outlives the skin window, its popup
// menu, and the preferences dialog, which rebuilds the window when settings are saved.
class LauncherProgram : public PreferencesHost {
public:
    LauncherProgram(PlatformServices& platform, LauncherViewFactory& views, PreferencesView& preferencesView);

    // Creates and shows the first window; false when the program ended during its load step.
    bool start();

    // The popup menu: shown at the cursor, the chosen command run.
    void openPopupMenu();
    std::vector<MenuItem> menuItems() const;
    void runMenuCommand(const std::string& command);

    LauncherWindow& window() { return *m_window; }
    LauncherView& view() { return *m_view; }
    const LauncherMenu& menu() const { return m_menu; }
    Preferences& preferences() { return m_preferences; }

    int currentInstance() const override { return m_window->settings().lblCurrentInstance; }
    const PreferenceTexts& storedTexts() const override { return m_menu.texts; }
    ScreenMetrics currentMonitor() const override { return m_window->monitor(); }
    std::optional<std::string> rebuildWindow() override;

private:
    void createWindow(std::unique_ptr<LauncherView>& view, std::unique_ptr<LauncherWindow>& window);
    // Builds a new window with load and puts it in the place of the old one; on failure the old
    // one stays and the reason is returned.
    std::optional<std::string> replaceWindow(
        const std::function<std::optional<std::string>(LauncherWindow& window)>& load);
    void reloadSkin();
    void toggleStartAtLogin();
    // Says why a command of the menu could not do its work; the launcher goes on.
    void reportFailure(const char* message, const std::string& file);

    PlatformServices& m_platform;
    LauncherViewFactory& m_views;
    LauncherMenu m_menu;
    std::unique_ptr<LauncherView> m_view;
    std::unique_ptr<LauncherWindow> m_window;
    Preferences m_preferences;
};

}  // namespace quorvanta

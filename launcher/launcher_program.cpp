// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher_program.h"

#include "launcher_constants.h"
#include "start_at_login.h"
#include "storage_constants.h"
#include "text.h"

namespace quorvanta {

LauncherProgram::LauncherProgram(PlatformServices& platform, LauncherViewFactory& views,
                                 PreferencesView& preferencesView)
    : m_platform(platform), m_views(views), m_preferences(platform, preferencesView, *this) {
    // The two edit entries start with captions that name no skin.
    m_menu.mnunotepad = m_platform.translate(kMenuNotepadDefault);
    m_menu.mnuskineditor = m_platform.translate(kMenuSkinEditorDefault);
    // The request is forwarded to whichever window is current when it arrives, so it follows each
    // replacement and does nothing before start has made a window.
    m_platform.whenCalled([this] {
        if (m_window) m_window->WhenCalled();
    });
}

// The view is made first because the window is built on it. The launch callback goes to m_window
// at call time, the program's current window, not always the one made here. attach wires events
// only once both exist.
void LauncherProgram::createWindow(std::unique_ptr<LauncherView>& view,
                                   std::unique_ptr<LauncherWindow>& window) {
    view = m_views.createLauncherView();
    window = std::make_unique<LauncherWindow>(
        m_platform, *view, m_menu, [this] { openPopupMenu(); },
        [this](const LaunchSlot& slot, const LaunchResult& result) { m_window->LaunchFinished(slot, result); });
    m_views.attach(*view, *window);
}

// The view is shown only after a successful load; on false the new window stays but is never
// shown.
bool LauncherProgram::start() {
    createWindow(m_view, m_window);
    if (!m_window->load()) return false;
    m_view->showWindow();
    return true;
}

std::optional<std::string> LauncherProgram::rebuildWindow() {
    return replaceWindow([](LauncherWindow& window) { return window.reload(); });
}

std::optional<std::string> LauncherProgram::replaceWindow(
    const std::function<std::optional<std::string>(LauncherWindow& window)>& load) {
    std::unique_ptr<LauncherView> view;
    std::unique_ptr<LauncherWindow> window;
    // The new window is built with m_menu, so this copy lets a failed load leave the menu as the
    // window that stays had it.
    const LauncherMenu before = m_menu;
    createWindow(view, window);
    if (std::optional<std::string> failure = load(*window)) {
        m_menu = before;  // the captions and texts of the window that stays
        return failure;
    }
    // Only on success: the old view closes first, then the new pair takes the members and the new
    // view is shown.
    m_view->closeWindow();
    m_window = std::move(window);
    m_view = std::move(view);
    m_view->showWindow();
    return std::nullopt;
}

std::vector<MenuItem> LauncherProgram::menuItems() const {
    // Check marks are read fresh each time the menu is built: from the window's settings and from
    // StartsAtLogin. Dockable and Floating show opposite values of skin_dock, so exactly one is
    // checked.
    const LauncherSettings& settings = m_window->settings();
    const MenuItem separator = MenuSeparator();
    auto tr = [this](const char* caption) { return m_platform.translate(caption); };

    MenuItem dock = MenuEntry("mnudock", tr(kMenuDock));
    dock.children = {MenuCheckEntry("mnudocking", tr(kMenuDockable), settings.skin_dock),
                     MenuCheckEntry("mnufloating", tr(kMenuFloating), !settings.skin_dock), separator,
                     MenuCheckEntry("mnualwaysontop", tr(kMenuAlwaysOnTop), settings.skin_always_visible)};
    MenuItem setup = MenuEntry("mnuedit", tr(kMenuSetup));
    setup.children = {MenuEntry("mnusetup", tr(kMenuPreferences)),
                      MenuCheckEntry("mnustartatlogin", tr(kMenuStartAtLogin), StartsAtLogin(m_platform)),
                      separator,
                      MenuEntry("mnunotepad", m_menu.mnunotepad),
                      MenuEntry("mnuskineditor", m_menu.mnuskineditor),
                      separator,
                      MenuEntry("mnureload", tr(kMenuReload))};
    return {dock,
            setup,
            separator,
            MenuEntry("mnuabout", tr(kMenuAbout)),
            MenuEntry("mnuhelp", tr(kMenuHelp)),
            separator,
            MenuEntry("mnuclose", tr(kMenuQuit))};
}

void LauncherProgram::openPopupMenu() {
    if (std::optional<std::string> command = m_platform.popupMenu(menuItems())) runMenuCommand(*command);
}

// An unknown command does nothing. Commands that launch something hand their result to
// noteFailedLaunch with the notice that fits the kind of launch.
void LauncherProgram::runMenuCommand(const std::string& command) {
    if (command == "mnudocking") {
        m_window->setDocking(true);
    } else if (command == "mnufloating") {
        m_window->setDocking(false);
    } else if (command == "mnualwaysontop") {
        m_window->toggleAlwaysOnTop();
    } else if (command == "mnusetup") {
        m_preferences.open();
    } else if (command == "mnustartatlogin") {
        toggleStartAtLogin();
    } else if (command == "mnunotepad") {
        const std::string& skin = m_window->skinFilePath();
        m_window->noteFailedLaunch(kNoticeTextEditor, skin, m_platform.openInTextEditor(skin));
    } else if (command == "mnuskineditor") {
        const std::string editor = m_platform.layout().editorProgram;
        // After "--" the path is the file even should it start with a dash.
        m_window->noteFailedLaunch(kNoticeStart, editor, m_platform.startProgram(editor, {"--", m_window->skinFilePath()}));
    } else if (command == "mnureload") {
        reloadSkin();
    } else if (command == "mnuabout") {
        m_platform.messageBox(m_platform.translate(kAboutText));
    } else if (command == "mnuhelp") {
        const std::string manual = ManualPath(m_platform.layout());
        m_window->noteFailedLaunch(kNoticeOpen, manual, m_platform.openDocument(manual));
    } else if (command == "mnuclose") {
        // The window closes before the program is asked to end.
        m_view->closeWindow();
        m_platform.endProgram();
    }
}

void LauncherProgram::reloadSkin() {
    // previous stays valid during the load, because m_window changes only after the new window has
    // loaded.
    const LauncherWindow& previous = *m_window;
    if (std::optional<std::string> failure =
            replaceWindow([&previous](LauncherWindow& window) { return window.reloadSkin(previous); })) {
        m_platform.messageBox(FillPlaceholder(m_platform.translate(kMsgReloadFailed), "%REASON%", *failure));
    }
}

void LauncherProgram::toggleStartAtLogin() {
    // The attempt goes to the opposite of the current state, and that direction picks the message:
    // written when turning on, removed when turning off.
    const bool start = !StartsAtLogin(m_platform);
    if (!SetStartAtLogin(m_platform, start)) {
        reportFailure(start ? kMsgAutostartNotWritten : kMsgAutostartNotRemoved, m_platform.layout().autostartFile);
    }
}

void LauncherProgram::reportFailure(const char* message, const std::string& file) {
    // The message is translated first, then %FILE% in it is filled with the file's path.
    m_platform.messageBox(FillPlaceholder(m_platform.translate(message), "%FILE%", file));
}

}  // namespace quorvanta

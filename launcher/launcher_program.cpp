#include "launcher_program.h"

#include "launcher_constants.h"
#include "storage_constants.h"

namespace quorvanta {

LauncherProgram::LauncherProgram(PlatformServices& platform, LauncherViewFactory& views,
                                 PreferencesView& preferencesView)
    : m_platform(platform), m_views(views), m_preferences(platform, preferencesView, *this) {}

void LauncherProgram::createWindow(std::unique_ptr<LauncherView>& view, std::unique_ptr<LauncherWindow>& window) {
    view = m_views.createLauncherView();
    window = std::make_unique<LauncherWindow>(m_platform, *view, m_menu, [this] { openPopupMenu(); });
    m_views.attach(*view, *window);
}

bool LauncherProgram::start() {
    createWindow(m_view, m_window);
    if (!m_window->load()) return false;
    m_view->showWindow();
    return true;
}

std::optional<std::string> LauncherProgram::rebuildWindow() {
    std::unique_ptr<LauncherView> view;
    std::unique_ptr<LauncherWindow> window;
    const LauncherMenu before = m_menu;
    createWindow(view, window);
    if (std::optional<std::string> failure = window->reload()) {
        m_menu = before;  // the captions and texts of the window that stays
        return failure;
    }
    m_view->closeWindow();
    m_window = std::move(window);
    m_view = std::move(view);
    m_view->showWindow();
    return std::nullopt;
}

std::vector<MenuItem> LauncherProgram::menuItems() const {
    const LauncherSettings& settings = m_window->settings();
    auto item = [](const char* command, const std::string& caption, bool enabled = true) {
        MenuItem entry;
        entry.command = command;
        entry.caption = caption;
        entry.enabled = enabled;
        return entry;
    };
    auto check = [&](const char* command, const char* caption, bool checked) {
        MenuItem entry = item(command, caption);
        entry.checkable = true;
        entry.checked = checked;
        return entry;
    };
    MenuItem separator;
    separator.separator = true;

    MenuItem dock = item("mnudock", kMenuDock);
    dock.children = {check("mnudocking", kMenuDockable, settings.skin_dock),
                     check("mnufloating", kMenuFloating, !settings.skin_dock), separator,
                     check("mnualwaysontop", kMenuAlwaysOnTop, settings.skin_always_visible)};
    MenuItem setup = item("mnuedit", kMenuSetup);
    setup.children = {item("mnusetup", kMenuPreferences),
                      separator,
                      item("mnunotepad", m_menu.mnunotepad, false),
                      item("mnuskineditor", m_menu.mnuskineditor, false),
                      separator,
                      item("mnureload", kMenuReload, false)};
    return {dock, setup, separator, item("mnuabout", kMenuAbout), item("mnuhelp", kMenuHelp, false), separator,
            item("mnuclose", kMenuQuit)};
}

void LauncherProgram::openPopupMenu() {
    if (std::optional<std::string> command = m_platform.popupMenu(menuItems())) runMenuCommand(*command);
}

void LauncherProgram::runMenuCommand(const std::string& command) {
    if (command == "mnudocking") {
        m_window->setDocking(true);
    } else if (command == "mnufloating") {
        m_window->setDocking(false);
    } else if (command == "mnualwaysontop") {
        m_window->toggleAlwaysOnTop();
    } else if (command == "mnusetup") {
        m_preferences.open();
    } else if (command == "mnuabout") {
        m_platform.messageBox(kAboutText);
    } else if (command == "mnuclose") {
        m_view->closeWindow();
        m_platform.endProgram();
    }
}

}  // namespace quorvanta

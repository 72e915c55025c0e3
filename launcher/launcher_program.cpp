#include "launcher_program.h"

#include "launcher_constants.h"
#include "storage_constants.h"

namespace quorvanta {

LauncherProgram::LauncherProgram(PlatformServices& platform, LauncherViewFactory& views,
                                 PreferencesView& preferencesView)
    : m_platform(platform), m_views(views), m_preferences(platform, preferencesView, *this) {}

void LauncherProgram::createWindow(std::unique_ptr<LauncherView>& view,
                                   std::unique_ptr<LauncherWindow>& window) {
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
    const MenuItem separator = MenuSeparator();

    MenuItem dock = MenuEntry("mnudock", kMenuDock);
    dock.children = {MenuCheckEntry("mnudocking", kMenuDockable, settings.skin_dock),
                     MenuCheckEntry("mnufloating", kMenuFloating, !settings.skin_dock), separator,
                     MenuCheckEntry("mnualwaysontop", kMenuAlwaysOnTop, settings.skin_always_visible)};
    MenuItem setup = MenuEntry("mnuedit", kMenuSetup);
    setup.children = {MenuEntry("mnusetup", kMenuPreferences),
                      separator,
                      MenuEntry("mnunotepad", m_menu.mnunotepad, false),
                      MenuEntry("mnuskineditor", m_menu.mnuskineditor, false),
                      separator,
                      MenuEntry("mnureload", kMenuReload, false)};
    return {dock,
            setup,
            separator,
            MenuEntry("mnuabout", kMenuAbout),
            MenuEntry("mnuhelp", kMenuHelp, false),
            separator,
            MenuEntry("mnuclose", kMenuQuit)};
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

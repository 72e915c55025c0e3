// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include <QApplication>
#include <QIcon>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "pictures.h"
#include "qt_window_system.h"
#include "x11_window_system.h"
#ifdef QUORVANTA_LAYER_SHELL
#include "layer_shell_window_system.h"
#endif

namespace quorvanta {
namespace {

std::unique_ptr<WindowSystem> ChooseWindowSystem() {
    if (QGuiApplication::platformName() == X11WindowSystem::kQtPlatform)
        return std::make_unique<X11WindowSystem>();
#ifdef QUORVANTA_LAYER_SHELL
    if (QGuiApplication::platformName() == LayerShellWindowSystem::kQtPlatform)
        return std::make_unique<LayerShellWindowSystem>();
#endif
    return std::make_unique<QtWindowSystem>();
}

}  // namespace

WindowSystem& TheWindowSystem() {
    static const std::unique_ptr<WindowSystem> chosen = ChooseWindowSystem();
    return *chosen;
}

namespace {

std::vector<const char*> g_toldQt;  // the variables set for Qt alone

void TellQt(const char* name, const char* value) {
    ::setenv(name, value, 1);
    g_toldQt.push_back(name);
}

}  // namespace

namespace {

void ChoosePlatform([[maybe_unused]] bool dock) {
    if (std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("WAYLAND_DISPLAY") == nullptr) return;
#ifdef QUORVANTA_LAYER_SHELL
    if (dock && CompositorHasLayerShell()) {
        // XWayland still when Qt's Wayland platform is not installed.
        TellQt("QT_QPA_PLATFORM", "wayland;xcb");
        return;
    }
#endif
    TellQt("QT_QPA_PLATFORM", X11WindowSystem::kQtPlatform);
}

}  // namespace

void ChooseDisplayPlatform(bool dock) {
    ChoosePlatform(dock);
    // Qt on X11 scales by Xft.dpi / 96 besides what scales devices: every stored place and skin
    // would move and grow with the font setting. A Wayland compositor's scale is the device's.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool x11 = platform == nullptr || std::string_view(platform).starts_with(X11WindowSystem::kQtPlatform);
    if (x11 && std::getenv("QT_ENABLE_HIGHDPI_SCALING") == nullptr) TellQt("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void ForgetDisplayChoice() {
    for (const char* name : g_toldQt) ::unsetenv(name);
    g_toldQt.clear();
}

void SetProgramIdentity(const char* desktopName) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopName));
    // Window icons are drawn small (title bars, task bars, switchers); every size given is decoded
    // and sent with each window. That waits until the first window is on its way to the screen,
    // which needs none of it: the windows shown by then get the icon with the others.
    // The menus take the large ones from the icon theme.
    QTimer::singleShot(0, qApp, [] {
        TheWindowSystem().sendWindowChanges();
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64}) {
            QFile file(QString(":/icons/hicolor/%1x%1/apps/quorvanta.png").arg(size));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            const std::string_view data(bytes.constData(), std::size_t(bytes.size()));
            icon.addPixmap(QPixmap::fromImage(DecodePicture(data)));
        }
        QApplication::setWindowIcon(icon);
    });
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "launcher_program.h"
#include "preferences_dialog.h"
#include "qt_platform.h"
#include "storage_constants.h"
#include "window_system.h"

int main(int argc, char** argv) {
    quorvanta::ChooseDisplayPlatform(/*dock=*/true);
    QApplication app(argc, argv);
    quorvanta::ForgetDisplayChoice();
    quorvanta::SetProgramIdentity(quorvanta::kLauncherProgram);
    // The skin window is rebuilt when preferences are saved; that must not end the program.
    app.setQuitOnLastWindowClosed(false);

    quorvanta::QtPlatform platform(quorvanta::kLauncherTitle);
    quorvanta::PreferencesDialog preferences;
    quorvanta::LauncherWidgetFactory views(preferences);
    quorvanta::LauncherProgram program(platform, views, preferences);
    preferences.attach(program.preferences());
    if (!program.start() || platform.ended()) return 0;
    return app.exec();
}

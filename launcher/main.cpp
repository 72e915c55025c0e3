// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "launcher_program.h"
#include "preferences_dialog.h"
#include "qt_platform.h"
#include "storage_constants.h"
#include "translations.h"
#include "window_system.h"

int main(int argc, char** argv) {
    // A second start brings out the launcher that runs: --show says so, for a desktop's shortcut.
    const quorvanta::CommandLineRequest request = quorvanta::ReadCommandLine(
        argc, argv,
        {quorvanta::kLauncherProgram,
         QT_TRANSLATE_NOOP("Quorvanta",
                           "A skinnable desktop launcher: a shaped window whose hotspots open programs, files, "
                           "folders, web addresses and network connections."),
         false, true});
    if (request.exitStatus) return *request.exitStatus;
    quorvanta::ChooseDisplayPlatform(/*dock=*/true);
    if (const std::optional<std::string> problem = quorvanta::DisplayProblem(request)) {
        std::fprintf(stderr, "%s: %s\n", quorvanta::kLauncherProgram, problem->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    quorvanta::InstallTranslations();
    quorvanta::ForgetDisplayChoice();
    quorvanta::SetProgramIdentity(quorvanta::kLauncherProgram);
    // The skin window is rebuilt when preferences are saved; that must not end the program.
    app.setQuitOnLastWindowClosed(false);

    quorvanta::QtPlatform platform(quorvanta::kLauncherTitle);
    quorvanta::PreferencesDialog preferences;
    quorvanta::LauncherWidgetFactory views(preferences);
    quorvanta::LauncherProgram program(platform, views, preferences);
    preferences.attach(program.preferences());
    if (!program.start() || platform.ended()) return platform.exitStatus();
    return app.exec();
}

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "editor_constants.h"
#include "dialogs.h"
#include "editor_window.h"
#include "qt_platform.h"
#include "skin_editor.h"
#include "translations.h"
#include "window_system.h"

// The program's description is marked for translation here and translated later, once
// InstallTranslations has run.
int main(int argc, char** argv) {
    // A request that carries an exit status has already been fully handled by the command line, so
    // the program ends before any display is touched.
    const quorvanta::CommandLineRequest request = quorvanta::ReadCommandLine(
        argc, argv, {quorvanta::kEditorCommand,
                     QT_TRANSLATE_NOOP("Quorvanta", "The skin editor of Quorvanta: places hotspots on a picture."), true});
    if (request.exitStatus) return *request.exitStatus;
    // The display platform is chosen before QApplication is built, since Qt settles on its
    // platform when that object is made.
    quorvanta::ChooseDisplayPlatform(/*dock=*/false);
    if (const std::optional<std::string> problem = quorvanta::DisplayProblem(request)) {
        std::fprintf(stderr, "%s: %s\n", quorvanta::kEditorCommand, problem->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    quorvanta::InstallTranslations();
    quorvanta::ForgetDisplayChoice();
    quorvanta::SetProgramIdentity(quorvanta::kEditorDesktopName);
    quorvanta::QtPlatform platform(quorvanta::kEditorTitle);
    quorvanta::SkinEditor editor(platform);
    quorvanta::EditorWindow window(editor);
    // From here on, dialogs the platform opens belong to the main window.
    platform.setDialogOwner(&window);
    window.render();  // its title
    quorvanta::CentreOnScreen(window);
    window.show();
    // A skin description named on the command line (the launcher's "Edit in skin editor"),
    // taken as the file name's bytes.
    if (!request.files.empty()) {
        // Rendering again shows what opening changed. render fits the window anew whenever the
        // document number differs from the one it last fitted.
        editor.openSkinFile(request.files.front());
        window.render();
    }
    return app.exec();
}

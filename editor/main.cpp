// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "editor_constants.h"
#include "dialogs.h"
#include "editor_window.h"
#include "qt_platform.h"
#include "skin_editor.h"
#include "window_system.h"

int main(int argc, char** argv) {
    quorvanta::ChooseDisplayPlatform(/*dock=*/false);
    QApplication app(argc, argv);
    quorvanta::ForgetDisplayChoice();
    quorvanta::SetProgramIdentity(quorvanta::kEditorDesktopName);
    quorvanta::QtPlatform platform(quorvanta::kEditorTitle);
    quorvanta::SkinEditor editor(platform);
    quorvanta::EditorWindow window(editor);
    platform.setDialogOwner(&window);
    window.render();  // its title
    quorvanta::CentreOnScreen(window);
    window.show();
    // A skin description named on the command line (the launcher's "Edit in skin editor"),
    // taken as the file name's bytes.
    if (argc > 1) {
        editor.openSkinFile(argv[1]);
        window.render();
    }
    return app.exec();
}

#include <QApplication>

#include "editor_constants.h"
#include "editor_window.h"
#include "qt_platform.h"
#include "skin_editor.h"

int main(int argc, char** argv) {
    quorvanta::ChooseDisplayPlatform();
    QApplication app(argc, argv);
    quorvanta::QtPlatform platform(quorvanta::kEditorTitle);
    quorvanta::SkinEditor editor(platform);
    quorvanta::EditorWindow window(editor);
    window.winId();
    quorvanta::KeepOffTaskbar(window);
    quorvanta::CentreOnScreen(window);
    window.show();
    return app.exec();
}

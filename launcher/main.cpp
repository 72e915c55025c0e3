#include <QApplication>

#include "launcher_widget.h"
#include "launcher_window.h"
#include "qt_platform.h"
#include "storage_constants.h"

int main(int argc, char** argv) {
    quorvanta::ChooseDisplayPlatform();
    QApplication app(argc, argv);
    // The skin window is the only window; it may close and be built again without ending the program.
    app.setQuitOnLastWindowClosed(false);

    quorvanta::QtPlatform platform(quorvanta::kLauncherTitle);
    quorvanta::LauncherMenu menu;
    quorvanta::LauncherWidget view;
    quorvanta::LauncherWindow window(platform, view, menu);
    view.attach(window);
    if (!window.load() || platform.ended()) return 0;
    view.showWindow();
    return app.exec();
}

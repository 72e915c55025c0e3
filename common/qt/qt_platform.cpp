#include "qt_platform.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#undef signals  // GLib uses the word; Qt's keyword macro is not needed here
#include <gio/gdesktopappinfo.h>

#include "files.h"

namespace quorvanta {
namespace {

// Runs a modal dialog of the owner window, which has the keyboard again afterwards.
int ExecOwned(QDialog& dialog, QWidget* owner) {
    const int result = dialog.exec();
    dialog.hide();
    if (owner && owner->isVisible()) TakeKeyboardBack(*owner);
    return result;
}

QStringList FilterList(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const FileFilter& filter : filters) list << FromLocal(filter.description);
    return list;
}

std::optional<FileDialogAnswer> RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, FromLocal(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = FilterList(request.filters);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters[request.filterIndex]);
    if (!request.folder.empty()) dialog.setDirectory(FromLocal(request.folder));
    dialog.setDefaultSuffix(FromLocal(request.defaultSuffix));
    if (!request.initialPath.empty()) dialog.selectFile(FromLocal(request.initialPath));
    if (ExecOwned(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileDialogAnswer{ToLocal(dialog.selectedFiles().front()),
                            int(filters.indexOf(dialog.selectedNameFilter()))};
}

void AddMenuItems(QMenu& menu, const std::vector<MenuItem>& items,
                  std::map<QAction*, std::string>& commands) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.children.empty()) {
            QMenu* sub = menu.addMenu(FromLocal(item.caption));
            sub->setEnabled(item.enabled);
            AddMenuItems(*sub, item.children, commands);
        } else {
            QAction* action = menu.addAction(FromLocal(item.caption));
            action->setCheckable(item.checkable || item.checked);
            action->setChecked(item.checked);
            action->setEnabled(item.enabled);
            commands[action] = item.command;
        }
    }
}

}  // namespace

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

}  // namespace

void KeepOffTaskbar(QWidget& window) {
    if (QGuiApplication::platformName() != "xcb") return;  // the offscreen platform of the tests
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
}

void TakeKeyboardBack(QWidget& window) {
    window.activateWindow();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection =
        QGuiApplication::platformName() == "xcb" && x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // Qt may give the focus directly, which the manager undoes when it then handles the closed
    // window; a request to the manager is handled after it.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window.winId());
    request.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 1;  // from an application
    request.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

QRegion RegionWithoutColour(const QImage& image, Rgb key) {
    const QImage mask = image.createMaskFromColor(qRgb(key.red, key.green, key.blue), Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(mask));
}

void ChooseDisplayPlatform() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

float TwipsPerPixelX() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(1440.0 / screen->logicalDotsPerInchX()) : 15.0f;
}

float TwipsPerPixelY() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(1440.0 / screen->logicalDotsPerInchY()) : 15.0f;
}

QString LaunchTargetPath(const std::string& path, const std::string& baseFolder) {
    QString target = FromLocal(path);
    if (target == "~" || target.startsWith("~/")) target.replace(0, 1, QDir::homePath());
    if (QDir::isRelativePath(target)) target = QDir(FromLocal(baseFolder)).absoluteFilePath(target);
    return target;
}

void SetProgramIdentity(const char* desktopName) {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/hicolor/%1x%1/apps/quorvanta.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopName));
}

QRect TwipsToPixels(float left, float top, float width, float height) {
    const float tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    return QRect(qRound(left / tx), qRound(top / ty), qRound(width / tx), qRound(height / ty));
}

QString FromLocal(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

std::string ToLocal(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

int ButtonCode(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? kLeftButton : 0) |
           (buttons.testFlag(Qt::RightButton) ? kRightButton : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? kMiddleButton : 0);
}

void CentreOnScreen(QWidget& window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->geometry().center() - window.rect().center());
    }
}

QtPlatform::QtPlatform(std::string title) : m_title(std::move(title)) {}

std::string QtPlatform::programFolder() const {
    return ExecutableFolder();
}

UserFolders QtPlatform::userFolders() const {
    return {ToLocal(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
            ToLocal(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))};
}

ProgramLayout QtPlatform::layout() const {
    if (!m_layout) {
        m_layout = PlatformServices::layout();
        if (m_layout->installed) {
            // Writes and the file dialogs need these; a failure shows at the first write.
            QDir().mkpath(FromLocal(m_layout->settingsFolder));
            QDir().mkpath(FromLocal(m_layout->skinsFolders.front()));
        }
    }
    return *m_layout;
}

ScreenMetrics QtPlatform::screenMetrics() const {
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = TwipsPerPixelX();
    metrics.twipsPerPixelY = TwipsPerPixelY();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.width = float(screen->geometry().width()) * metrics.twipsPerPixelX;
        metrics.height = float(screen->geometry().height()) * metrics.twipsPerPixelY;
    }
    return metrics;
}

PixelPoint QtPlatform::cursorPos() const {
    QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

std::int64_t QtPlatform::nowMicroseconds() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void QtPlatform::sleepUntilMicroseconds(std::int64_t moment) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::microseconds(moment)));
}

void QtPlatform::showFrame() {
    // Window moves wait in the connection's buffer until the event loop runs; send them now.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (QGuiApplication::platformName() == "xcb" && x11->connection()) xcb_flush(x11->connection());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

std::shared_ptr<const Picture> QtPlatform::loadPicture(const std::string& path) {
    QImage image;
    if (!image.load(FromLocal(path)) || image.isNull()) return nullptr;
    return std::make_shared<QtPicture>(std::move(image));
}

std::shared_ptr<const Region> QtPlatform::MakeRgn(const std::string& bitmapPath, Rgb key) {
    QImage image;
    if (!image.load(FromLocal(bitmapPath)) || image.isNull()) return nullptr;
    return std::make_shared<QtRegion>(RegionWithoutColour(image, key));
}

void QtPlatform::messageBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, FromLocal(m_title), FromLocal(text), QMessageBox::Ok, m_owner);
    ExecOwned(box, m_owner);
}

std::optional<FileDialogAnswer> QtPlatform::openFileDialog(const FileDialogRequest& request) {
    return RunFileDialog(m_owner, request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogAnswer> QtPlatform::saveFileDialog(const FileDialogRequest& request) {
    return RunFileDialog(m_owner, request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtPlatform::popupMenu(const std::vector<MenuItem>& items) {
    QMenu menu;
    std::map<QAction*, std::string> commands;
    AddMenuItems(menu, items, commands);
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen || !commands.count(chosen)) return std::nullopt;
    return commands[chosen];
}

void QtPlatform::openFile(const std::string& path) {
    const QString base = FromLocal(layout().baseFolder);
    const QString target = LaunchTargetPath(path, layout().baseFolder);
    const QFileInfo info(target);
    if (info.isFile() && info.isExecutable()) {
        QProcess::startDetached(target, {}, base);
        return;
    }
    if (info.isFile() && target.endsWith(".desktop")) {
        // Started as a file manager starts it: the application the entry describes.
        if (GDesktopAppInfo* app = g_desktop_app_info_new_from_filename(target.toLocal8Bit().constData())) {
            g_app_info_launch(G_APP_INFO(app), nullptr, nullptr, nullptr);
            g_object_unref(app);
            return;
        }
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

void QtPlatform::openUrl(const std::string& address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(FromLocal(address)));
}

void QtPlatform::openFolder(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(LaunchTargetPath(path, layout().baseFolder)));
}

void QtPlatform::connectNetwork(const std::string& name) {
    QProcess::startDetached("nmcli", {"connection", "up", "id", FromLocal(name)});
}

bool QtPlatform::openDocument(const std::string& path) {
    // A missing document cannot be opened, whatever the desktop's handler would say.
    if (!QFileInfo(FromLocal(path)).isFile()) return false;
    // GIO asks the desktop's own choice of handler (mimeapps.list), with or without xdg-open.
    GFile* file = g_file_new_for_path(path.c_str());
    char* uri = g_file_get_uri(file);
    const bool opened = g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
    g_free(uri);
    g_object_unref(file);
    return opened;
}

bool QtPlatform::openInTextEditor(const std::string& path) {
    if (!QFileInfo(FromLocal(path)).isFile()) return false;
    // The handler of plain text, whatever type the file's name suggests (".qs" is taken for a
    // query language).
    GAppInfo* editor = g_app_info_get_default_for_type("text/plain", FALSE);
    if (!editor) return false;
    GFile* file = g_file_new_for_path(path.c_str());
    GList* files = g_list_append(nullptr, file);
    const bool opened = g_app_info_launch(editor, files, nullptr, nullptr);
    g_list_free(files);
    g_object_unref(file);
    g_object_unref(editor);
    return opened;
}

bool QtPlatform::startProgram(const std::string& path, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QFile::decodeName(argument.c_str());
    return QProcess::startDetached(QFile::decodeName(path.c_str()), list, FromLocal(layout().baseFolder));
}

void QtPlatform::endProgram() {
    m_ended = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QCoreApplication::exit(0);
}

}  // namespace quorvanta

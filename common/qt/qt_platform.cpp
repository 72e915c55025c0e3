#include "qt_platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QBitmap>
#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QProcess>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyleOptionMenuItem>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <thread>

#undef signals  // GLib uses the word; Qt's keyword macro is not needed here
#include <gio/gdesktopappinfo.h>

#include "files.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

// Hides the files a user may not run while the dialog's filter is one for programs; folders
// stay, to go through.
class ProgramsOnly : public QSortFilterProxyModel {
public:
    ProgramsOnly(QFileDialog& dialog, QStringList programFilters)
        : QSortFilterProxyModel(&dialog), m_dialog(dialog), m_programFilters(std::move(programFilters)) {}

protected:
    // The dialog refilters its folder whenever another filter is chosen.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!m_programFilters.contains(m_dialog.selectedNameFilter())) return true;
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || (info.isFile() && (info.isExecutable() || info.suffix() == "desktop"));
    }

private:
    QFileDialog& m_dialog;
    QStringList m_programFilters;
};

QStringList FilterList(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const FileFilter& filter : filters) list << FromLocal(filter.description);
    return list;
}

bool CanOwnDialogs(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && !window.isModal();
}

bool StaysOnTop(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return (native ? native->flags() : window.windowFlags()).testFlag(Qt::WindowStaysOnTopHint);
}

// A window of a topmost owner is topmost too: openbox keeps the dialogs of a dock below it
// otherwise, however they are stacked.
void TakeOwnersLayer(QWidget& window, const QWidget& owner) {
    const bool onTop = StaysOnTop(owner);
    if (StaysOnTop(window) == onTop) return;
    if (QWindow* native = window.windowHandle()) {
        native->setFlag(Qt::WindowStaysOnTopHint, onTop);  // without a new native window
    } else {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

// The windows SetOwner gave an owner, which Qt does not know as theirs.
struct OwnedWindow {
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
};
std::vector<OwnedWindow> g_ownedWindows;

// The shown windows that belong to owner: its dialogs, and the windows given it by SetOwner.
std::vector<QWidget*> OwnedWindows(const QWidget& owner) {
    std::vector<QWidget*> owned;
    for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible() && child->windowType() != Qt::ToolTip) owned.push_back(child);
    }
    for (const OwnedWindow& entry : g_ownedWindows) {
        if (entry.owner == &owner && entry.window && entry.window->isVisible()) owned.push_back(entry.window);
    }
    return owned;
}

// Remembers the window the user last pressed a button or a key in. Popups, tool tips and modal
// dialogs only pass by: the window they came from stays the one the user acts in. It also
// mends the size hints of every new native window.
class InputWatch : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> window;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:  // a shortcut's key press reaches no widget
                if (watched->isWidgetType()) {
                    QWidget* top = static_cast<QWidget*>(watched)->window();
                    if (CanOwnDialogs(*top)) window = top;
                }
                break;
            case QEvent::PlatformSurface:
                // With per-monitor scale factors Qt states an unset base size as -1 by -1 (scaled)
                // in the size hints, from which fluxbox makes a window 65535 pixels wide.
                if (auto* native = qobject_cast<QWindow*>(watched);
                    native && !native->baseSize().isValid() &&
                    static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                        QPlatformSurfaceEvent::SurfaceCreated) {
                    native->setBaseSize(QSize(0, 0));
                }
                break;
            default: break;
        }
        return false;
    }
};

QPointer<InputWatch> g_inputWatch;

// Runs a dialog of owner: its child, so transient for it and kept above it, and modal to it
// alone. Without an owner it is modal to the whole program.
int ExecOwned(QDialog& dialog, QWidget* owner) {
    if (owner) {
        dialog.setWindowModality(Qt::WindowModal);
        TakeOwnersLayer(dialog, *owner);
    }
    return dialog.exec();
}

// Once a dialog of owner is gone, owner has the keyboard again, unless it never takes it.
void GiveKeyboardBack(const QPointer<QWidget>& owner) {
    if (owner && owner->isVisible() && !owner->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        TakeKeyboardBack(*owner);
}

std::optional<FileDialogAnswer> RunFileDialog(const QPointer<QWidget>& owner, const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode) {
    // On the heap: should its owner go while it runs, the owner takes it along.
    const QPointer<QFileDialog> dialog = new QFileDialog(owner, FromLocal(request.title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = FilterList(request.filters);
    dialog->setNameFilters(filters);
    QStringList programFilters;
    for (const FileFilter& filter : request.filters) {
        if (filter.programs) programFilters << FromLocal(filter.description);
    }
    if (!programFilters.isEmpty()) dialog->setProxyModel(new ProgramsOnly(*dialog, programFilters));
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog->selectNameFilter(filters[request.filterIndex]);
    if (!request.folder.empty()) dialog->setDirectory(PathForDisplay(request.folder));
    dialog->setDefaultSuffix(FromLocal(request.defaultSuffix));
    if (!request.initialPath.empty()) dialog->selectFile(PathForDisplay(request.initialPath));
    const int result = ExecOwned(*dialog, owner);
    std::optional<FileDialogAnswer> answer;
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        answer = FileDialogAnswer{PathFromDialog(dialog->selectedFiles().front()),
                                  int(filters.indexOf(dialog->selectedNameFilter()))};
    }
    delete dialog;
    GiveKeyboardBack(owner);
    return answer;
}

// The style of popup menus: the desktop's, handed one palette for each set of colours a menu
// entry is drawn in. Fusion draws the arrow of a highlighted submenu entry with a palette
// copied anew at each paint and caches the picture under that copy, so every menu shown left
// pictures and their keys in the cache that nothing would find again.
class MenuStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!entry) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QStyleOptionMenuItem same = *entry;
        same.palette = knownPalette(entry->palette);
        QProxyStyle::drawPrimitive(element, &same, painter, widget);
    }

private:
    const QPalette& knownPalette(const QPalette& palette) const {
        for (const QPalette& known : m_palettes) {
            if (known == palette && known.resolveMask() == palette.resolveMask() &&
                known.currentColorGroup() == palette.currentColorGroup()) {
                return known;
            }
        }
        return m_palettes.emplace_back(palette);
    }

    mutable std::deque<QPalette> m_palettes;  // a deque keeps each where it is
};

// One for the program; it goes with the application.
QStyle* PopupMenuStyle() {
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    return style;
}

void AddMenuItems(QMenu& menu, const std::vector<MenuItem>& items,
                  std::map<QAction*, std::string>& commands) {
    menu.setStyle(PopupMenuStyle());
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

// Far beyond any screen, yet twice it still fits in an int.
constexpr double kPixelLimit = 1 << 20;

// No skin needs a larger picture file, and reading one whole would take the memory.
constexpr std::size_t kPictureFileLimit = std::size_t{256} << 20;

// A picture file's bytes. Only a regular file is read, so that a pipe in its place cannot hang us.
std::optional<std::string> ReadPictureFile(const std::string& path) {
    std::optional<std::string> bytes = ReadFileBytes(path, kPictureFileLimit + 1);
    if (bytes && bytes->size() > kPictureFileLimit) return std::nullopt;
    return bytes;
}

QImage DecodePicture(const std::string& bytes) {
    QImage image;
    image.loadFromData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return image;
}

// Starts a program, detached, in folder. GLib takes the path, the arguments and the folder as bytes.
// why, when given, receives GLib's reason for a failure.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& folder, std::string* why = nullptr) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<gchar*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    GError* error = nullptr;
    const gboolean started =
        g_spawn_async(folder.c_str(), argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error);
    if (error && why) *why = error->message;
    g_clear_error(&error);
    return started;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::uint32_t> LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (bytes.size() < at + count) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

constexpr const char* kReasonMissing = "it does not exist.";
constexpr const char* kReasonNoHandler = "no program is set to open it.";
constexpr const char* kReasonNoTextEditor = "no program is set to open plain text.";
constexpr const char* kReasonNoProgram = "its desktop entry names no program that can be started.";
constexpr const char* kReasonNotStarted = "it could not be started: ";
constexpr const char* kReasonNotAddress = "it is not an address.";
constexpr const char* kReasonNotFolder = "it is not a folder.";
constexpr const char* kReasonNoNmcli = "nmcli, which brings up network connections, could not be started.";

LaunchResult Failed(std::string reason) {
    return {false, std::move(reason)};
}

// GIO says "not supported" when nothing handles an address or a file's type.
LaunchResult GioResult(gboolean launched, GError* error) {
    if (launched) return {};
    std::string reason = kReasonNoHandler;
    if (error && !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED)) reason = error->message + std::string(".");
    g_clear_error(&error);
    return Failed(reason);
}

// With the program the desktop's associations choose, as a file manager opens it; unlike
// xdg-open, GIO tells at once when there is none.
LaunchResult OpenWithHandler(const std::string& uri) {
    GError* error = nullptr;
    const gboolean launched = g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error);
    return GioResult(launched, error);
}

// nmcli's own last word on the failure, when it gave one.
std::string NmcliReason(const QByteArray& errors, QProcess::ExitStatus status, int code) {
    if (status == QProcess::CrashExit) return "nmcli stopped unexpectedly.";
    const QByteArray last = errors.trimmed().split('\n').last().trimmed();
    if (!last.isEmpty()) return "nmcli: " + last.toStdString();
    return "nmcli ended with code " + std::to_string(code) + ".";
}

}  // namespace

ChannelDepths BitmapChannelDepths(std::string_view file) {
    constexpr std::uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (file.substr(0, 2) != "BM") return {};
    const auto headerSize = LittleEndian(file, 14, 4);
    const auto bits = LittleEndian(file, 28, 2);
    const auto compression = LittleEndian(file, 30, 4);
    if (!headerSize || *headerSize < 40 || !bits || !compression) return {};
    if (*bits != 16 && *bits != 32) return {};
    if (*compression == kUncompressed) return *bits == 16 ? ChannelDepths{5, 5, 5} : ChannelDepths{};
    if (*compression != kBitFields && *compression != kAlphaBitFields) return {};
    // The masks follow a 40-byte header, and stand at the same place inside the larger headers.
    const auto red = LittleEndian(file, 54, 4), green = LittleEndian(file, 58, 4),
               blue = LittleEndian(file, 62, 4);
    if (!red || !green || !blue) return {};
    auto depth = [](std::uint32_t mask) {
        const int count = std::popcount(mask);
        return count == 0 || count > 8 ? 8 : count;
    };
    return {depth(*red), depth(*green), depth(*blue)};
}

namespace {

// Each name is asked of the server once: some are needed on every pointer movement.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    const auto key = std::make_pair(connection, std::string(name));
    if (const auto found = known.find(key); found != known.end()) return found->second;
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    if (atom != XCB_ATOM_NONE) known.emplace(key, atom);
    return atom;
}

// nullptr on other platforms, such as the offscreen platform of the tests.
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Qt sends a window's shape as one request of its rectangles; a request longer than the server
// takes ends the connection, and the program with it.
bool FitsShapeRequest(const QRegion& region) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return true;
    constexpr std::uint64_t kHeaderBytes = 16, kRectangleBytes = 8;  // ShapeRectangles, xcb_rectangle_t
    const std::uint64_t limit = std::uint64_t(xcb_get_maximum_request_length(connection)) * 4;
    return kHeaderBytes + kRectangleBytes * std::uint64_t(region.rectCount()) <= limit;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A request about window to the window manager, which handles it in turn with the events it has.
void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* type,
                      std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom(connection, type);
    std::copy(data.begin(), data.end(), request.data.data32);
    xcb_send_event(connection, 0, RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

}  // namespace

bool PointerWatch::eventFilter(QObject* object, QEvent* event) {
    if (object->isWindowType()) {
        if (event->type() == QEvent::Leave) {
            m_left = true;
            m_where = QCursor::pos();
        } else if (event->type() == QEvent::Enter) {
            m_left = false;
        }
    }
    return false;
}

bool PointerWatch::unseen(const QPoint& pos) const { return m_left && pos == m_where; }

namespace {

bool AskWhetherXWayland() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    const char name[] = "XWAYLAND";
    const xcb_query_extension_cookie_t cookie = xcb_query_extension(connection, uint16_t(strlen(name)), name);
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const bool present = reply && reply->present;
    free(reply);
    if (present) return true;
    // Older XWayland servers lack the extension but name their outputs after themselves.
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name().startsWith("XWAYLAND")) return true;
    }
    return false;
}

}  // namespace

bool RunsOnXWayland() {
    static const bool xwayland = AskWhetherXWayland();  // the server does not change
    return xwayland;
}

void KeepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
}

void TakeKeyboardBack(QWidget& window) {
    window.activateWindow();
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // Qt may give the focus directly, which the manager undoes when it then handles the closed
    // window; a request to the manager is handled after it. Source 1: from an application.
    AskWindowManager(connection, xcb_window_t(window.winId()), "_NET_ACTIVE_WINDOW", {1, XCB_CURRENT_TIME});
}

void OwnerLayerChanged(QWidget& owner) {
    for (QWidget* owned : OwnedWindows(owner)) {
        TakeOwnersLayer(*owned, owner);
        OwnerLayerChanged(*owned);
    }
}

namespace {

// How the window manager, if one runs, takes a request to raise a window.
enum class Raising { direct, restack, restackUnsupported };

// A manager names its check window on the root; the requests it takes are listed there too.
// What it takes is asked once per manager: only the check is asked on each raise.
Raising HowToRaise(xcb_connection_t* connection) {
    xcb_get_property_reply_t* check = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, RootWindow(connection), Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    xcb_window_t manager = XCB_NONE;
    if (check && xcb_get_property_value_length(check) >= int(sizeof(xcb_window_t))) {
        manager = *static_cast<const xcb_window_t*>(xcb_get_property_value(check));
    }
    free(check);
    if (manager == XCB_NONE) return Raising::direct;

    static xcb_window_t asked = XCB_NONE;
    static bool restacks = false;
    if (manager != asked) {
        asked = manager;
        restacks = false;
        const xcb_atom_t restack = Atom(connection, "_NET_RESTACK_WINDOW");
        xcb_get_property_reply_t* supported = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, RootWindow(connection), Atom(connection, "_NET_SUPPORTED"),
                             XCB_ATOM_ATOM, 0, 4096),
            nullptr);
        if (supported) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported));
            const int count = xcb_get_property_value_length(supported) / int(sizeof(xcb_atom_t));
            restacks = std::find(atoms, atoms + count, restack) != atoms + count;
        }
        free(supported);
    }
    return restacks ? Raising::restack : Raising::restackUnsupported;
}

void RaiseWithOwned(QWidget& window, xcb_connection_t* connection, Raising raising) {
    if (raising == Raising::direct) {
        window.raise();
    } else if (raising == Raising::restack) {
        // A window manager stacks the windows it manages: asked directly, some only restack the
        // window inside its frame, others move it back within its monitor. Requests from a pager
        // (source 2) are obeyed; no sibling: the top of its layer.
        AskWindowManager(connection, xcb_window_t(window.winId()), "_NET_RESTACK_WINDOW",
                         {2, XCB_NONE, XCB_STACK_MODE_ABOVE});
    } else {
        // A manager that does not take that request (xfwm4) takes the direct one.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, xcb_window_t(window.winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_flush(connection);
    }
    // Managers that do not know the windows as the owner's would leave them below it now.
    for (QWidget* owned : OwnedWindows(window)) RaiseWithOwned(*owned, connection, raising);
}

}  // namespace

void RaiseWindow(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        window.raise();
        for (QWidget* owned : OwnedWindows(window)) RaiseWindow(*owned);
        return;
    }
    RaiseWithOwned(window, connection, HowToRaise(connection));
}

void StandAsDock(QWidget& window) {
    QWindow* native = window.windowHandle();
    if (!native) return;
    // Qt's X11 platform takes the window type from this property (its value 0x4 is a dock) each
    // time it writes the window's flags, and it writes them only when they change.
    native->setProperty("_q_xcb_wm_window_type", 0x4);
    const Qt::WindowFlags flags = native->flags();
    native->setFlags(flags ^ Qt::WindowDoesNotAcceptFocus);
    native->setFlags(flags);
}

void PlaceNativeWindow(QWidget& window, const QRect& rect) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
    const uint32_t values[] = {uint32_t(rect.x()), uint32_t(rect.y()), uint32_t(rect.width()), uint32_t(rect.height())};
    xcb_configure_window(connection, xcb_window_t(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
}

QRegion RegionWithoutColour(const QImage& image, Rgb key, ChannelDepths depths) {
    const QRgb keyColour = qRgb(key.red, key.green, key.blue);
    if (depths == ChannelDepths{}) {
        return QRegion(QBitmap::fromImage(image.createMaskFromColor(keyColour, Qt::MaskInColor)));
    }
    // A channel of fewer bits stores full intensity as its largest value, which the decoder widens
    // without filling the low bits (31 of 5 bits becomes 248): only the file's own bits count.
    auto high = [](int bits) { return (0xff << (8 - std::clamp(bits, 1, 8))) & 0xff; };
    const QRgb mask = qRgb(high(depths.red), high(depths.green), high(depths.blue));
    QImage exact = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < exact.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(exact.scanLine(y));
        for (int x = 0; x < exact.width(); ++x) {
            if ((line[x] & mask) == (keyColour & mask)) line[x] = keyColour;
        }
    }
    return QRegion(QBitmap::fromImage(exact.createMaskFromColor(keyColour, Qt::MaskInColor)));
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

std::string LaunchTargetPath(const std::string& path, const std::string& baseFolder) {
    std::string target = path;
    if (target == "~" || target.starts_with("~/")) {
        target.replace(0, 1, QFile::encodeName(QDir::homePath()).toStdString());
    }
    if (target.empty() || target.front() != '/') target = baseFolder + "/" + target;
    return target;
}

QString PathForDisplay(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QUrl FileUrl(const std::string& path) {
    return QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

std::string PathFromDialog(const QString& chosen) {
    namespace fs = std::filesystem;
    const std::string direct = QFile::encodeName(chosen).toStdString();
    std::error_code ec;
    if (fs::symlink_status(direct, ec).type() != fs::file_type::not_found || !chosen.startsWith('/'))
        return direct;
    std::string path;
    for (const QString& part : chosen.split('/', Qt::SkipEmptyParts)) {
        std::string name = QFile::encodeName(part).toStdString();
        if (fs::symlink_status(path + "/" + name, ec).type() == fs::file_type::not_found) {
            int matches = 0;
            std::string found;
            for (fs::directory_iterator it(path.empty() ? "/" : path, ec), end; !ec && it != end;
                 it.increment(ec)) {
                const std::string entry = it->path().filename().string();
                if (QFile::decodeName(QByteArray::fromStdString(entry)) == part) {
                    found = entry;
                    ++matches;
                }
            }
            if (matches == 1) name = found;  // with none it is a new name, with several no one can tell
        }
        path += "/" + name;
    }
    return path;
}

void SetProgramIdentity(const char* desktopName) {
    // Window icons are drawn small (title bars, task bars, switchers); every size given is decoded
    // and sent with each window at start-up. The menus take the large ones from the icon theme.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QString(":/icons/hicolor/%1x%1/apps/quorvanta.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopName));
}

QRect TwipsToPixels(float left, float top, float width, float height) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    return PixelRect(left / tx, top / ty, width / tx, height / ty);
}

QRect PixelRect(double left, double top, double width, double height) {
    auto clamp = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, -kPixelLimit, kPixelLimit);
    };
    const double l = clamp(left), t = clamp(top);
    return QRect(qRound(l), qRound(t), qRound(clamp(left + width) - l), qRound(clamp(top + height) - t));
}

QString PlainToolTip(const QString& text) {
    // Blanks kept as they are: a plain tip is never wrapped either.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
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

QWidget* DialogOwner() {
    QWidget* owner = g_inputWatch ? g_inputWatch->window.data() : nullptr;
    if (!owner || !owner->isVisible()) owner = QApplication::activeWindow();
    return owner && owner->isVisible() && CanOwnDialogs(*owner) ? owner : nullptr;
}

void SetOwner(QWidget& window, QWidget& owner) {
    std::erase_if(g_ownedWindows, [&window](const OwnedWindow& entry) { return !entry.window || entry.window == &window; });
    g_ownedWindows.push_back({&window, &owner});
    TakeOwnersLayer(window, owner);
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.isVisible()) return;
    const xcb_window_t parent = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(connection);
    RaiseWindow(window);  // a window that enters the topmost band may come in below its owner
}

void CentreOnScreen(QWidget& window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->geometry().center() - window.rect().center());
    }
}

// Where the pointer is said to be when X cannot see it: beyond every window a launcher can have.
constexpr int kUnseenPointer = -32768;

struct QtPlatform::Claim {
    ~Claim() {
        // The server first: closing it removes its socket by name, which once the claim is gone
        // may be the next copy's.
        server.close();
        if (lock >= 0) ::close(lock);  // closing lets the claim go
    }
    int lock = -1;
    QLocalServer server;
};

QtPlatform::QtPlatform(std::string title) : m_title(std::move(title)), m_helpers(std::make_unique<QObject>()) {
    if (qApp && !g_inputWatch) {
        g_inputWatch = new InputWatch(qApp);
        qApp->installEventFilter(g_inputWatch);
    }
    if (qApp && RunsOnXWayland()) {
        m_pointer = std::make_unique<PointerWatch>();
        qApp->installEventFilter(m_pointer.get());
    }
}

QWidget* QtPlatform::dialogOwner() const {
    return m_owner && m_owner->isVisible() ? m_owner.data() : DialogOwner();
}

QtPlatform::~QtPlatform() {
    // A helper still running ends with the program (its QProcess goes with m_helpers); the logic
    // that waited for it is gone, so nobody is told.
    for (QProcess* process : m_helpers->findChildren<QProcess*>()) process->disconnect();
}

std::string QtPlatform::programFolder() const {
    return ExecutableFolder();
}

UserFolders QtPlatform::userFolders() const {
    return UserFoldersFromEnvironment();
}

ProgramLayout QtPlatform::layout() const {
    if (!m_layout) {
        m_layout = PlatformServices::layout();
        if (m_layout->installed) {
            // Writes and the file dialogs need these; a failure shows at the first write. The
            // settings folder is the user's alone: no one else can read it or put anything in it.
            std::error_code ec;
            std::filesystem::create_directories(FolderOf(m_layout->settingsFolder), ec);
            ::mkdir(m_layout->settingsFolder.c_str(), 0700);
            std::filesystem::create_directories(m_layout->skinsFolders.front(), ec);
        }
    }
    return *m_layout;
}

PixelSize QtPlatform::largestMonitorSize() const {
    PixelSize largest;
    for (QScreen* screen : QGuiApplication::screens()) {
        largest.width = std::max(largest.width, screen->geometry().width());
        largest.height = std::max(largest.height, screen->geometry().height());
    }
    return largest;
}

ScreenMetrics QtPlatform::screenMetrics() const {
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = TwipsPerPixelX();
    metrics.twipsPerPixelY = TwipsPerPixelY();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        metrics.left = float(area.x()) * metrics.twipsPerPixelX;
        metrics.top = float(area.y()) * metrics.twipsPerPixelY;
        metrics.width = float(area.width()) * metrics.twipsPerPixelX;
        metrics.height = float(area.height()) * metrics.twipsPerPixelY;
    }
    return metrics;
}

PixelPoint QtPlatform::cursorPos() const {
    const QPoint pos = QCursor::pos();
    if (m_pointer && m_pointer->unseen(pos)) return {kUnseenPointer, kUnseenPointer};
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

void SendWindowChanges() {
    if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}

void QtPlatform::showFrame() {
    SendWindowChanges();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

std::shared_ptr<const Picture> QtPlatform::loadPicture(const std::string& path) {
    std::optional<std::string> bytes = ReadPictureFile(path);
    QImage image = bytes ? DecodePicture(*bytes) : QImage();
    if (image.isNull()) return nullptr;
    return std::make_shared<QtPicture>(std::move(image));
}

std::shared_ptr<const Region> QtPlatform::MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) {
    std::optional<std::string> bytes = ReadPictureFile(bitmapPath);
    QImage image = bytes ? DecodePicture(*bytes) : QImage();
    if (image.isNull()) return nullptr;
    // What lies beyond the window is never seen, and would only swell the shape.
    const QRect part = image.rect().intersected(QRect(0, 0, shown.width, shown.height));
    if (part != image.rect()) image = image.copy(part);
    QRegion region = RegionWithoutColour(image, key, BitmapChannelDepths(*bytes));
    if (!FitsShapeRequest(region)) return nullptr;
    return std::make_shared<QtRegion>(std::move(region));
}

void QtPlatform::messageBox(const std::string& text) {
    const QPointer<QWidget> owner = dialogOwner();
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, FromLocal(m_title), FromLocal(text), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);  // messages quote paths and names from files, never markup
    ExecOwned(*box, owner);
    delete box;
    GiveKeyboardBack(owner);
}

void QtPlatform::showLockNotice(const std::string& text) {
    // From the event loop: the file operation that met the lock may be half way through the
    // logic's work, which a modal loop run now would let timers and calls see.
    QTimer::singleShot(0, m_helpers.get(), [this, text] { messageBox(text); });
}

std::optional<FileDialogAnswer> QtPlatform::openFileDialog(const FileDialogRequest& request) {
    return RunFileDialog(dialogOwner(), request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogAnswer> QtPlatform::saveFileDialog(const FileDialogRequest& request) {
    return RunFileDialog(dialogOwner(), request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtPlatform::popupMenu(const std::vector<MenuItem>& items) {
    QMenu menu;
    std::map<QAction*, std::string> commands;
    AddMenuItems(menu, items, commands);
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen || !commands.count(chosen)) return std::nullopt;
    return commands[chosen];
}

void QtPlatform::openFile(const std::string& path, LaunchDone done) {
    const std::string base = layout().baseFolder;
    const std::string target = LaunchTargetPath(path, base);
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return done(Failed(kReasonMissing));
    const bool isFile = S_ISREG(info.st_mode);
    if (isFile && ::access(target.c_str(), X_OK) == 0) {
        std::string why;
        if (SpawnDetached(target, {}, base, &why)) return done(LaunchResult());
        return done(Failed(kReasonNotStarted + why + "."));
    }
    if (isFile && target.ends_with(".desktop")) {
        // Started as a file manager starts it: the application the entry describes. GIO refuses
        // an entry whose program it cannot find; one without any is ours to refuse.
        GDesktopAppInfo* app = g_desktop_app_info_new_from_filename(target.c_str());
        if (app && !g_app_info_get_commandline(G_APP_INFO(app))) g_clear_object(&app);
        if (!app) return done(Failed(kReasonNoProgram));
        GError* error = nullptr;
        const gboolean launched = g_app_info_launch(G_APP_INFO(app), nullptr, nullptr, &error);
        g_object_unref(app);
        return done(GioResult(launched, error));
    }
    done(OpenWithHandler(FileUrl(target).toEncoded().toStdString()));
}

void QtPlatform::openUrl(const std::string& address, LaunchDone done) {
    const QUrl url = QUrl::fromUserInput(FromLocal(address));
    if (!url.isValid() || url.isEmpty()) return done(Failed(kReasonNotAddress));
    if (url.isLocalFile()) {
        const std::string target = QFile::encodeName(url.toLocalFile()).toStdString();
        if (::access(target.c_str(), F_OK) != 0) return done(Failed(kReasonMissing));
        return done(OpenWithHandler(FileUrl(target).toEncoded().toStdString()));
    }
    done(OpenWithHandler(url.toEncoded().toStdString()));
}

void QtPlatform::openFolder(const std::string& path, LaunchDone done) {
    const std::string target = LaunchTargetPath(path, layout().baseFolder);
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return done(Failed(kReasonMissing));
    if (!S_ISDIR(info.st_mode)) return done(Failed(kReasonNotFolder));
    done(OpenWithHandler(FileUrl(target).toEncoded().toStdString()));
}

void QtPlatform::connectNetwork(const std::string& name, LaunchDone done) {
    // nmcli ends when the connection is up or has failed; its exit code is the only word on it.
    auto* process = new QProcess(m_helpers.get());
    auto finish = [process, done](const LaunchResult& result) {
        process->disconnect();
        process->deleteLater();
        done(result);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish(Failed(kReasonNoNmcli));
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, finish](int code, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && code == 0) return finish(LaunchResult());
                         finish(Failed(NmcliReason(process->readAllStandardError(), status, code)));
                     });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start("nmcli", {"connection", "up", "id", FromLocal(name)});
}

LaunchResult QtPlatform::openDocument(const std::string& path) {
    // A missing document cannot be opened, whatever the desktop's handler would say.
    if (!IsRegularFile(path)) return Failed(kReasonMissing);
    return OpenWithHandler(FileUrl(path).toEncoded().toStdString());
}

LaunchResult QtPlatform::openInTextEditor(const std::string& path) {
    if (!IsRegularFile(path)) return Failed(kReasonMissing);
    // The handler of plain text, whatever type the file's name suggests (".qs" is taken for a
    // query language).
    GAppInfo* editor = g_app_info_get_default_for_type("text/plain", FALSE);
    if (!editor) return Failed(kReasonNoTextEditor);
    GFile* file = g_file_new_for_path(path.c_str());
    GList* files = g_list_append(nullptr, file);
    GError* error = nullptr;
    const gboolean opened = g_app_info_launch(editor, files, nullptr, &error);
    g_list_free(files);
    g_object_unref(file);
    g_object_unref(editor);
    return GioResult(opened, error);
}

LaunchResult QtPlatform::startProgram(const std::string& path, const std::vector<std::string>& arguments) {
    if (::access(path.c_str(), F_OK) != 0) return Failed(kReasonMissing);
    std::string why;
    if (SpawnDetached(path, arguments, layout().baseFolder, &why)) return {};
    return Failed(kReasonNotStarted + why + ".");
}

std::string QtPlatform::claimPath(int number) const {
    // Only a folder of the user's own: in a shared one, such as /tmp, another user could take the
    // claim first and stop every start.
    const std::string place = UserLockFolder();
    if (place.empty()) return {};
    // The folder's bytes: a name that is no valid text must not share its key with another.
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(programFolder(), ec);
    const std::string folder = ec ? programFolder() : canonical.string();
    const QByteArray key =
        QCryptographicHash::hash(QByteArrayView(folder.data(), qsizetype(folder.size())), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return place + "/" + kLauncherProgram + "-" + key.toStdString() + "-" + std::to_string(number);
}

bool QtPlatform::claimInstance(int number, bool call) {
    if (m_claims.count(number)) return true;
    const std::string path = claimPath(number);
    // A claim that cannot be made says nothing of another copy: rather run than not.
    auto unclaimed = [number](const std::string& why) {
        std::fprintf(stderr, "%s: instance %d runs without a claim on a single copy: %s\n", kLauncherProgram, number,
                     why.c_str());
        return true;
    };
    if (path.empty()) return unclaimed("there is no folder for it that only the user can write.");
    auto claim = std::make_unique<Claim>();
    // The lock is the file's flock, which ends with its process however it ends, so whatever a
    // file left behind holds, garbage or nothing, is no claim. Its name sits in the user's own
    // folder; a link put there is not followed.
    const std::string lockFile = path + ".lock";
    claim->lock = OpenLockFile(lockFile);
    if (claim->lock < 0) return unclaimed(lockFile + ": " + std::strerror(errno) + ".");
    if (::flock(claim->lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return unclaimed(lockFile + ": " + std::strerror(errno) + ".");
        if (call) {
            // Being called is all the message: the running copy knows what to do.
            QLocalSocket socket;
            socket.connectToServer(FromLocal(path + ".socket"));
            if (socket.waitForConnected(2000)) socket.disconnectFromServer();
        }
        std::fprintf(stderr, "%s: instance %d already runs in another process%s; this start ends.\n",
                     kLauncherProgram, number, call ? ", which was called to the front" : "");
        return false;
    }
    const QString socketPath = FromLocal(path + ".socket");
    // The lock is ours, so a socket left there is a crashed copy's.
    QLocalServer::removeServer(socketPath);
    QLocalServer& server = claim->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this, &server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) socket->deleteLater();
        if (m_called) m_called();
    });
    server.listen(socketPath);
    m_claims[number] = std::move(claim);
    return true;
}

void QtPlatform::whenCalled(std::function<void()> handler) { m_called = std::move(handler); }

void QtPlatform::endProgram() {
    m_ended = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QCoreApplication::exit(0);
}

}  // namespace quorvanta

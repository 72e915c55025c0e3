#include "qt_platform.h"

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include "dialogs.h"
#include "files.h"
#include "launching.h"
#include "pictures.h"
#include "text_conversions.h"
#include "units.h"

namespace quorvanta {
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

void OwnerLayerChanged(QWidget& owner) { FollowOwnersLayer(owner); }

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

void ChooseDisplayPlatform() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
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

void SetOwner(QWidget& window, QWidget& owner) {
    RememberOwner(window, owner);
    TakeOwnersLayer(window, owner);
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.isVisible()) return;
    const xcb_window_t parent = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(connection);
    RaiseWindow(window);  // a window that enters the topmost band may come in below its owner
}

void SendWindowChanges() {
    if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}


// Where the pointer is said to be when X cannot see it: beyond every window a launcher can have.
constexpr int kUnseenPointer = -32768;

QtPlatform::QtPlatform(std::string title) : m_title(std::move(title)), m_helpers(std::make_unique<QObject>()) {
    WatchUserInput();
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

void QtPlatform::showFrame() {
    SendWindowChanges();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

std::shared_ptr<const Picture> QtPlatform::loadPicture(const std::string& path) {
    QImage image = ReadPicture(path);
    if (image.isNull()) return nullptr;
    return std::make_shared<QtPicture>(std::move(image));
}

std::shared_ptr<const Region> QtPlatform::MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) {
    std::optional<QRegion> region = ReadShape(bitmapPath, key, QSize(shown.width, shown.height));
    if (!region || !FitsShapeRequest(*region)) return nullptr;
    return std::make_shared<QtRegion>(std::move(*region));
}

void QtPlatform::messageBox(const std::string& text) {
    ShowMessage(dialogOwner(), FromLocal(m_title), FromLocal(text));
}

void QtPlatform::showLockNotice(const std::string& text) {
    // From the event loop: the file operation that met the lock may be half way through the
    // logic's work, which a modal loop run now would let timers and calls see.
    QTimer::singleShot(0, m_helpers.get(), [this, text] { messageBox(text); });
}

std::optional<FileDialogAnswer> QtPlatform::openFileDialog(const FileDialogRequest& request) {
    return OpenFileDialog(dialogOwner(), request);
}

std::optional<FileDialogAnswer> QtPlatform::saveFileDialog(const FileDialogRequest& request) {
    return SaveFileDialog(dialogOwner(), request);
}

std::optional<std::string> QtPlatform::popupMenu(const std::vector<MenuItem>& items) {
    return PopupMenu(items);
}

void QtPlatform::openFile(const std::string& path, LaunchDone done) {
    OpenFile(path, layout().baseFolder, done);
}

void QtPlatform::openUrl(const std::string& address, LaunchDone done) {
    OpenUrl(address, done);
}

void QtPlatform::openFolder(const std::string& path, LaunchDone done) {
    OpenFolder(path, layout().baseFolder, done);
}

void QtPlatform::connectNetwork(const std::string& name, LaunchDone done) {
    ConnectNetwork(name, *m_helpers, std::move(done));
}

LaunchResult QtPlatform::openDocument(const std::string& path) {
    return OpenDocument(path);
}

LaunchResult QtPlatform::openInTextEditor(const std::string& path) {
    return OpenInTextEditor(path);
}

LaunchResult QtPlatform::startProgram(const std::string& path, const std::vector<std::string>& arguments) {
    return StartProgram(path, arguments, layout().baseFolder);
}

bool QtPlatform::claimInstance(int number, bool call) {
    return m_claims.claim(number, call, programFolder());
}

void QtPlatform::whenCalled(std::function<void()> handler) { m_claims.whenCalled(std::move(handler)); }

void QtPlatform::endProgram() {
    m_ended = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QCoreApplication::exit(0);
}

}  // namespace quorvanta

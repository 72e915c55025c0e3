// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "dialogs.h"
#include "files.h"
#include "portal_shortcut.h"
#include "launching.h"
#include "pictures.h"
#include "text_conversions.h"
#include "units.h"
#include "window_system.h"

namespace quorvanta {

// Where the pointer is said to be when X cannot see it: beyond every window a launcher can have.
constexpr int kUnseenPointer = -32768;

QtPlatform::QtPlatform(std::string title) : m_title(std::move(title)), m_helpers(std::make_unique<QObject>()) {
    WatchUserInput();
    // Chosen now, so that it watches the pointer from the start where it has to.
    if (qApp) TheWindowSystem();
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
    const QPoint pos = TheWindowSystem().pointerPosition();
    if (TheWindowSystem().pointerUnseen(pos)) return {kUnseenPointer, kUnseenPointer};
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
    TheWindowSystem().sendWindowChanges();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

std::shared_ptr<const Picture> QtPlatform::loadPicture(const std::string& path) {
    std::optional<std::string> bytes = ReadPictureBytes(path);
    QImage image = bytes ? DecodePicture(*bytes) : QImage();
    if (image.isNull()) return nullptr;
    if (!m_lastPicture) QTimer::singleShot(0, m_helpers.get(), [this] { m_lastPicture.reset(); });
    const ChannelDepths depths = BitmapChannelDepths(*bytes);
    m_lastPicture = LoadedPicture{std::move(*bytes), image};
    return std::make_shared<QtPicture>(std::move(image), FindCompanions(path), depths);
}

std::shared_ptr<const Region> QtPlatform::MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) {
    std::optional<std::string> bytes = ReadPictureBytes(bitmapPath);
    if (!bytes) return nullptr;
    // The file is read again all the same: it may have changed since.
    const bool known = m_lastPicture && m_lastPicture->bytes == *bytes;
    QImage image = known ? m_lastPicture->image : DecodePicture(*bytes);
    m_lastPicture.reset();
    std::optional<PictureShape> shape = ShapeOf(std::move(image), *bytes, key, QSize(shown.width, shown.height));
    if (!shape || !TheWindowSystem().fitsShapeRequest(shape->region) || !TheWindowSystem().fitsShapeRequest(shape->seen))
        return nullptr;
    return std::make_shared<QtRegion>(std::move(shape->region), std::move(shape->seen));
}

std::string QtPlatform::translate(const char* text) const {
    return ToLocal(Translated(text));
}

void QtPlatform::messageBox(const std::string& text) {
    ShowMessage(dialogOwner(), Translated(m_title.c_str()), FromLocal(text));
}

SaveChoice QtPlatform::askToSaveChanges(const std::string& question) {
    return AskToSaveChanges(dialogOwner(), Translated(m_title.c_str()), FromLocal(question));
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
    const bool claimed = m_claims.claim(number, call, programFolder());
    // The first launcher is what a start calls out; a key bound to "Show launcher" does the same.
    // Offered a while after the start, so that loading what asks costs the first frame nothing.
    if (claimed && number == 1 && !m_shortcutOffered) {
        m_shortcutOffered = true;
        QTimer::singleShot(std::chrono::seconds(1), qApp, [this] {
            OfferShowShortcut([this] { m_claims.call(); });
        });
    }
    return claimed;
}

void QtPlatform::whenCalled(std::function<void()> handler) { m_claims.whenCalled(std::move(handler)); }

void QtPlatform::endProgram(int status) {
    m_ended = true;
    m_exitStatus = status;
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QCoreApplication::exit(status);
}

}  // namespace quorvanta

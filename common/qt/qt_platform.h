#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "instance_claim.h"
#include "platform.h"

namespace quorvanta {

// Before the application object exists: a Wayland session runs us on XWayland, since a Wayland
// client cannot place its own window. A platform the user chose is left alone.
void ChooseDisplayPlatform();

// Under XWayland the pointer position X clients read stops where the pointer last was over an
// X window while it is over a native Wayland window, so a launcher would never see it go. It
// does see it leave: a pointer that left the program's windows and has not moved for X since is
// somewhere X cannot see. Watches the events of every window once installed on the application.
class PointerWatch : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override;
    // pos: the position X reports now.
    bool unseen(const QPoint& pos) const;

private:
    bool m_left = false;
    QPoint m_where;
};

// True on XWayland.
bool RunsOnXWayland();

// The platform services on Qt: X11 through Qt's xcb platform, or offscreen in tests.
class QtPlatform : public PlatformServices {
public:
    // title: the caption of every message box.
    explicit QtPlatform(std::string title);
    ~QtPlatform() override;

    std::string programFolder() const override;
    UserFolders userFolders() const override;
    // Chosen once; an installed layout makes the user's settings and skins folders.
    ProgramLayout layout() const override;
    ScreenMetrics screenMetrics() const override;
    PixelSize largestMonitorSize() const override;
    PixelPoint cursorPos() const override;
    std::int64_t nowMicroseconds() const override;
    void sleepUntilMicroseconds(std::int64_t moment) override;
    void showFrame() override;
    std::shared_ptr<const Picture> loadPicture(const std::string& path) override;
    std::shared_ptr<const Region> MakeRgn(const std::string& bitmapPath, Rgb key, PixelSize shown) override;
    void messageBox(const std::string& text) override;
    void showLockNotice(const std::string& text) override;
    std::optional<FileDialogAnswer> openFileDialog(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> popupMenu(const std::vector<MenuItem>& items) override;
    void openFile(const std::string& path, LaunchDone done) override;
    void openUrl(const std::string& address, LaunchDone done) override;
    void openFolder(const std::string& path, LaunchDone done) override;
    void connectNetwork(const std::string& name, LaunchDone done) override;
    LaunchResult openDocument(const std::string& path) override;
    LaunchResult openInTextEditor(const std::string& path) override;
    LaunchResult startProgram(const std::string& path, const std::vector<std::string>& arguments = {}) override;
    bool claimInstance(int number, bool call) override;
    void whenCalled(std::function<void()> handler) override;
    void endProgram() override;

    // True once endProgram ran; the program's main returns instead of entering its event loop.
    bool ended() const { return m_ended; }

    // The window that owns the message boxes and file dialogs: they stay above it, only it waits
    // for them, and it has the keyboard again when they close. Without one (or while it is
    // hidden), they belong to the window the user acts in (DialogOwner).
    void setDialogOwner(QWidget* owner) { m_owner = owner; }

private:
    QWidget* dialogOwner() const;

    std::string m_title;
    QPointer<QWidget> m_owner;
    bool m_ended = false;
    mutable std::optional<ProgramLayout> m_layout;
    std::unique_ptr<QObject> m_helpers;  // the helper processes still running
    InstanceClaims m_claims;
    std::unique_ptr<PointerWatch> m_pointer;
};

// The program's icon on all its windows, and the desktop entry (without ".desktop") that
// desktops match its windows with.
void SetProgramIdentity(const char* desktopName);

// Keeps a top-level window off the task bar and the pager. Qt has no flag for it; the state
// must be on the native window before it is mapped (Qt merges its own states into it), so call
// it before every show.
void KeepOffTaskbar(class QWidget& window);

// Makes a top-level window a dock for the window manager. Every common manager leaves a dock
// where the program puts it, partly off the screen included, while most pull a normal window
// back onto the screen. Managers read the type when the window is mapped: call it once the
// native window exists and before its first show.
void StandAsDock(QWidget& window);

// Moves and sizes a shown top-level window's native window on the X server without asking Qt,
// for a place Qt would take for where the window already is.
void PlaceNativeWindow(QWidget& window, const QRect& rect);

// Makes the window active again after a window of its own closed. Window managers skip a window
// kept off the task bar when they pass the keyboard on, so it is asked for.
void TakeKeyboardBack(QWidget& window);

// Brings a shown window to the top of its layer, and the windows it owns (its dialogs, and those
// given it by SetOwner) above it; a managed window through its window manager.
void RaiseWindow(QWidget& window);

// After owner entered or left the topmost band: the windows it owns follow it.
void OwnerLayerChanged(QWidget& owner);

// Window moves wait in the X connection's buffer until the event loop runs: sends them now.
void SendWindowChanges();

// Tells the window manager that a shown window without a parent is a dialog of owner, so that
// it stays above owner, and makes it topmost while owner is. Qt is not told: to Qt, owner would
// then wait for the window's own modal dialogs too. Qt sets its own choice whenever it maps the
// window, so call this after each show.
void SetOwner(QWidget& window, QWidget& owner);

}  // namespace quorvanta

#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <string>

#include "platform.h"

namespace quorvanta {

class QtPicture : public Picture {
public:
    explicit QtPicture(QImage image) : m_image(std::move(image)) {}
    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

class QtRegion : public Region {
public:
    explicit QtRegion(QRegion region) : m_region(std::move(region)) {}
    const QRegion& region() const { return m_region; }

private:
    QRegion m_region;
};

// The region of an image's pixels that are not of the key colour.
QRegion RegionWithoutColour(const QImage& image, Rgb key);

// Before the application object exists: a Wayland session runs us on XWayland, since a Wayland
// client cannot place its own window. A platform the user chose is left alone.
void ChooseDisplayPlatform();

// The platform services on Qt: X11 through Qt's xcb platform, or offscreen in tests.
class QtPlatform : public PlatformServices {
public:
    // title: the caption of every message box.
    explicit QtPlatform(std::string title);

    std::string programFolder() const override;
    UserFolders userFolders() const override;
    // Chosen once; an installed layout makes the user's settings and skins folders.
    ProgramLayout layout() const override;
    ScreenMetrics screenMetrics() const override;
    PixelPoint cursorPos() const override;
    std::int64_t nowMicroseconds() const override;
    void sleepUntilMicroseconds(std::int64_t moment) override;
    void showFrame() override;
    std::shared_ptr<const Picture> loadPicture(const std::string& path) override;
    std::shared_ptr<const Region> MakeRgn(const std::string& bitmapPath, Rgb key) override;
    void messageBox(const std::string& text) override;
    std::optional<FileDialogAnswer> openFileDialog(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> popupMenu(const std::vector<MenuItem>& items) override;
    void openFile(const std::string& path) override;
    void openUrl(const std::string& address) override;
    void openFolder(const std::string& path) override;
    void connectNetwork(const std::string& name) override;
    bool openDocument(const std::string& path) override;
    bool openInTextEditor(const std::string& path) override;
    bool startProgram(const std::string& path, const std::vector<std::string>& arguments = {}) override;
    void endProgram() override;

    // True once endProgram ran; the program's main returns instead of entering its event loop.
    bool ended() const { return m_ended; }

    // The window that owns the message boxes and file dialogs: they stay above it, and it has the
    // keyboard again when they close.
    void setDialogOwner(QWidget* owner) { m_owner = owner; }

private:
    std::string m_title;
    QPointer<QWidget> m_owner;
    bool m_ended = false;
    mutable std::optional<ProgramLayout> m_layout;
};

// The program's icon on all its windows, and the desktop entry (without ".desktop") that
// desktops match its windows with.
void SetProgramIdentity(const char* desktopName);

// Where a launch target lies: a leading "~" stands for the home folder, and a relative path
// is taken from the layout's base folder, the launcher's working folder.
QString LaunchTargetPath(const std::string& path, const std::string& baseFolder);

// Keeps a top-level window off the task bar and the pager. Qt has no flag for it; the state
// must be on the native window before it is mapped (Qt merges its own states into it), so call
// it before every show.
void KeepOffTaskbar(class QWidget& window);

// Makes the window active again after a window of its own closed. Window managers skip a window
// kept off the task bar when they pass the keyboard on, so it is asked for.
void TakeKeyboardBack(QWidget& window);

// Twips per pixel of the primary screen, horizontally and vertically.
float TwipsPerPixelX();
float TwipsPerPixelY();

// A place given in twips, in pixels of the primary screen.
QRect TwipsToPixels(float left, float top, float width, float height);

// Texts of the logic are in the system's local 8-bit encoding.
QString FromLocal(const std::string& text);
std::string ToLocal(const QString& text);

// Qt's mouse buttons as the logic numbers them (kLeftButton, kRightButton, kMiddleButton).
int ButtonCode(Qt::MouseButtons buttons);

// Puts a top-level window in the middle of the primary screen.
void CentreOnScreen(QWidget& window);

}  // namespace quorvanta

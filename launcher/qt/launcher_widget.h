// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>

#include "launcher_window.h"

class QScreen;

namespace quorvanta {

class QtPicture;

// The skin window on screen: a borderless shaped window that draws the skin's picture and
// carries 64 transparent hotspot areas. It draws and forwards; LauncherWindow decides.
//
// The window is drawn on one monitor. Its native window is the part of it that lies on that
// monitor, and the face inside it, which draws and takes the mouse, is placed so that the
// picture stands where the logic put it: the rest, in another monitor or off the desktop, is
// not there at all. So no window manager has a window beyond the screen to pull back, a window
// hidden at an edge shared with another monitor shows only its lip, and the native window
// never straddles monitors of different scale factors.
class LauncherWidget : public QWidget, public LauncherView {
public:
    LauncherWidget();
    ~LauncherWidget() override;

    TwipRect windowGeometry() const override;
    void setWindowGeometry(const TwipRect& rect) override;
    ScreenMetrics screenMetrics(const TwipRect& keep) override;
    void setCaption(const std::string& caption) override;
    void SetOnTop() override;
    void SetNotOnTop() override;
    void setTimerEnabled(bool enabled) override;
    bool notifyNextPointerMotion(std::function<void()> moved) override;
    // Called once the window is first on the screen.
    void whenFirstShown(std::function<void()> shown) { m_firstShown = std::move(shown); }
    void setPicture(std::shared_ptr<const Picture> picture) override;
    void SetWindowRgn(std::shared_ptr<const Region> region) override;
    void showWindow() override;
    void closeWindow() override;
    void showHotspot(int index, const HotspotArea& area) override;
    void takeHotspotPointer(int index) override;
    void showMovePointer() override;
    void showArrowPointer() override;
    void showNotice(const std::string& text, int milliseconds) override;
    bool placedAsAsked() const override;
    void takeKeyboard() override;

    // The logic that receives this window's events.
    void attach(LauncherWindow& logic);

    // Hotspot 1 to 64; nullptr beyond.
    QWidget* hotspot(int index);
    // What draws the skin and takes the mouse: the whole window, wherever its native part is.
    QWidget* face() const { return m_face; }
    bool timerEnabled() const { return m_timer.isActive(); }
    bool onTop() const;
    // The note of the last failed launch; nullptr before the first.
    QLabel* notice() const { return m_notice; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The menu key, or Shift+F10, opens the popup menu beside the window while it has the keyboard.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setOnTop(bool onTop);
    // Takes the monitor that the window stands on by the rules of screenMetrics.
    void chooseMonitor();
    // Makes the native window the part of the window that lies on its monitor.
    void showOnMonitor();
    // Chooses the monitor, and moves the window onto it when it would show nothing there.
    void keepWithinReach();
    // A monitor came, went or changed: the window stays where it can be reached.
    void monitorsChanged();
    void watchMonitor(QScreen* screen);

    LauncherWindow* m_logic = nullptr;
    QWidget* m_face = nullptr;
    std::shared_ptr<const QtPicture> m_picture;
    // The picture's alpha is drawn: it has some, and a compositor blends the window with what is
    // below it. Decided before the window is first shown, which makes it translucent then.
    bool m_blended = false;
    QRegion m_shape;  // of the whole window, empty until the skin gives one
    // Where the logic put the window, in pixels. What it reads back: Qt's own idea of the place
    // follows the server's replies, which come in later.
    QRect m_place;
    // Where the native window was last put: the part of it on its monitor, or all of it where its
    // shape cuts it there.
    QRect m_native;
    QRect m_keep;     // the part that keeps it on its monitor, from its top-left corner
    QPointer<QScreen> m_monitor;
    QTimer m_timer;
    std::function<void()> m_firstShown;
    std::array<QWidget*, 64> m_hotspots{};
    bool m_shown = false;
    QLabel* m_notice = nullptr;
    QTimer m_noticeTimer;
    bool m_awaitsMotion = false;
    bool m_keyboardLent = false;  // takeKeyboard lent it the keyboard, until it is passed on
};

// Where a note of the given size goes beside a window: on the side with more room on the
// screen, level with the window, and wholly on the screen.
QPoint NoticePlace(const QRect& window, const QSize& note, const QRect& screen);

// The pointing hand shown over hotspots.
QCursor HandCursor();


}  // namespace quorvanta

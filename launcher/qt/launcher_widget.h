#pragma once

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

#include "launcher_window.h"

namespace quorvanta {

// The skin window on screen: a borderless shaped window that draws the skin's picture and
// carries 64 transparent hotspot areas. It draws and forwards; LauncherWindow decides.
class LauncherWidget : public QWidget, public LauncherView {
public:
    LauncherWidget();

    TwipRect windowGeometry() const override;
    void setWindowGeometry(const TwipRect& rect) override;
    void setCaption(const std::string& caption) override;
    void SetOnTop() override;
    void SetNotOnTop() override;
    void setTimerEnabled(bool enabled) override;
    void setPicture(std::shared_ptr<const Picture> picture) override;
    void SetWindowRgn(std::shared_ptr<const Region> region) override;
    void showWindow() override;
    void closeWindow() override;
    void showHotspot(int index, const HotspotArea& area) override;
    void takeHotspotPointer(int index) override;
    void showMovePointer() override;
    void showArrowPointer() override;
    void showNotice(const std::string& text, int milliseconds) override;

    // The logic that receives this window's events.
    void attach(LauncherWindow& logic);

    QWidget* hotspot(int index) const { return m_hotspots.at(static_cast<std::size_t>(index - 1)); }
    bool timerEnabled() const { return m_timer.isActive(); }
    bool onTop() const;
    // The note of the last failed launch; nullptr before the first.
    QLabel* notice() const { return m_notice; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setOnTop(bool onTop);

    LauncherWindow* m_logic = nullptr;
    // Where the logic put the window, in pixels. What it reads back: Qt's own idea of the place
    // follows the server's replies, which come in later.
    QRect m_place;
    QImage m_picture;
    QTimer m_timer;
    std::array<QWidget*, 64> m_hotspots{};
    bool m_shown = false;
    QLabel* m_notice = nullptr;
    QTimer m_noticeTimer;
};

// Where a note of the given size goes beside a window: on the side with more room on the
// screen, level with the window, and wholly on the screen.
QPoint NoticePlace(const QRect& window, const QSize& note, const QRect& screen);

// The pointing hand shown over hotspots.
QCursor HandCursor();


}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher_widget.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "launcher_constants.h"
#include "monitors.h"
#include "pictures.h"
#include "skin_description.h"
#include "dialogs.h"
#include "text_conversions.h"
#include "units.h"
#include "window_system.h"

namespace quorvanta {
namespace {

// The hand: a filled shape, outlined in black where it meets the transparent background. It lies
// within these columns and rows.
constexpr int kHandLeft = 12, kHandRight = 27, kHandTop = 16, kHandBottom = 30;

bool HandFill(int x, int y) {
    const bool index = x >= 17 && x <= 19 && y >= 16 && y <= 26;
    const bool middle = x >= 21 && x <= 23 && y >= 19 && y <= 26;
    const bool ring = x >= 25 && x <= 27 && y >= 20 && y <= 26;
    const bool palm = x >= 14 && x <= 27 && y >= 25 && y <= 30 && !(x == 14 && y == 30) && !(x == 27 && y == 30);
    const bool thumb = x >= 12 && x <= 16 && y >= 22 && y <= 27 && (x - 12) >= (y - 22) - 2 && !(x == 12 && y == 22);
    return index || middle || ring || palm || thumb;
}

// A hotspot area: it keeps its mouse events to itself, as the face's drag must not start on it,
// and reports a button released over it.
class HotspotWidget : public QWidget {
public:
    HotspotWidget(QWidget* parent, int index, LauncherWindow*& logic) : QWidget(parent), m_index(index), m_logic(logic) {
        setAttribute(Qt::WA_NoMousePropagation);
    }
    // What a click of the left button does: its target opens.
    void press() {
        if (m_logic) m_logic->HotspotMouseUp(m_index, kLeftButton);
    }
    // Its tip, as plain text: its name to screen readers.
    void setTip(const QString& tip) {
        m_tip = tip;
        setToolTip(PlainToolTip(tip));
    }
    const QString& tip() const { return m_tip; }
    int index() const { return m_index; }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (m_logic) m_logic->HotspotMouseUp(m_index, ButtonCode(event->button()));
    }

private:
    int m_index;
    LauncherWindow*& m_logic;
    QString m_tip;
};

// A hotspot to screen readers: a button named by its tip, which their press opens.
class HotspotAccessible : public QAccessibleWidget {
public:
    explicit HotspotAccessible(HotspotWidget* hotspot) : QAccessibleWidget(hotspot, QAccessible::Button) {}
    QString text(QAccessible::Text kind) const override {
        const auto* hotspot = static_cast<const HotspotWidget*>(widget());
        if (kind == QAccessible::Name) {
            return hotspot->tip().isEmpty() ? Translated(QT_TRANSLATE_NOOP("Quorvanta", "Hotspot %1")).arg(hotspot->index()) : hotspot->tip();
        }
        if (kind == QAccessible::Description) return {};  // the tip is the name already
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<HotspotWidget*>(widget())->press();
    }
};

// The note of a failed launch: a click puts it away before its time.
class NoticeLabel : public QLabel {
public:
    explicit NoticeLabel(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint) {}

protected:
    void mousePressEvent(QMouseEvent*) override { hide(); }
};

constexpr int kNoticeGap = 4;  // pixels between the window and its note
constexpr int kKeyboardLoanWait = 2000;  // milliseconds for the keyboard to arrive once asked for

// Lines break only between words, so a word wider than a line would be cut off: it is shortened
// in its middle instead, which keeps both ends of a path or address.
QString FitWords(const QString& text, const QFontMetrics& metrics, int width) {
    QString fitted, word;
    auto addWord = [&] {
        const bool tooWide = metrics.horizontalAdvance(word) > width;
        fitted += tooWide ? metrics.elidedText(word, Qt::ElideMiddle, width) : word;
        word.clear();
    };
    for (QChar c : text) {
        if (c.isSpace()) {
            addWord();
            fitted += c;
        } else {
            word += c;
        }
    }
    addWord();
    return fitted;
}

// The whole skin window: it draws the picture and reports the mouse in window pixels.
class FaceWidget : public QWidget {
public:
    FaceWidget(QWidget* parent, const std::shared_ptr<const QtPicture>& picture, const bool& blended,
               LauncherWindow*& logic)
        : QWidget(parent), m_picture(picture), m_blended(blended), m_logic(logic) {
        setMouseTracking(true);  // every movement re-applies the topmost state
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A translucent window is not cut to its shape, only its input is: what the shape leaves
        // out is not drawn.
        const QWidget* top = window();
        if (top->testAttribute(Qt::WA_TranslucentBackground) && !top->mask().isEmpty())
            painter.setClipRegion(top->mask().translated(-pos()));
        // Drawn at the monitor's scale from the closest drawing, one image pixel to a device pixel.
        if (m_picture) painter.drawImage(0, 0, m_picture->imageFor(devicePixelRatioF(), m_blended));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (m_logic) {
            m_logic->MouseDown(ButtonCode(event->button()), float(event->position().x()),
                               float(event->position().y()));
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_logic) {
            m_logic->MouseMove(ButtonCode(event->buttons()), float(event->position().x()),
                               float(event->position().y()));
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (m_logic) m_logic->MouseUp(ButtonCode(event->button()));
    }

public:
    // What a click of the right button does: the menu opens.
    void showMenu() {
        if (m_logic) m_logic->MouseUp(kRightButton);
    }

private:
    const std::shared_ptr<const QtPicture>& m_picture;
    const bool& m_blended;
    LauncherWindow*& m_logic;
};

// The skin to screen readers: named as its window, with its menu as an action.
class FaceAccessible : public QAccessibleWidget {
public:
    explicit FaceAccessible(FaceWidget* face) : QAccessibleWidget(face, QAccessible::Pane) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return widget()->window()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction()) static_cast<FaceWidget*>(widget())->showMenu();
    }
};

QAccessibleInterface* LauncherAccessible(const QString&, QObject* object) {
    if (auto* hotspot = dynamic_cast<HotspotWidget*>(object)) return new HotspotAccessible(hotspot);
    if (auto* face = dynamic_cast<FaceWidget*>(object)) return new FaceAccessible(face);
    return nullptr;
}

DesktopRect ToDesktopRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

QRect ToQRect(const DesktopRect& rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }

}  // namespace

QPoint NoticePlace(const QRect& window, const QSize& note, const QRect& screen) {
    // A docked window is mostly off the screen: the note goes beside the part that shows.
    const QRect shown = window.intersects(screen) ? window.intersected(screen) : window;
    const int roomLeft = shown.left() - screen.left();
    const int roomRight = screen.right() - shown.right();
    const int roomAbove = shown.top() - screen.top();
    const int roomBelow = screen.bottom() - shown.bottom();
    QPoint at;
    if (std::max(roomLeft, roomRight) >= note.width() + kNoticeGap) {
        at.setX(roomRight >= roomLeft ? shown.right() + 1 + kNoticeGap : shown.left() - kNoticeGap - note.width());
        at.setY(shown.top());
    } else {
        at.setX(shown.left());
        at.setY(roomBelow >= roomAbove ? shown.bottom() + 1 + kNoticeGap : shown.top() - kNoticeGap - note.height());
    }
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - note.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - note.height())));
    return at;
}

QCursor HandCursor() {
    // In a cursor bitmap 1 is black; the mask says which pixels are drawn at all.
    QImage colour(kHandSize, kHandSize, QImage::Format_Mono);
    QImage mask(kHandSize, kHandSize, QImage::Format_Mono);
    colour.fill(0);
    mask.fill(0);
    // Only the hand's box and the ring of pixels round it can be drawn.
    for (int y = kHandTop - 1; y <= kHandBottom + 1; ++y) {
        for (int x = kHandLeft - 1; x <= kHandRight + 1; ++x) {
            bool fill = HandFill(x, y);
            bool edge = false;
            for (int dy = -1; dy <= 1 && !fill && !edge; ++dy) {
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = HandFill(x + dx, y + dy);
            }
            if (fill || edge) mask.setPixel(x, y, 1);
            if (edge) colour.setPixel(x, y, 1);
        }
    }
    return QCursor(QBitmap::fromImage(colour), QBitmap::fromImage(mask), kHandHotX, kHandHotY);
}

LauncherWidget::LauncherWidget() : m_place(geometry()) {
    // The launcher takes no keyboard input. A window that accepts focus is focused by some managers
    // when clicked, and when that arrives after the click's popup menu has opened, it closes the menu.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus);
    setWindowTitle(kDesignCaption);
    setAttribute(Qt::WA_AlwaysShowToolTips);  // the launcher is rarely the active window
    static const bool accessible = [] {
        QAccessible::installFactory(LauncherAccessible);
        return true;
    }();
    (void)accessible;
    m_face = new FaceWidget(this, m_picture, m_blended, m_logic);
    m_face->setCursor(Qt::ArrowCursor);
    m_timer.setInterval(100);
    m_timer.start();
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_logic) m_logic->TimerTick();
    });
    for (QScreen* screen : QGuiApplication::screens()) watchMonitor(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchMonitor(screen);
        monitorsChanged();
    });
    // Removal is told before the screen is gone from the list: look again once it is.
    connect(qApp, &QGuiApplication::screenRemoved, this,
            [this] { QTimer::singleShot(0, this, [this] { monitorsChanged(); }); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { monitorsChanged(); });
}

void LauncherWidget::watchMonitor(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] { monitorsChanged(); });
}

LauncherWidget::~LauncherWidget() {
    if (m_awaitsMotion) notifyNextPointerMotion({});
}

bool LauncherWidget::notifyNextPointerMotion(std::function<void()> moved) {
    if (!moved) {
        // Only a wait there is is cancelled: the first ask for motion opens the watch's own X
        // connection, which a launcher that never waited does not need.
        if (m_awaitsMotion) TheWindowSystem().notifyNextPointerMotion(this, {});
        m_awaitsMotion = false;
        return true;
    }
    m_awaitsMotion = TheWindowSystem().notifyNextPointerMotion(this, std::move(moved));
    return m_awaitsMotion;
}

TwipRect LauncherWidget::windowGeometry() const {
    const float tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    return {float(m_place.x()) * tx, float(m_place.y()) * ty, float(m_place.width()) * tx,
            float(m_place.height()) * ty};
}

void LauncherWidget::attach(LauncherWindow& logic) { m_logic = &logic; }

void LauncherWidget::setWindowGeometry(const TwipRect& rect) {
    const float tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const QRect to(qRound(rect.left / tx), qRound(rect.top / ty), qRound(rect.width / tx),
                   qRound(rect.height / ty));
    if (to == m_place) return;
    // A tip must not stay behind where the window was.
    if (to.topLeft() != m_place.topLeft()) QToolTip::hideText();
    m_place = to;
    showOnMonitor();
    TheWindowSystem().sendWindowChanges();  // the window moves at once, before what the logic does next
}

ScreenMetrics LauncherWidget::screenMetrics(const TwipRect& keep) {
    const float tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    m_keep = QRect(qRound(keep.left / tx), qRound(keep.top / ty), qRound(keep.width / tx),
                   qRound(keep.height / ty));
    if (m_shown) {
        QScreen* before = m_monitor;
        chooseMonitor();
        if (m_monitor != before) showOnMonitor();
    }
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = tx;
    metrics.twipsPerPixelY = ty;
    QScreen* screen = m_monitor ? m_monitor.data() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        metrics.left = float(area.x()) * tx;
        metrics.top = float(area.y()) * ty;
        metrics.width = float(area.width()) * tx;
        metrics.height = float(area.height()) * ty;
    }
    return metrics;
}

void LauncherWidget::chooseMonitor() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<DesktopRect> monitors;
    for (QScreen* screen : screens) monitors.push_back(ToDesktopRect(screen->geometry()));
    const QRect keep = m_keep.isNull() ? QRect(QPoint(0, 0), m_place.size()) : m_keep;
    const int chosen = ChooseMonitor(monitors, int(screens.indexOf(QGuiApplication::primaryScreen())),
                                     int(screens.indexOf(m_monitor.data())), ToDesktopRect(m_place),
                                     ToDesktopRect(keep.translated(m_place.topLeft())));
    m_monitor = chosen < 0 ? nullptr : screens[chosen];
}

bool LauncherWidget::placedAsAsked() const { return TheWindowSystem().placesWindowsAsAsked(); }

void LauncherWidget::showOnMonitor() {
    if (!placedAsAsked()) {
        // Where the display places the window, a part of it could stand anywhere, a lip in the
        // middle of the screen: it stands whole. Its size is fixed, so that a tiling compositor
        // floats it rather than stretching it into a tile.
        m_native = m_place;
        setFixedSize(m_place.size());
        setGeometry(m_place);
        m_face->setGeometry(0, 0, m_place.width(), m_place.height());
        if (m_shape.isEmpty()) {
            clearMask();
        } else if (m_shape != mask()) {
            setMask(m_shape);
        }
        return;
    }
    if (!m_shown || !m_monitor) {
        // Not on screen yet: it is placed when shown.
        m_native = m_place;
        setGeometry(m_place);
        m_face->setGeometry(0, 0, m_place.width(), m_place.height());
        return;
    }
    const DesktopRect monitor = ToDesktopRect(m_monitor->geometry());
    const DesktopRect onMonitor = Intersection(ToDesktopRect(m_place), monitor);
    QRect native = ToQRect(onMonitor);
    QRegion shape = m_shape;
    const QRegion nothing(-1, -1, 1, 1);  // a pixel beyond the window: an empty mask would be none
    if (onMonitor.empty()) {
        // Nothing of it on its monitor: a pixel there, shaped to show nothing.
        native = QRect(std::clamp(m_place.x(), monitor.left, monitor.right() - 1),
                       std::clamp(m_place.y(), monitor.top, monitor.bottom() - 1), 1, 1);
        shape = nothing;
    } else if (TheWindowSystem().cutsToMonitorByShape()) {
        native = m_place;
        if (native != ToQRect(onMonitor)) {
            const QRegion whole = shape.isEmpty() ? QRegion(0, 0, m_place.width(), m_place.height()) : shape;
            shape = whole.intersected(ToQRect(onMonitor).translated(-m_place.topLeft()));
            if (shape.isEmpty()) shape = nothing;
        }
    } else if (!shape.isEmpty()) {
        shape.translate(m_place.topLeft() - native.topLeft());
    }
    // Where the shape cuts, a shape that only grows goes first: a compositor that takes the move
    // before the new shape would find a pointer resting on the lip outside the old one.
    const bool grows = TheWindowSystem().cutsToMonitorByShape() && !mask().isEmpty() && !shape.isEmpty() &&
                       shape != mask() && mask().subtracted(shape).isEmpty();
    if (grows) setMask(shape);
    if (native != m_native) {
        // Qt learns where the window is from the server's replies, which lag behind the moves
        // asked for; it skips a move to where it believes the window already is.
        const bool lagging = (pos() == native.topLeft() && m_native.topLeft() != native.topLeft()) ||
                             (size() == native.size() && m_native.size() != native.size());
        m_native = native;
        setGeometry(native);
        if (lagging) TheWindowSystem().placeNativeWindow(*this, native);
    }
    TheWindowSystem().placeOnMonitor(*this, native, m_monitor);
    m_face->setGeometry(QRect(m_place.topLeft() - native.topLeft(), m_place.size()));
    if (shape != mask()) {
        if (shape.isEmpty()) {
            clearMask();
        } else {
            setMask(shape);
        }
    }
}

void LauncherWidget::keepWithinReach() {
    chooseMonitor();
    if (m_monitor) {
        m_place = ToQRect(ReachablePlace(ToDesktopRect(m_monitor->geometry()), ToDesktopRect(m_place)));
    }
    showOnMonitor();
}

void LauncherWidget::monitorsChanged() {
    if (!m_shown) return;
    if (m_monitor && !QGuiApplication::screens().contains(m_monitor.data())) m_monitor = nullptr;
    keepWithinReach();
    if (m_logic) m_logic->ScreensChanged();
}

void LauncherWidget::setCaption(const std::string& caption) { setWindowTitle(FromLocal(caption)); }

void LauncherWidget::SetOnTop() { setOnTop(true); }

void LauncherWidget::SetNotOnTop() { setOnTop(false); }

void LauncherWidget::setOnTop(bool onTop) {
    // A dock stands above normal windows on most managers unless it asks to stand below them.
    Qt::WindowFlags flags = m_shown ? windowHandle()->flags() : windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    flags.setFlag(Qt::WindowStaysOnBottomHint, !onTop);
    if (flags == (m_shown ? windowHandle()->flags() : windowFlags())) {
        // Asked again on every mouse movement: Qt ignores flags the window has, so a topmost
        // window that another one covered is brought back on top here.
        if (onTop && m_shown && isVisible()) TheWindowSystem().raiseWindow(*this);
        return;
    }
    // Before the first show the widget's own flags are enough. Once shown, change them on the
    // QWindow: QWidget::setWindowFlags would hide the window and create a new native one.
    if (m_shown) {
        windowHandle()->setFlags(flags);
        TheWindowSystem().ownerLayerChanged(*this);
    } else {
        setWindowFlags(flags);
    }
}

bool LauncherWidget::onTop() const {
    return (m_shown ? windowHandle()->flags() : windowFlags()).testFlag(Qt::WindowStaysOnTopHint);
}

void LauncherWidget::setTimerEnabled(bool enabled) {
    if (!enabled) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {  // a running timer keeps its beat
        m_timer.start();
    }
}

void LauncherWidget::setPicture(std::shared_ptr<const Picture> picture) {
    m_picture = std::dynamic_pointer_cast<const QtPicture>(picture);
    // A shown window keeps the kind it was made with: one not made translucent cuts the picture.
    const bool canBlend = !m_shown || testAttribute(Qt::WA_TranslucentBackground);
    m_blended = m_picture && m_picture->translucent() && canBlend && TheWindowSystem().blendsWindows();
    m_face->update();
}

void LauncherWidget::SetWindowRgn(std::shared_ptr<const Region> region) {
    auto* qtRegion = dynamic_cast<const QtRegion*>(region.get());
    if (!qtRegion) return;
    m_shape = m_blended ? qtRegion->seen() : qtRegion->region();
    if (m_shown) {
        showOnMonitor();
    } else {
        setMask(m_shape);
    }
}

void LauncherWidget::showWindow() {
    if (!m_shown) {
        if (m_blended) setAttribute(Qt::WA_TranslucentBackground);
        TheWindowSystem().prepareDock(*this);
        winId();  // the native window, with its final flags, exists from here on
        TheWindowSystem().standAsDock(*this);
        TheWindowSystem().keepOffTaskbar(*this);
        m_shown = true;
        // A place on no monitor (one unplugged since it was stored) comes up on the primary one.
        m_monitor = nullptr;
        keepWithinReach();
        // Showing a child announces it to the accessibility bridge, whose first use connects to
        // the session bus and waits for it; the face is shown once the window's map is sent, so
        // that wait does not delay the first frame. Both happen before any painting.
        m_face->hide();
        show();
        m_face->show();
        if (m_firstShown) m_firstShown();
        return;
    }
    show();
}

void LauncherWidget::closeWindow() { close(); }

QWidget* LauncherWidget::hotspot(int index) {
    // Made when first asked for, which for a skin's own hotspots is as it is shown, and in their
    // order, so that a later one lies over an earlier one wherever they overlap.
    const std::size_t wanted = static_cast<std::size_t>(index);
    if (wanted < 1 || wanted > m_hotspots.size()) return nullptr;
    for (std::size_t i = 0; i < wanted; ++i) {
        if (m_hotspots[i]) continue;
        m_hotspots[i] = new HotspotWidget(m_face, int(i) + 1, m_logic);
        m_hotspots[i]->hide();
        if (i == 0) m_hotspots[i]->setCursor(HandCursor());
    }
    return m_hotspots[wanted - 1];
}

void LauncherWidget::showHotspot(int index, const HotspotArea& area) {
    QWidget* spot = hotspot(index);
    const HotspotPixels pixels = WholeHotspotPixels(area.left, area.top, area.width, area.height);
    spot->setGeometry(pixels.left, pixels.top, pixels.width, pixels.height);
    static_cast<HotspotWidget*>(spot)->setTip(FromLocal(area.tip));
    spot->show();
}

void LauncherWidget::takeHotspotPointer(int index) { hotspot(index)->setCursor(hotspot(1)->cursor()); }

void LauncherWidget::showMovePointer() { m_face->setCursor(Qt::SizeAllCursor); }

void LauncherWidget::showArrowPointer() {
    if (m_face->cursor().shape() != Qt::ArrowCursor) m_face->setCursor(Qt::ArrowCursor);
}

void LauncherWidget::showNotice(const std::string& text, int milliseconds) {
    if (!m_notice) {
        // A tool-tip window: on top, off the task bar, and it never takes the keyboard.
        m_notice = new NoticeLabel(this);
        m_notice->setTextFormat(Qt::PlainText);  // a target's name is not markup
        m_notice->setWordWrap(true);
        m_notice->setMargin(6);
        m_notice->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_notice->setForegroundRole(QPalette::ToolTipText);
        m_notice->setBackgroundRole(QPalette::ToolTipBase);
        m_notice->setAutoFillBackground(true);
        m_noticeTimer.setSingleShot(true);
        connect(&m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    }
    QScreen* const on = m_monitor ? m_monitor.data() : screen();
    const QRect screenArea = on ? on->availableGeometry() : QRect(0, 0, 1024, 768);
    const int frame = 2 * (m_notice->margin() + m_notice->frameWidth());
    const int widest = std::max(200, screenArea.width() / 3);
    const QFontMetrics metrics = m_notice->fontMetrics();
    const QString note = FitWords(FromLocal(text), metrics, widest - frame - 1);
    m_notice->setText(note);
    m_notice->setWindowTitle(FromLocal(text));
    const int width = std::min(metrics.horizontalAdvance(note) + frame + 1, widest);
    m_notice->resize(width, m_notice->heightForWidth(width));
    m_notice->move(TheWindowSystem().toQtCoordinates(*this, NoticePlace(m_place, m_notice->size(), screenArea)));
    m_notice->show();
    m_noticeTimer.start(milliseconds);
}

// A pointer warped by a program (not moved by a device) sends no raw motion; onto or off the
// window it still crosses the window's border, which is where the watch decides. An entry is
// the pointer's visit even when no movement on the window reaches us before it leaves.
void LauncherWidget::enterEvent(QEnterEvent*) {
    if (m_logic) m_logic->PointerEntered();
}

void LauncherWidget::leaveEvent(QEvent*) {
    if (m_logic) m_logic->PointerMoved();
}

void LauncherWidget::takeKeyboard() {
    if (!isVisible()) return;
    m_keyboardLent = true;
    TheWindowSystem().lendKeyboard(*this, true);
    // Once the keyboard has had time to arrive the window takes none again, so that a later click
    // on it leaves the keyboard where it is; a window that has it keeps it. A window manager or
    // compositor that keeps the keyboard where it is says nothing of it, and Qt may take the
    // window for active all the same (sway).
    QTimer::singleShot(kKeyboardLoanWait, this, [this] {
        if (!m_keyboardLent) return;
        TheWindowSystem().lendKeyboard(*this, false);
        m_keyboardLent = isActiveWindow();  // told again once it goes
    });
}

void LauncherWidget::changeEvent(QEvent* event) {
    // Once the keyboard is passed on, the window takes none again: clicks on it must not.
    if (event->type() == QEvent::ActivationChange && m_keyboardLent && !isActiveWindow()) {
        m_keyboardLent = false;
        TheWindowSystem().lendKeyboard(*this, false);
    }
    QWidget::changeEvent(event);
}

void LauncherWidget::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey || !m_logic) return QWidget::keyPressEvent(event);
    PopupNextMenuAt(TheWindowSystem().toQtCoordinates(*this, m_place.center()));
    m_logic->MouseUp(kRightButton);
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QUrl>
#include <QMimeData>
#include <QDropEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "editor_constants.h"
#include "dialogs.h"
#include "pictures.h"
#include "text_conversions.h"
#include "units.h"
#include "window_system.h"

namespace quorvanta {
namespace {

constexpr int kTextGap = 4;  // pixels kept between two texts on one line
constexpr float kHintGap = 75;  // twips between the picture's foot and the hint below it
constexpr float kSkinRightMargin = 270;  // twips right of the picture, as the window had
constexpr int kLeastCanvas = 60;  // pixels of picture a window made small still shows
constexpr double kDragStartPixels = 3;  // of the screen, that a press goes before it is a drag
constexpr int kWheelStep = 120;  // a notch of a wheel; a touchpad sends it in smaller parts
// The zoom levels of the View menu and the wheel, the least and the most there is.
constexpr std::array<double, 12> kZoomLevels = {1.0 / 8, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 1, 1.5, 2, 3, 4, 6, 8};

// The room a line of text takes in the widget's font, as Qt lays it out to draw it.
QSize TextRoom(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().size(Qt::TextSingleLine, text);
}

}  // namespace

QImage LogoImage() {
    QImage logo(120, 65, QImage::Format_Grayscale8);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 65);
    sky.setColorAt(0, QColor(250, 250, 250));
    sky.setColorAt(1, QColor(170, 170, 170));
    painter.fillRect(logo.rect(), sky);
    // A ring with a tail, the launcher's mark, beside a slim skin with three buttons.
    painter.setPen(QPen(QColor(60, 60, 60), 6));
    painter.drawEllipse(QPointF(38, 30), 17, 17);
    painter.drawLine(QPointF(48, 41), QPointF(58, 52));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 90));
    painter.drawRoundedRect(QRectF(78, 6, 26, 53), 8, 8);
    painter.setBrush(QColor(225, 225, 225));
    for (int i = 0; i < 3; ++i) painter.drawEllipse(QPointF(91, 17 + 15 * i), 5, 5);
    return logo;
}

AboutBox::AboutBox(EditorWindow& window, SkinEditor& editor)
    : QWidget(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      m_window(window),
      m_editor(editor),
      m_logo(new QLabel(this)),
      m_line1(new QLabel(Translated(kAboutLine1), this)),
      m_line2(new QLabel(Translated(kAboutLine2), this)) {
    setAttribute(Qt::WA_WindowPropagation);  // the main window's font
    // The main window takes no input while the box shows. Blocked rather than disabled, since a
    // disabled window disables the windows it owns as well.
    setWindowModality(Qt::WindowModal);
    setAutoFillBackground(true);
    // A page of its own: the theme's base colour and text colour, light or dark.
    setPalette(PagePalette(palette()));
    m_logo->setPixmap(QPixmap::fromImage(LogoImage()));
    // Clicks anywhere close the box, so its children let them through to it.
    for (QLabel* child : {m_logo, m_line1, m_line2}) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrange();
}

void AboutBox::arrange() {
    const QRect box = TwipsToPixels(0, 0, 4050, 2205);
    const QRect logo = TwipsToPixels(1080, 240, 1800, 975);
    const QRect line1 = TwipsToPixels(600, 1440, 0, 195);
    const QRect line2 = TwipsToPixels(240, 1800, 3510, 195);
    const int margin = line2.left();  // the design's narrowest, kept on both sides
    const QSize text1 = TextRoom(*m_line1, m_line1->text()), text2 = TextRoom(*m_line2, m_line2->text());
    const int width = std::max({box.width(), text1.width() + 2 * margin, text2.width() + 2 * margin});
    const int shift = (width - box.width()) / 2;  // a wider box keeps its content in the middle
    auto left = [&](int designLeft, int textWidth) {
        return std::max(margin, std::min(designLeft + shift, width - margin - textWidth));
    };
    m_logo->setGeometry(logo.translated(shift, 0));
    const int height1 = std::max(line1.height(), text1.height());
    const int width2 = std::max(line2.width(), text2.width());
    const int height2 = std::max(line2.height(), text2.height());
    m_line1->setGeometry(left(line1.left(), text1.width()), line1.top(), text1.width(), height1);
    m_line2->setGeometry(left(line2.left(), width2), line2.top() + height1 - line1.height(), width2, height2);
    setFixedSize(width, box.height() + height1 - line1.height() + height2 - line2.height());
}

void AboutBox::mousePressEvent(QMouseEvent*) {
    m_editor.aboutClicked();
    m_window.render();
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // Escape, Enter and Space close it, as a dialog's button would.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        m_editor.aboutClicked();
        m_window.render();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) arrange();
    QWidget::changeEvent(event);
}

// --- the controls -----------------------------------------------------------------------------

SkinPictureWidget::SkinPictureWidget(QWidget* parent, EditorWindow& window) : QWidget(parent), m_window(window) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void SkinPictureWidget::setPicture(std::shared_ptr<const QtPicture> picture) {
    if (picture == m_picture) return;
    m_picture = std::move(picture);
    update();
}

void SkinPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // A sunken border: dark above and left, light below and right, two pixels deep.
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(colours.color(QPalette::Shadow));
    painter.drawLine(1, 1, width() - 2, 1);
    painter.drawLine(1, 1, 1, height() - 2);
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    if (!m_picture) return;
    const QRect inside = rect().adjusted(2, 2, -2, -2);  // the picture at the window's zoom
    // Enlarged, each pixel shows as a square, to be placed on exactly; reduced, it is smoothed.
    const bool reduced = inside.width() < m_picture->width() || inside.height() < m_picture->height();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, reduced);
    if (!m_picture->translucent()) {
        painter.drawImage(inside, m_picture->image());  // the key colour shown as it is
        return;
    }
    // What is translucent shows over a checkerboard, as picture programs show it; drawn at the
    // monitor's scale from the skin's closest drawing, as the launcher will.
    constexpr int kSquare = 8;
    painter.save();
    painter.setClipRect(inside);
    for (int y = 0; y < inside.height(); y += kSquare) {
        for (int x = 0; x < inside.width(); x += kSquare) {
            const bool light = (x / kSquare + y / kSquare) % 2 == 0;
            painter.fillRect(inside.x() + x, inside.y() + y, kSquare, kSquare,
                             light ? QColor(204, 204, 204) : QColor(153, 153, 153));
        }
    }
    painter.restore();
    const double zoom = double(inside.width()) / std::max(1, m_picture->width());
    painter.drawImage(inside, m_picture->imageFor(devicePixelRatioF() * zoom, true));
}

void SkinPictureWidget::mousePressEvent(QMouseEvent* event) {
    m_window.skinEvent(QEvent::MouseButtonPress, ButtonCode(event->button()), event->position());
}

void SkinPictureWidget::mouseMoveEvent(QMouseEvent* event) {
    m_window.skinEvent(QEvent::MouseMove, ButtonCode(event->buttons()), event->position());
}

void SkinPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    m_window.skinEvent(QEvent::MouseButtonRelease, ButtonCode(event->button()), event->position());
}

int GripAt(QSize mark, QPointF position) {
    // A few pixels inside each edge, less on a small mark, whose middle still moves it.
    const double reach = std::min(5.0, std::min(mark.width(), mark.height()) / 4.0);
    if (reach < 2) return kGripNone;
    int grip = kGripNone;
    if (position.x() < reach) grip |= kGripLeft;
    if (position.x() >= mark.width() - reach) grip |= kGripRight;
    if (position.y() < reach) grip |= kGripTop;
    if (position.y() >= mark.height() - reach) grip |= kGripBottom;
    return grip;
}

namespace {

Qt::CursorShape GripCursor(int grip) {
    switch (grip) {
        case kGripLeft | kGripTop:
        case kGripRight | kGripBottom:
            return Qt::SizeFDiagCursor;
        case kGripRight | kGripTop:
        case kGripLeft | kGripBottom:
            return Qt::SizeBDiagCursor;
        case kGripLeft:
        case kGripRight:
            return Qt::SizeHorCursor;
        case kGripTop:
        case kGripBottom:
            return Qt::SizeVerCursor;
        default:
            return Qt::SizeAllCursor;
    }
}

}  // namespace

SlotWidget::SlotWidget(QWidget* parent, EditorWindow& window, int number)
    : QWidget(parent), m_window(window), m_number(number) {
    setMouseTracking(true);
    setCursor(Qt::SizeAllCursor);
    hide();
}

void SlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The marker's red, translucent, so that the art under the hotspot stays in sight, however
    // large the zoom shows it.
    painter.fillRect(rect(), QColor(200, 30, 30, 115));
    painter.setPen(QColor(255, 120, 120, 160));
    if (width() > 8 && height() > 8) painter.drawRect(rect().adjusted(3, 3, -4, -4));
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (!m_selected) return;
    // The selected one: outlined in the highlight colour, with handles where its edges are held.
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.setPen(QPen(highlight, 2));
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
    if (GripAt(size(), QPointF(0, 0)) == kGripNone) return;
    constexpr int kHandle = 5;
    const int middleX = (width() - kHandle) / 2, middleY = (height() - kHandle) / 2;
    const int rightX = width() - kHandle, bottomY = height() - kHandle;
    for (QPoint at : {QPoint(0, 0), QPoint(middleX, 0), QPoint(rightX, 0), QPoint(0, middleY), QPoint(rightX, middleY),
                      QPoint(0, bottomY), QPoint(middleX, bottomY), QPoint(rightX, bottomY)}) {
        painter.fillRect(QRect(at, QSize(kHandle, kHandle)), highlight);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawRect(QRect(at, QSize(kHandle - 1, kHandle - 1)));
    }
}

void SlotWidget::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

void SlotWidget::mousePressEvent(QMouseEvent* event) {
    m_window.slotEvent(m_number, QEvent::MouseButtonPress, ButtonCode(event->button()), event->position(),
                       GripAt(size(), event->position()));
}

void SlotWidget::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) setCursor(GripCursor(GripAt(size(), event->position())));
    m_window.slotEvent(m_number, QEvent::MouseMove, ButtonCode(event->buttons()), event->position());
}

void SlotWidget::mouseReleaseEvent(QMouseEvent* event) {
    m_window.slotEvent(m_number, QEvent::MouseButtonRelease, ButtonCode(event->button()), event->position());
}

// --- the window -------------------------------------------------------------------------------

EditorWindow::EditorWindow(SkinEditor& editor) : m_editor(editor) {
    setAcceptDrops(true);

    struct Entry {
        const char* command;
        const char* caption;
        const char* shortcut;
    };
    auto addMenu = [&](const char* title, std::initializer_list<Entry> entries) {
        QMenu* menu = menuBar()->addMenu(tr(title));
        for (const Entry& entry : entries) {
            if (!entry.command) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(tr(entry.caption));
            if (entry.shortcut) action->setShortcut(QKeySequence(entry.shortcut));
            const std::string command = entry.command;
            connect(action, &QAction::triggered, this, [this, command] { run(command); });
            m_actions[command] = action;
        }
    };
    addMenu(QT_TR_NOOP("&File"), {{"mnunew", QT_TR_NOOP("&New"), "Ctrl+N"},
                      {"mnuopen", QT_TR_NOOP("&Open.."), "Ctrl+O"},
                      {nullptr, nullptr, nullptr},
                      {"mnusave", QT_TR_NOOP("&Save"), "Ctrl+S"},
                      {"mnusaveas", QT_TR_NOOP("Save &as.."), "Ctrl+Shift+S"},
                      {nullptr, nullptr, nullptr},
                      {"mnuimportv3", QT_TR_NOOP("Import &pre-1.0 skin.."), nullptr},
                      {nullptr, nullptr, nullptr},
                      {"mnuquit", QT_TR_NOOP("&Quit"), "Ctrl+Q"}});
    // The skins last opened or saved, listed afresh each time the menu opens: another editor
    // may have opened one meanwhile.
    QMenu* file = menuBar()->actions().front()->menu();
    m_recent = new QMenu(tr("Open &recent"), file);
    file->insertMenu(file->actions().at(2), m_recent);
    connect(m_recent, &QMenu::aboutToShow, this, &EditorWindow::listRecentSkins);
    // Edit: undo and redo take back and put back each change to the hotspots.
    m_undo = new QUndoStack(this);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = m_undo->createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo->createRedoAction(this, tr("&Redo"));
    redo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    edit->addAction(undo);
    edit->addAction(redo);
    m_actions["mnuundo"] = undo;
    m_actions["mnuredo"] = redo;
    edit->addSeparator();
    for (const Entry& entry : {Entry{"mnudelete", QT_TR_NOOP("&Delete hotspot"), "Del"},
                               Entry{"mnuselectnext", QT_TR_NOOP("Select &next hotspot"), "Ctrl+PgDown"},
                               Entry{"mnuselectprevious", QT_TR_NOOP("Select &previous hotspot"), "Ctrl+PgUp"}}) {
        QAction* action = edit->addAction(tr(entry.caption));
        action->setShortcut(QKeySequence(entry.shortcut));
        const std::string command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        m_actions[command] = action;
    }
    // View: the picture's zoom, which changes nothing in the skin.
    QMenu* view = menuBar()->addMenu(tr("&View"));
    auto zoomAction = [&](const char* name, const char* caption, QList<QKeySequence> keys, auto act) {
        QAction* action = view->addAction(tr(caption));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, act);
        m_actions[name] = action;
    };
    zoomAction("zoomin", QT_TR_NOOP("Zoom &in"), {QKeySequence::ZoomIn, QKeySequence("Ctrl+=")}, [this] { zoomStep(1); });
    zoomAction("zoomout", QT_TR_NOOP("Zoom &out"), {QKeySequence::ZoomOut}, [this] { zoomStep(-1); });
    zoomAction("zoomactual", QT_TR_NOOP("&Actual size"), {QKeySequence("Ctrl+0")}, [this] { setZoom(1); });
    zoomAction("zoomfit", QT_TR_NOOP("&Fit in window"), {QKeySequence("Ctrl+9")}, [this] { setZoom(fittingZoom()); });
    addMenu(QT_TR_NOOP("&Skin"), {{"loadbmp", QT_TR_NOOP("&Import picture.."), "Ctrl+I"}, {nullptr, nullptr, nullptr}, {"mnuclear", QT_TR_NOOP("&Clear hotspots"), nullptr}});
    addMenu(QT_TR_NOOP("&Help"), {{"mnuabout", QT_TR_NOOP("&About.."), "Ctrl+A"}, {"mnuhelp", QT_TR_NOOP("&Help.."), "Ctrl+H"}});

    // The design measured its texts in an 8-point face; the desktop's family at that size keeps
    // them within their places.
    QFont designFont = font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    m_about = new AboutBox(*this, m_editor);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(body);
    m_scroll = new QScrollArea(body);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The canvas fills the viewport and is never smaller than what it shows.
    m_scroll->setWidgetResizable(true);
    m_scroll->setMinimumSize(kLeastCanvas, kLeastCanvas);
    m_scroll->viewport()->installEventFilter(this);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_canvas = new QWidget;
    m_canvas->setMouseTracking(true);
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_canvas->installEventFilter(this);
    m_scroll->setWidget(m_canvas);
    column->addWidget(m_scroll, 1);
    m_footer = new QWidget(body);
    m_footer->setMouseTracking(true);
    m_footer->installEventFilter(this);
    column->addWidget(m_footer);

    m_skin = new SkinPictureWidget(m_canvas, *this);
    m_skin->hide();
    for (std::size_t i = 0; i < m_slots.size(); ++i) m_slots[i] = new SlotWidget(m_canvas, *this, int(i) + 1);

    m_hint = new QLabel(m_footer);
    m_hint->installEventFilter(this);
    m_totalCaption = new QLabel(tr("Total hotspots:"), m_footer);
    m_totalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total = new QLabel("0", m_footer);
    // Pointer movement over the labels is theirs, not the background's: the hint stays to be clicked.
    for (QLabel* label : {m_hint, m_totalCaption, m_total}) {
        label->setTextFormat(Qt::PlainText);
        label->setMouseTracking(true);
        label->setAttribute(Qt::WA_NoMousePropagation);
    }

    m_panel = new QGroupBox(tr("Hotspot info"), m_footer);
    m_pathCaption = new QLabel(m_panel);
    m_path = new QLineEdit(m_panel);
    m_browse = new QPushButton("...", m_panel);
    m_tipCaption = new QLabel(tr("Tool tip:"), m_panel);
    for (QLabel* label : {m_pathCaption, m_tipCaption}) label->setTextFormat(Qt::PlainText);
    m_tip = new QLineEdit(m_panel);
    m_quit = new QCheckBox(tr("Quit Quorvanta on launch"), m_panel);
    m_browse->raise();
    connect(m_path, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.pathEdited(ToLocal(text));
        after();
    });
    connect(m_tip, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.tipEdited(ToLocal(text));
        after();
    });
    connect(m_quit, &QCheckBox::clicked, this, [this](bool checked) {
        m_editor.quitClicked(checked);
        after();
    });
    connect(m_browse, &QPushButton::clicked, this, [this] {
        m_editor.browseClicked();
        after();
    });
    render();
}

EditorWindow::~EditorWindow() = default;

QRect EditorWindow::place(float left, float top, float width, float height) const {
    return TwipsToPixels(left, top, width, height);
}

QSize EditorWindow::arrangePanel() {
    const int line = TextRoom(*m_panel, m_panel->title()).height();
    QStyleOptionGroupBox title;
    title.initFrom(m_panel);
    title.text = m_panel->title();
    title.lineWidth = 1;
    title.subControls = QStyle::SC_GroupBoxLabel;
    const QRect titleRect =
        m_panel->style()->subControlRect(QStyle::CC_GroupBox, &title, QStyle::SC_GroupBoxLabel, m_panel);
    // Each control keeps its design place, moved down by what the title and the rows above it
    // grew; a field or button is its line of text and 3 pixels above and below for frame and margin.
    const QRect firstRow = place(120, 240, 4485, 195);
    int grown = std::max(0, titleRect.bottom() + 1 - firstRow.top());
    int right = 0;
    auto put = [&](QWidget* control, QRect design, QSize needed) {
        const QRect at(design.left(), design.top() + grown, std::max(design.width(), needed.width()),
                       std::max(design.height(), needed.height()));
        control->setGeometry(at);
        right = std::max(right, at.right() + 1);
        return at.height() - design.height();
    };
    grown += put(m_pathCaption, firstRow, TextRoom(*m_pathCaption, m_pathCaption->text()));
    const int pathGrown = put(m_path, place(120, 480, 4455, 285), QSize(0, line + 6));
    const QRect browse = place(4200, 480, 375, 255);
    const QSize browseNeeded(TextRoom(*m_browse, m_browse->text()).width() + 8, line + 4);
    put(m_browse, browse.translated(browse.width() - std::max(browse.width(), browseNeeded.width()), 0),
        browseNeeded);
    grown += pathGrown;
    grown += put(m_tipCaption, place(120, 840, 570, 195), TextRoom(*m_tipCaption, m_tipCaption->text()));
    grown += put(m_tip, place(120, 1080, 4455, 285), QSize(0, line + 6));
    grown += put(m_quit, place(120, 1560, 2055, 255), QSize(m_quit->sizeHint().width(), line));
    const QRect design = place(120, 0, 4695, 1935);
    const int margin = design.width() - (firstRow.right() + 1);  // right of the widest row
    return {std::max(design.width(), right + margin), design.height() + grown};
}

void EditorWindow::arrange(const EditorScreen& screen) {
    const QSize addHint = TextRoom(*m_hint, Translated(kHintAdd)),
                dragHint = TextRoom(*m_hint, Translated(kHintDrag));
    const int lineGrown = std::max(0, addHint.height() - place(0, 0, 0, 195).height());
    auto grownLine = [&](QRect at) { return at.adjusted(0, 0, 0, lineGrown); };

    // The hint line, then the count's caption and the count, which keep to the window's right edge.
    QRect hint = grownLine(place(120, screen.hintTop, 3480, 195));
    const int hintText = std::max(addHint.width(), dragHint.width());
    hint.setWidth(std::max(hint.width(), hintText));
    QRect total = grownLine(place(screen.totalLeft, screen.totalTop, 225, 195));
    const int totalText = std::max(TextRoom(*m_total, m_total->text()).width(),
                                   TextRoom(*m_total, QString::number(kSlotCount)).width());
    total.setLeft(std::min(total.left(), total.right() + 1 - totalText));
    QRect caption = grownLine(place(screen.totalHotspotsLeft, screen.totalHotspotsTop, 1050, 195));
    const int captionGap = place(screen.totalLeft, 0, 0, 0).left() - (caption.right() + 1);
    const int captionText = TextRoom(*m_totalCaption, m_totalCaption->text()).width();
    caption.setRight(std::min(caption.right(), total.left() - captionGap - 1));
    caption.setLeft(std::min(caption.left(), caption.right() + 1 - captionText));

    const QSize panelSize = arrangePanel();
    const QRect panel(place(120, screen.panelTop, 0, 0).topLeft() + QPoint(0, lineGrown), panelSize);
    const int margin = hint.left();
    const QSize design = place(0, 0, screen.windowWidth, screen.windowHeight).size();
    const int rowNeeded = hint.left() + hintText + kTextGap - (caption.right() + 1 - captionText);
    const int least = place(0, 0, kStartWidth, 0).width();
    const int footerWidth = std::max({least, design.width() + rowNeeded, panel.right() + 1 + margin});
    const int menu = menuBar()->sizeHint().height();
    // The footer starts where the picture ends, a little above the hint.
    const int footerTop = place(0, screen.hintTop - kHintGap, 0, 0).top();
    const int footerHeight = std::max(design.height() - menu, panel.bottom() + 1 + margin) - footerTop;
    m_footer->setFixedHeight(footerHeight);
    m_footer->setMinimumWidth(footerWidth);
    m_preferred = QSize(std::max(design.width(), footerWidth), menu + footerTop + footerHeight);
    setMinimumSize(footerWidth, menu + kLeastCanvas + footerHeight);
    settle();

    m_hint->setGeometry(hint.translated(0, -footerTop));
    m_captionPlace = caption.translated(-design.width(), -footerTop);
    m_totalPlace = total.translated(-design.width(), -footerTop);
    placeTotals();
    m_panel->setGeometry(panel.translated(0, -footerTop));
}

SlotWidget* EditorWindow::selectedMark() const {
    const EditorDocument& doc = m_editor.document();
    if (!doc.lblhotspot || !doc.hotspot[std::size_t(*doc.lblhotspot)].shown) return nullptr;
    return slot(*doc.lblhotspot);
}

void EditorWindow::settle() {
    // A hidden window's resize reaches its layouts only when it shows.
    for (QLayout* each : {layout(), centralWidget()->layout()}) {
        if (!each) continue;
        each->invalidate();
        each->activate();
    }
}

void EditorWindow::placeTotals() {
    const int right = std::max(m_footer->width(), m_footer->minimumWidth());
    m_totalCaption->setGeometry(m_captionPlace.translated(right, 0));
    m_total->setGeometry(m_totalPlace.translated(right, 0));
}

QPoint EditorWindow::bitmapOrigin() const {
    return place(kSkinLeft, kSkinTop, 0, 0).topLeft() + QPoint(int(kSkinBorderPixels), int(kSkinBorderPixels));
}

QRect EditorWindow::viewRect(const HotspotPixels& pixels) const {
    const QPoint origin = bitmapOrigin();
    auto at = [&](int value, int from) { return from + int(std::floor((value - from) * m_zoom)); };
    const int left = at(pixels.left, origin.x()), top = at(pixels.top, origin.y());
    const int right = at(pixels.left + pixels.width, origin.x()), bottom = at(pixels.top + pixels.height, origin.y());
    return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

QPointF EditorWindow::pictureTwips(QPointF canvasPoint) const {
    const QPointF origin = bitmapOrigin();
    const QPointF onBitmap = origin + (canvasPoint - origin) / m_zoom;
    const TwipRect skin = m_editor.skinRect();
    return {onBitmap.x() * m_editor.twipsPerPixelX() - skin.left, onBitmap.y() * m_editor.twipsPerPixelY() - skin.top};
}

void EditorWindow::layoutCanvas() {
    const EditorDocument& doc = m_editor.document();
    const TwipRect skin = m_editor.skinRect();
    const QPoint corner = place(skin.left, skin.top, 0, 0).topLeft();
    const int width = doc.skin ? doc.skin->width() : 0, height = doc.skin ? doc.skin->height() : 0;
    const QSize shown(std::max(1, int(std::lround(width * m_zoom))), std::max(1, int(std::lround(height * m_zoom))));
    const QRect picture(corner, shown + QSize(4, 4));
    m_skin->setGeometry(picture);
    for (int n = 1; n <= kSlotCount; ++n) {
        slot(n)->setGeometry(viewRect(m_editor.slotPixels(doc.hotspot[std::size_t(n)])));
    }
    // The canvas takes the picture and a margin on its right; the scroll area scrolls beyond that.
    const QSize content = doc.skinShown
                              ? QSize(picture.right() + 1 + place(0, 0, kSkinRightMargin, 0).width(), picture.bottom() + 1)
                              : QSize(0, 0);
    if (m_canvas->minimumSize() == content) return;
    m_canvas->setMinimumSize(content);
    // The scroll bars follow at once, so that a scroll position set next is kept.
    QEvent request(QEvent::LayoutRequest);
    QApplication::sendEvent(m_scroll, &request);
}

double EditorWindow::fittingZoom(QSize viewport) const {
    const EditorDocument& doc = m_editor.document();
    if (!doc.skin || !doc.skinShown) return 1;
    const QPoint origin = bitmapOrigin();
    const int right = place(0, 0, kSkinRightMargin, 0).width();
    const double across = double(viewport.width() - origin.x() - 2 - right) / std::max(1, doc.skin->width());
    const double down = double(viewport.height() - origin.y() - 2) / std::max(1, doc.skin->height());
    return std::clamp(std::min(across, down), kZoomLevels.front(), kZoomLevels.back());
}

void EditorWindow::setZoom(double zoom, std::optional<QPoint> anchor) {
    zoom = std::clamp(zoom, kZoomLevels.front(), kZoomLevels.back());
    QWidget* viewport = m_scroll->viewport();
    const QPoint at = anchor.value_or(QRect(QPoint(), viewport->size()).center());
    // The place of the picture under the anchor, which stays there.
    const QPointF origin = bitmapOrigin();
    const QPointF onBitmap = origin + (QPointF(m_canvas->mapFrom(viewport, at)) - origin) / m_zoom;
    applyZoom(zoom);
    const QPointF after = origin + (onBitmap - origin) * m_zoom;
    m_scroll->horizontalScrollBar()->setValue(int(std::lround(after.x() - at.x())));
    m_scroll->verticalScrollBar()->setValue(int(std::lround(after.y() - at.y())));
}

void EditorWindow::applyZoom(double zoom) {
    m_zoom = zoom;
    m_editor.setDragStart(float(kDragStartPixels / m_zoom));
    layoutCanvas();
    action("zoomin")->setEnabled(m_zoom < kZoomLevels.back());
    action("zoomout")->setEnabled(m_zoom > kZoomLevels.front());
}

void EditorWindow::zoomStep(int steps, std::optional<QPoint> anchor) {
    double zoom = m_zoom;
    for (; steps > 0; --steps) {
        // The next level above, so that a fitting zoom between two goes to a level.
        auto next = std::upper_bound(kZoomLevels.begin(), kZoomLevels.end(), zoom * 1.001);
        zoom = next == kZoomLevels.end() ? kZoomLevels.back() : *next;
    }
    for (; steps < 0; ++steps) {
        auto below = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), zoom / 1.001);
        zoom = below == kZoomLevels.begin() ? kZoomLevels.front() : *(below - 1);
    }
    setZoom(zoom, anchor);
}

void EditorWindow::fitWindow() {
    QScreen* on = screen();
    const QRect available = on ? on->availableGeometry() : QRect(QPoint(), m_preferred);
    // The window manager's frame, once the window is on the screen (none, for a manager that
    // draws none); guessed before.
    QMargins frame(8, 32, 8, 8);
    if (isVisible() && testAttribute(Qt::WA_Mapped)) {
        const QRect outer = frameGeometry(), inner = geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    // A window the user maximised or put full screen keeps its size.
    QSize size = this->size();
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        size = m_preferred.boundedTo(available.marginsRemoved(frame).size()).expandedTo(minimumSize());
        resize(size);
    }
    settle();
    // The picture at 100 % when it fits, else whole, from its top left corner. A window not yet
    // shown has the room its size leaves; a shown one, what the window manager granted.
    const QSize room = isVisible() ? m_scroll->maximumViewportSize()
                                   : QSize(size.width(), size.height() - menuBar()->sizeHint().height() - m_footer->height());
    applyZoom(std::min(1.0, fittingZoom(room)));
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    if (!isVisible()) return;
    const QSize outer = size.grownBy(frame);
    const int x = std::clamp(pos().x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(pos().y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != pos()) move(x, y);
}

void EditorWindow::arrangeWhenChanged(const EditorScreen& screen) {
    const Arranged now{screen.hintTop,    screen.totalTop,          screen.totalHotspotsTop,
                       screen.totalLeft,   screen.totalHotspotsLeft, screen.panelTop,
                       screen.windowWidth, screen.windowHeight,      m_total->text(),
                       m_pathCaption->text()};
    if (m_arranged == now) return;
    arrange(screen);
    m_arranged = now;
}

void EditorWindow::render() {
    const EditorDocument& doc = m_editor.document();
    const QString title =
        Translated(kEditorWindowTitle).replace(QLatin1String("%NAME%"), FromLocal(m_editor.documentName()));
    if (windowTitle() != title) setWindowTitle(title);
    setWindowModified(m_editor.modified());
    const EditorScreen& screen = m_editor.screen();
    m_skin->setPicture(std::dynamic_pointer_cast<const QtPicture>(doc.skin));
    m_skin->setVisible(doc.skinShown);
    for (int n = 1; n <= kSlotCount; ++n) {
        const HotspotSlot& spot = doc.hotspot[std::size_t(n)];
        SlotWidget* widget = slot(n);
        widget->setVisible(spot.shown);
        widget->setSelected(spot.shown && doc.lblhotspot == n);
    }
    // The selected mark above the others, so that its handles can be taken.
    if (SlotWidget* selected = selectedMark()) selected->raise();

    m_hint->setText(FromLocal(screen.hint));
    m_hint->setVisible(screen.hintShown);
    m_total->setText(FromLocal(screen.total));
    m_pathCaption->setText(FromLocal(screen.pathCaption));
    arrangeWhenChanged(screen);
    if (m_editor.documentNumber() != m_fittedDocument) {
        m_fittedDocument = m_editor.documentNumber();
        fitWindow();
    } else {
        layoutCanvas();
    }

    // The panel edits the selected hotspot whenever there is a skin; the keys are the fields'
    // while one of them has the keyboard, the hotspot's otherwise.
    m_panel->setEnabled(doc.skinShown);
    if (!doc.skinShown && !m_canvas->hasFocus()) m_canvas->setFocus();
    m_browse->setEnabled(screen.browseEnabled);
    if (m_path->text() != FromLocal(screen.pathText)) m_path->setText(FromLocal(screen.pathText));
    // A target the launcher could not open is marked where it is typed.
    const QString problem = FromLocal(m_editor.targetProblem());
    if (m_path->toolTip() != problem) {
        m_path->setToolTip(problem);
        m_path->setPlaceholderText(problem.isEmpty() ? QString() : problem);
        QPalette marked = m_panel->palette();
        // Tinted red: 255, 228, 228 on a white box, and as readable on a dark one.
        if (!problem.isEmpty()) marked.setColor(QPalette::Base, MarkedBase(marked.color(QPalette::Base), 27.0f / 255));
        m_path->setPalette(marked);
    }
    if (m_tip->text() != FromLocal(screen.tipText)) m_tip->setText(FromLocal(screen.tipText));
    m_quit->setChecked(screen.quitChecked);

    if (screen.aboutShown && !m_about->isVisible()) {
        m_about->winId();
        TheWindowSystem().keepOffTaskbar(*m_about);
        CentreOnScreen(*m_about);
        m_about->show();
    } else if (!screen.aboutShown && m_about->isVisible()) {
        m_about->hide();
        TheWindowSystem().takeKeyboardBack(*this);
    }

    action("mnuopen")->setEnabled(screen.openEnabled);
    action("mnusave")->setEnabled(screen.saveEnabled);
    action("mnusaveas")->setEnabled(screen.saveAsEnabled);
    action("mnuimportv3")->setEnabled(screen.importOldEnabled);
    action("loadbmp")->setEnabled(screen.importBmpEnabled);
}

void EditorWindow::after() {
    recordEdit();
    render();
    if (m_editor.quitRequested()) QCoreApplication::quit();
}

namespace {

// One change to the hotspots: the hotspots before it and after it.
class HotspotChange : public QUndoCommand {
public:
    HotspotChange(EditorWindow& window, HotspotEdit before, HotspotEdit after)
        : m_window(window), m_before(std::move(before)), m_after(std::move(after)) {}
    void undo() override { m_window.restoreEdit(m_before); }
    void redo() override {
        if (m_done) m_window.restoreEdit(m_after);
        m_done = true;  // pushed once made: the change is already there
    }

private:
    EditorWindow& m_window;
    HotspotEdit m_before, m_after;
    bool m_done = false;
};

}  // namespace

void EditorWindow::recordEdit() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    SkinEditor::Content now = m_editor.content();
    if (m_editor.documentNumber() != m_lastDocument) {
        m_undo->clear();
        m_lastDocument = m_editor.documentNumber();
    } else if (now != m_lastContent) {
        m_undo->push(new HotspotChange(*this, m_lastEdit, m_editor.hotspotEdit()));
    }
    m_lastContent = std::move(now);
    m_lastEdit = m_editor.hotspotEdit();  // a new selection alone is no step, but undo keeps it
}

void EditorWindow::restoreEdit(const HotspotEdit& edit) {
    m_editor.restoreHotspots(edit);
    m_lastEdit = edit;
    m_lastContent = m_editor.content();
    render();
}

void EditorWindow::listRecentSkins() {
    m_recent->clear();
    const std::vector<std::string> skins = m_editor.recentSkins();
    if (skins.empty()) m_recent->addAction(tr("No skins yet"))->setEnabled(false);
    int n = 0;
    for (const std::string& path : skins) {
        QString shown = FromLocal(path);
        shown.replace("&", "&&");
        QAction* entry = m_recent->addAction(QString("&%1 %2").arg(++n).arg(shown));
        connect(entry, &QAction::triggered, this, [this, path] {
            m_editor.openRecent(path);
            after();
        });
    }
}

void EditorWindow::run(const std::string& command) {
    m_editor.runCommand(command);
    after();
}

void EditorWindow::skinEvent(QEvent::Type type, int buttons, QPointF position) {
    const QPointF at = pictureTwips(m_skin->mapTo(m_canvas, position));
    const float x = float(at.x()), y = float(at.y());
    if (type == QEvent::MouseButtonPress) {
        m_canvas->setFocus();  // the arrow keys are the hotspot's after a click on the picture
        m_editor.skinPressed(buttons, x, y);
    }
    if (type == QEvent::MouseMove) m_editor.skinMoved(buttons, x, y);
    if (type == QEvent::MouseButtonRelease) m_editor.skinReleased();
    after();
}

void EditorWindow::slotEvent(int number, QEvent::Type type, int buttons, QPointF position, int grip) {
    const QPointF at = pictureTwips(slot(number)->mapTo(m_canvas, position));
    if (type == QEvent::MouseButtonPress) {
        m_canvas->setFocus();
        m_editor.hotspotPressed(number, buttons, float(at.x()), float(at.y()), grip);
    }
    if (type == QEvent::MouseMove) m_editor.hotspotMoved(number, buttons, float(at.x()), float(at.y()));
    if (type == QEvent::MouseButtonRelease) m_editor.hotspotReleased();
    after();
}

void EditorWindow::changeEvent(QEvent* event) {
    // Texts are measured in the window's font: a new one lays the window out again.
    if (event->type() == QEvent::FontChange && m_panel) {
        m_arranged.reset();
        arrangeWhenChanged(m_editor.screen());
    }
    QMainWindow::changeEvent(event);
}

namespace {

// The local file a drag carries, or nothing.
std::optional<QString> DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().front().isLocalFile()) return std::nullopt;
    return data->urls().front().toLocalFile();
}

}  // namespace

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void EditorWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = DroppedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    const QPoint at = event->position().toPoint();
    QWidget* under = childAt(at);
    std::optional<int> slot;
    for (QWidget* widget = under; widget; widget = widget->parentWidget()) {
        if (auto* spot = dynamic_cast<SlotWidget*>(widget)) slot = spot->number();
    }
    const bool onPicture = under == m_skin;
    // Over the background, once there is a picture, a drop means nothing.
    if (!slot && !onPicture && !m_editor.screen().importBmpEnabled) return;
    const QPointF dropped = pictureTwips(m_canvas->mapFrom(this, at));
    m_editor.fileDropped(ToLocal(*file), slot, float(dropped.x()), float(dropped.y()));
    after();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // As Quit: unsaved changes are asked about, and a cancel keeps the window.
    run("mnuquit");
    if (m_editor.quitRequested()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport()) {
        // Ctrl and the wheel zoom about the pointer, as picture programs do.
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
                // A step a notch, however finely the device sends it.
                m_wheel += wheel->angleDelta().y();
                const int steps = m_wheel / kWheelStep;
                m_wheel -= steps * kWheelStep;
                if (steps != 0) zoomStep(steps, wheel->position().toPoint());
                return true;
            }
        }
    } else if (watched == m_footer && event->type() == QEvent::Resize) {
        placeTotals();
    }
    // The background is the canvas round the picture and the footer round the panel.
    if (watched == m_canvas || watched == m_footer) {
        if (event->type() == QEvent::MouseMove) {
            m_editor.backgroundMoved(float(static_cast<QMouseEvent*>(event)->position().y()) * m_editor.twipsPerPixelY());
            after();
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_editor.backgroundPressed(ButtonCode(static_cast<QMouseEvent*>(event)->button()));
            after();
        }
    }
    if (watched == m_canvas && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const std::map<int, ArrowKey> arrows = {{Qt::Key_Left, ArrowKey::left}, {Qt::Key_Up, ArrowKey::up},
                                                {Qt::Key_Right, ArrowKey::right}, {Qt::Key_Down, ArrowKey::down}};
        if (auto it = arrows.find(key); it != arrows.end()) {
            const Qt::KeyboardModifiers held = static_cast<QKeyEvent*>(event)->modifiers();
            m_editor.keyPressed(it->second, held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier));
            after();
            if (SlotWidget* selected = selectedMark()) m_scroll->ensureWidgetVisible(selected, 8, 8);
            return true;
        }
    } else if (watched == m_hint && event->type() == QEvent::MouseButtonPress) {
        m_editor.hintClicked();
        after();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quorvanta

#include "editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QUrl>
#include <QMimeData>
#include <QDropEvent>
#include <QPainter>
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

// The room a line of text takes in the widget's font, as Qt lays it out to draw it.
QSize TextRoom(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().size(Qt::TextSingleLine, text);
}

}  // namespace

QImage MarkerImage() {
    QImage marker(48, 48, QImage::Format_RGB32);
    marker.fill(QColor(200, 30, 30));
    QPainter painter(&marker);
    painter.setPen(QColor(255, 120, 120));
    painter.drawRect(3, 3, 41, 41);
    return marker;
}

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
      m_line1(new QLabel(kAboutLine1, this)),
      m_line2(new QLabel(kAboutLine2, this)) {
    setAttribute(Qt::WA_WindowPropagation);  // the main window's font
    // The main window takes no input while the box shows. Blocked rather than disabled, since a
    // disabled window disables the windows it owns as well.
    setWindowModality(Qt::WindowModal);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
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
    const QRect inside(2, 2, m_picture->width(), m_picture->height());
    if (!m_picture->translucent()) {
        painter.drawImage(inside.topLeft(), m_picture->image());  // the key colour shown as it is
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
    painter.drawImage(inside.topLeft(), m_picture->imageFor(devicePixelRatioF(), true));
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

SlotWidget::SlotWidget(QWidget* parent, EditorWindow& window, int number)
    : QWidget(parent), m_window(window), m_number(number) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    hide();
}

void SlotWidget::paintEvent(QPaintEvent*) {
    static const QImage marker = MarkerImage();
    QPainter painter(this);
    painter.drawImage(0, 0, marker);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (m_selected) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
    }
}

void SlotWidget::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

void SlotWidget::mousePressEvent(QMouseEvent* event) {
    m_window.slotEvent(m_number, QEvent::MouseButtonPress, ButtonCode(event->button()), event->position());
}

void SlotWidget::mouseMoveEvent(QMouseEvent* event) {
    m_window.slotEvent(m_number, QEvent::MouseMove, ButtonCode(event->buttons()), event->position());
}

// --- the window -------------------------------------------------------------------------------

EditorWindow::EditorWindow(SkinEditor& editor) : m_editor(editor) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAcceptDrops(true);

    struct Entry {
        const char* command;
        const char* caption;
        const char* shortcut;
    };
    auto addMenu = [&](const char* title, std::initializer_list<Entry> entries) {
        QMenu* menu = menuBar()->addMenu(title);
        for (const Entry& entry : entries) {
            if (!entry.command) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(entry.caption);
            if (entry.shortcut) action->setShortcut(QKeySequence(entry.shortcut));
            const std::string command = entry.command;
            connect(action, &QAction::triggered, this, [this, command] { run(command); });
            m_actions[command] = action;
        }
    };
    addMenu("&File", {{"mnunew", "&New", "Ctrl+N"},
                      {"mnuopen", "&Open..", "Ctrl+O"},
                      {"mnusave", "&Save", "Ctrl+S"},
                      {"mnusaveas", "Save &as..", "Ctrl+Shift+S"},
                      {nullptr, nullptr, nullptr},
                      {"mnuimportv3", "Import &pre-1.0 skin..", nullptr},
                      {nullptr, nullptr, nullptr},
                      {"mnuquit", "&Quit", "Ctrl+Q"}});
    // Edit: undo and redo take back and put back each change to the hotspots.
    m_undo = new QUndoStack(this);
    QMenu* edit = menuBar()->addMenu("&Edit");
    QAction* undo = m_undo->createUndoAction(this, "&Undo");
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo->createRedoAction(this, "&Redo");
    redo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    edit->addAction(undo);
    edit->addAction(redo);
    m_actions["mnuundo"] = undo;
    m_actions["mnuredo"] = redo;
    edit->addSeparator();
    for (const Entry& entry : {Entry{"mnudelete", "&Delete hotspot", "Del"},
                               Entry{"mnuselectnext", "Select &next hotspot", "Ctrl+PgDown"},
                               Entry{"mnuselectprevious", "Select &previous hotspot", "Ctrl+PgUp"}}) {
        QAction* action = edit->addAction(entry.caption);
        action->setShortcut(QKeySequence(entry.shortcut));
        const std::string command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        m_actions[command] = action;
    }
    addMenu("&Skin", {{"loadbmp", "&Import BMP..", "Ctrl+I"}, {nullptr, nullptr, nullptr}, {"mnuclear", "&Clear hotspots", nullptr}});
    addMenu("&Help", {{"mnuabout", "&About..", "Ctrl+A"}, {"mnuhelp", "&Help..", "Ctrl+H"}});

    // The design measured its texts in an 8-point face; the desktop's family at that size keeps
    // them within their places.
    QFont designFont = font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    m_about = new AboutBox(*this, m_editor);

    m_canvas = new QWidget(this);
    m_canvas->setMouseTracking(true);
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_canvas->installEventFilter(this);
    setCentralWidget(m_canvas);

    m_skin = new SkinPictureWidget(m_canvas, *this);
    m_skin->hide();
    for (std::size_t i = 0; i < m_slots.size(); ++i) m_slots[i] = new SlotWidget(m_canvas, *this, int(i) + 1);

    const QColor darkGrey(64, 64, 64);
    auto greyLabel = [&](QLabel* label) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, darkGrey);
        label->setPalette(p);
    };
    m_hint = new QLabel(m_canvas);
    greyLabel(m_hint);
    m_hint->installEventFilter(this);
    m_totalCaption = new QLabel("Total hotspots:", m_canvas);
    m_totalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    greyLabel(m_totalCaption);
    m_total = new QLabel("0", m_canvas);
    // Pointer movement over the labels is theirs, not the background's: the hint stays to be clicked.
    for (QLabel* label : {m_hint, m_totalCaption, m_total}) {
        label->setTextFormat(Qt::PlainText);
        label->setMouseTracking(true);
        label->setAttribute(Qt::WA_NoMousePropagation);
    }

    m_panel = new QGroupBox("Hotspot info", m_canvas);
    m_pathCaption = new QLabel("File path:", m_panel);
    m_path = new QLineEdit(m_panel);
    m_browse = new QPushButton("...", m_panel);
    m_tipCaption = new QLabel("Tool tip:", m_panel);
    for (QLabel* label : {m_pathCaption, m_tipCaption}) label->setTextFormat(Qt::PlainText);
    m_tip = new QLineEdit(m_panel);
    m_quit = new QCheckBox("Quit Quorvanta on launch", m_panel);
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
    const QSize addHint = TextRoom(*m_hint, FromLocal(kHintAdd)),
                dragHint = TextRoom(*m_hint, FromLocal(kHintDrag));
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
    const int width = std::max({design.width(), design.width() + rowNeeded, panel.right() + 1 + margin});
    const int height =
        std::max(design.height(), menuBar()->sizeHint().height() + panel.bottom() + 1 + margin);
    setFixedSize(width, height);

    m_hint->setGeometry(hint);
    m_totalCaption->setGeometry(caption.translated(width - design.width(), 0));
    m_total->setGeometry(total.translated(width - design.width(), 0));
    m_panel->setGeometry(panel);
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
    const QString title = FromLocal(m_editor.documentName()) + "[*] \u2014 " + kEditorTitle;
    if (windowTitle() != title) setWindowTitle(title);
    setWindowModified(m_editor.modified());
    const EditorScreen& screen = m_editor.screen();
    m_skin->setPicture(std::dynamic_pointer_cast<const QtPicture>(doc.skin));
    const TwipRect skin = m_editor.skinRect();
    m_skin->setGeometry(place(skin.left, skin.top, skin.width, skin.height));
    m_skin->setVisible(doc.skinShown);
    for (int n = 1; n <= kSlotCount; ++n) {
        const HotspotSlot& spot = doc.hotspot[std::size_t(n)];
        SlotWidget* widget = slot(n);
        const HotspotPixels shown = m_editor.slotPixels(spot);
        widget->setGeometry(shown.left, shown.top, shown.width, shown.height);
        widget->setVisible(spot.shown);
        widget->setSelected(spot.shown && doc.lblhotspot == n);
        if (spot.shown) widget->raise();
    }

    m_hint->setText(FromLocal(screen.hint));
    m_hint->setVisible(screen.hintShown);
    m_total->setText(FromLocal(screen.total));
    m_pathCaption->setText(FromLocal(screen.pathCaption));
    arrangeWhenChanged(screen);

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
        if (!problem.isEmpty()) marked.setColor(QPalette::Base, QColor(255, 228, 228));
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

void EditorWindow::run(const std::string& command) {
    m_editor.runCommand(command);
    after();
}

void EditorWindow::skinEvent(QEvent::Type type, int buttons, QPointF position) {
    const float x = float(position.x()) * m_editor.twipsPerPixelX();
    const float y = float(position.y()) * m_editor.twipsPerPixelY();
    if (type == QEvent::MouseButtonPress) {
        m_canvas->setFocus();  // the arrow keys are the hotspot's after a click on the picture
        m_editor.skinPressed(buttons, x, y);
    }
    if (type == QEvent::MouseMove) m_editor.skinMoved(buttons, x, y);
    if (type == QEvent::MouseButtonRelease) m_editor.skinReleased();
    after();
}

void EditorWindow::slotEvent(int number, QEvent::Type type, int buttons, QPointF position) {
    if (type == QEvent::MouseButtonPress) {
        m_canvas->setFocus();
        m_editor.hotspotPressed(number, buttons);
    }
    if (type == QEvent::MouseMove) {
        m_editor.hotspotMoved(number, buttons, float(position.x()) * m_editor.twipsPerPixelX(),
                              float(position.y()) * m_editor.twipsPerPixelY());
    }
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
    const QPoint inPicture = m_skin->mapFrom(this, at);
    m_editor.fileDropped(ToLocal(*file), slot, float(inPicture.x()) * m_editor.twipsPerPixelX(),
                         float(inPicture.y()) * m_editor.twipsPerPixelY());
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
    if (watched == m_canvas) {
        if (event->type() == QEvent::MouseMove) {
            m_editor.backgroundMoved(float(static_cast<QMouseEvent*>(event)->position().y()) * m_editor.twipsPerPixelY());
            after();
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_editor.backgroundPressed(ButtonCode(static_cast<QMouseEvent*>(event)->button()));
            after();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const std::map<int, ArrowKey> arrows = {{Qt::Key_Left, ArrowKey::left}, {Qt::Key_Up, ArrowKey::up},
                                                    {Qt::Key_Right, ArrowKey::right}, {Qt::Key_Down, ArrowKey::down}};
            if (auto it = arrows.find(key); it != arrows.end()) {
                const Qt::KeyboardModifiers held = static_cast<QKeyEvent*>(event)->modifiers();
                m_editor.keyPressed(it->second, held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier));
                after();
                return true;
            }
        }
    } else if (watched == m_hint && event->type() == QEvent::MouseButtonPress) {
        m_editor.hintClicked();
        after();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quorvanta

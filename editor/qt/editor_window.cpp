#include "editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor_constants.h"
#include "qt_platform.h"

namespace quorvanta {
namespace {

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
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      m_window(window),
      m_editor(editor) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const auto place = TwipsToPixels;
    setFixedSize(place(0, 0, 4050, 2205).size());
    // Clicks anywhere close the box, so its children let them through to it.
    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap::fromImage(LogoImage()));
    logo->setGeometry(place(1080, 240, 1800, 975));
    auto* line1 = new QLabel(kAboutLine1, this);
    line1->move(place(600, 1440, 0, 0).topLeft());
    line1->adjustSize();
    auto* line2 = new QLabel(kAboutLine2, this);
    line2->setGeometry(place(240, 1800, 3510, 195));
    line2->resize(std::max(line2->width(), line2->sizeHint().width()), line2->height());
    for (QLabel* child : {logo, line1, line2}) child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AboutBox::mousePressEvent(QMouseEvent*) {
    m_editor.aboutClicked();
    m_window.render();
}

// --- the controls -----------------------------------------------------------------------------

SkinPictureWidget::SkinPictureWidget(QWidget* parent, EditorWindow& window) : QWidget(parent), m_window(window) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void SkinPictureWidget::setImage(const QImage& image) {
    m_image = image;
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
    painter.drawImage(2, 2, m_image);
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
}

void SlotWidget::mousePressEvent(QMouseEvent* event) {
    m_window.slotEvent(m_number, QEvent::MouseButtonPress, ButtonCode(event->button()), event->position());
}

void SlotWidget::mouseMoveEvent(QMouseEvent* event) {
    m_window.slotEvent(m_number, QEvent::MouseMove, ButtonCode(event->buttons()), event->position());
}

// --- the window -------------------------------------------------------------------------------

EditorWindow::EditorWindow(SkinEditor& editor) : m_editor(editor) {
    setWindowTitle(kEditorCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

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
    addMenu("File", {{"mnunew", "New", nullptr},
                     {"mnuopen", "Open..", "Ctrl+O"},
                     {"mnusave", "Save", "Ctrl+S"},
                     {"mnusaveas", "Save as..", nullptr},
                     {nullptr, nullptr, nullptr},
                     {"mnuimportv3", "Import pre-1.0 skin..", nullptr},
                     {nullptr, nullptr, nullptr},
                     {"mnuquit", "Quit", nullptr}});
    addMenu("Skin", {{"loadbmp", "Import BMP..", "Ctrl+I"}, {nullptr, nullptr, nullptr}, {"mnuclear", "Clear hotspots", nullptr}});
    addMenu("Help", {{"mnuabout", "About..", "Ctrl+A"}, {"mnuhelp", "Help..", "Ctrl+H"}});

    // The design measured its texts in an 8-point face; the desktop's family at that size keeps
    // them within their places.
    QFont designFont = font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    m_about = std::make_unique<AboutBox>(*this, m_editor);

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
        label->setMouseTracking(true);
        label->setAttribute(Qt::WA_NoMousePropagation);
    }

    m_panel = new QGroupBox("Hotspot info", m_canvas);
    m_pathCaption = new QLabel("File path:", m_panel);
    m_path = new QLineEdit(m_panel);
    m_browse = new QPushButton("...", m_panel);
    auto* tipCaption = new QLabel("Tool tip:", m_panel);
    m_tip = new QLineEdit(m_panel);
    m_quit = new QCheckBox("Quit Quorvanta on launch", m_panel);
    m_pathCaption->setGeometry(place(120, 240, 4485, 195));
    m_path->setGeometry(place(120, 480, 4455, 285));
    m_browse->setGeometry(place(4200, 480, 375, 255));
    tipCaption->setGeometry(place(120, 840, 570, 195));
    m_tip->setGeometry(place(120, 1080, 4455, 285));
    m_quit->setGeometry(place(120, 1560, 2055, 255));
    for (QWidget* text : std::initializer_list<QWidget*>{m_pathCaption, tipCaption, m_quit}) {
        text->resize(std::max(text->width(), text->sizeHint().width()), text->height());
    }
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

void EditorWindow::render() {
    const EditorDocument& doc = m_editor.document();
    const EditorScreen& screen = m_editor.screen();
    const QRect size = place(0, 0, screen.windowWidth, screen.windowHeight);
    setFixedSize(size.size());

    if (auto* picture = dynamic_cast<const QtPicture*>(doc.skin.get())) m_skin->setImage(picture->image());
    const TwipRect skin = m_editor.skinRect();
    m_skin->setGeometry(place(skin.left, skin.top, skin.width, skin.height));
    m_skin->setVisible(doc.skinShown);
    for (int n = 1; n <= kSlotCount; ++n) {
        const HotspotSlot& spot = doc.hotspot[std::size_t(n)];
        SlotWidget* widget = slot(n);
        widget->setGeometry(place(spot.left, spot.top, spot.width, spot.height));
        widget->setVisible(spot.shown);
        if (spot.shown) widget->raise();
    }

    m_hint->setGeometry(place(120, screen.hintTop, 3480, 195));
    m_hint->setText(FromLocal(screen.hint));
    m_hint->setVisible(screen.hintShown);
    // Right-aligned: a caption wider than its place grows to the left.
    QRect caption = place(screen.totalHotspotsLeft, screen.totalHotspotsTop, 1050, 195);
    caption.setLeft(std::min(caption.left(), caption.right() - m_totalCaption->sizeHint().width()));
    m_totalCaption->setGeometry(caption);
    m_total->setGeometry(place(screen.totalLeft, screen.totalTop, 225, 195));
    m_total->setText(FromLocal(screen.total));

    m_panel->setGeometry(place(120, screen.panelTop, 4695, 1935));
    m_panel->setEnabled(screen.panelEnabled);
    // A disabled panel lets the pointer through, so moving into it counts as the background's.
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents, !screen.panelEnabled);
    if (!screen.panelEnabled && !m_canvas->hasFocus()) m_canvas->setFocus();
    m_pathCaption->setText(FromLocal(screen.pathCaption));
    m_browse->setEnabled(screen.browseEnabled);
    if (m_path->text() != FromLocal(screen.pathText)) m_path->setText(FromLocal(screen.pathText));
    if (m_tip->text() != FromLocal(screen.tipText)) m_tip->setText(FromLocal(screen.tipText));
    m_quit->setChecked(screen.quitChecked);

    setEnabled(!screen.aboutShown);
    if (screen.aboutShown && !m_about->isVisible()) {
        m_about->winId();
        KeepOffTaskbar(*m_about);
        CentreOnScreen(*m_about);
        m_about->show();
    } else if (!screen.aboutShown && m_about->isVisible()) {
        m_about->hide();
    }

    action("mnuopen")->setEnabled(screen.openEnabled);
    action("mnusave")->setEnabled(screen.saveEnabled);
    action("mnusaveas")->setEnabled(screen.saveAsEnabled);
    action("mnuimportv3")->setEnabled(screen.importOldEnabled);
    action("loadbmp")->setEnabled(screen.importBmpEnabled);
}

void EditorWindow::after() {
    render();
    if (m_editor.quitRequested()) QCoreApplication::quit();
}

void EditorWindow::run(const std::string& command) {
    m_editor.runCommand(command);
    after();
}

void EditorWindow::skinEvent(QEvent::Type type, int buttons, QPointF position) {
    const float x = float(position.x()) * m_editor.twipsPerPixelX();
    const float y = float(position.y()) * m_editor.twipsPerPixelY();
    if (type == QEvent::MouseButtonPress) m_editor.skinPressed(buttons, x, y);
    if (type == QEvent::MouseMove) m_editor.skinMoved(buttons, x, y);
    if (type == QEvent::MouseButtonRelease) m_editor.skinReleased();
    after();
}

void EditorWindow::slotEvent(int number, QEvent::Type type, int buttons, QPointF position) {
    if (type == QEvent::MouseButtonPress) m_editor.hotspotPressed(number, buttons);
    if (type == QEvent::MouseMove) {
        m_editor.hotspotMoved(number, buttons, float(position.x()) * m_editor.twipsPerPixelX(),
                              float(position.y()) * m_editor.twipsPerPixelY());
    }
    after();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();  // no question: nothing is saved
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
                m_editor.keyPressed(it->second);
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

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QStyle>
#include <QtMath>
#include <algorithm>
#include <utility>
#include <vector>

#include "launcher_constants.h"
#include "launcher_widget.h"
#include "dialogs.h"
#include "text_conversions.h"
#include "units.h"
#include "window_system.h"

namespace quorvanta {
namespace {

// A refused value's box: 255, 192, 192 on a white one.
constexpr float kMarkShare = 63.0f / 255;

// The room a control's text needs in the control's own font; an empty size for a control
// without a caption.
QSize CaptionNeed(QWidget& control) {
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        // A button's text and the style's margins, without the style's least width for a button.
        QStyle* style = button->style();
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // The direction's button shows a letter that comes later: either must fit.
        const QString text = button->text().isEmpty() ? QStringLiteral("W") : button->text();
        return button->fontMetrics().size(Qt::TextShowMnemonic, text) + QSize(margins, margins);
    }
    if (qobject_cast<QLineEdit*>(&control)) return QSize(0, control.sizeHint().height());
    if (auto* label = qobject_cast<QLabel*>(&control)) return label->sizeHint();
    if (qobject_cast<QCheckBox*>(&control)) return control.sizeHint();
    return {};
}

// A check box the user turns on and off; only the program shows it grayed.
class TwoWayCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

}  // namespace

PreferencesDialog::PreferencesDialog() = default;

void PreferencesDialog::build() const {
    // Built on first use: most runs of the launcher never open the dialog.
    if (m_built) return;
    const_cast<PreferencesDialog*>(this)->buildControls();
}

void PreferencesDialog::buildControls() {
    m_built = true;
    setWindowTitle(Translated(kPreferencesCaption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    // Every control is placed as designed, in twips, and the whole design is then stretched
    // until each text fits its control in the desktop's font, whatever its family and size.
    std::vector<std::pair<QWidget*, QRectF>> placed;  // design places in pixels
    const float tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    auto place = [&](QWidget* control, int l, int t, int w, int h) {
        placed.emplace_back(control, QRectF(qreal(l) / tx, qreal(t) / ty, qreal(w) / tx, qreal(h) / ty));
    };

    // The panels are the theme's base colour and their texts its text colour, as in a list or a
    // text box: readable in light and dark themes alike.
    auto onPanel = [](QWidget* control) { control->setPalette(PagePalette(control->palette())); };
    QFont bold = font();
    bold.setBold(true);

    auto panel = [&](int l, int t, int w, int h) {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        place(frame, l, t, w, h);
        frame->setAutoFillBackground(true);
        onPanel(frame);
    };
    // A label names the control it is the buddy of, for the mnemonic and for screen readers.
    auto label = [&](const QString& caption, int l, int t, int w, int h, bool isBold = false, QWidget* buddy = nullptr) {
        auto* text = new QLabel(caption, this);
        place(text, l, t, w, h);
        onPanel(text);
        if (isBold) text->setFont(bold);
        if (buddy) text->setBuddy(buddy);
        return text;
    };
    auto edit = [&](PreferenceField which, int l, int t, int w, int h, const QString& name) {
        auto* box = new QLineEdit(this);
        place(box, l, t, w, h);
        box->setAccessibleName(name);
        m_fields[which] = box;
        connect(box, &QLineEdit::textChanged, this, [this, which] {
            if (m_logic) m_logic->textChanged(which);
        });
        return box;
    };
    auto button = [&](const char* name, const QString& caption, int l, int t, int w, int h) {
        auto* push = new QPushButton(caption, this);
        push->setObjectName(name);
        place(push, l, t, w, h);
        push->setAutoDefault(false);
        return push;
    };
    auto checkBox = [&](const QString& caption, int l, int t, int w, int h, PreferenceCheck which) {
        auto* box = new TwoWayCheckBox(caption, this);
        place(box, l, t, w, h);
        box->setAutoFillBackground(true);
        onPanel(box);
        connect(box, &QCheckBox::clicked, this, [this, which] {
            if (m_logic) m_logic->checkChanged(which);
        });
        return box;
    };

    // Panels first, so the controls lie on them.
    panel(120, 120, 3855, 495);
    panel(120, 720, 3855, 1215);
    panel(120, 2040, 3855, 1575);
    panel(120, 3720, 3855, 495);
    panel(120, 4320, 3855, 975);

    // Created in reading order, which is the order Tab goes through them.
    QLineEdit* skin1 = edit(PreferenceField::txtSkin1, 1320, 240, 1575, 285, tr("Skin"));
    label(tr("S&kin:"), 240, 270, 450, 195, true, skin1);
    label("skins/", 780, 270, 510, 195);
    QPushButton* browse1 = button("cmdBrowse1", "...", 2880, 240, 375, 285);
    browse1->setAccessibleName(tr("Choose the skin"));
    QLineEdit* lip = edit(PreferenceField::txtLip, 1320, 840, 375, 285, tr("Lip, in pixels"));
    label(tr("&Lip:"), 240, 870, 330, 195, true, lip);
    label(tr("pixels"), 1800, 870, 390, 195);
    QLineEdit* out = edit(PreferenceField::txtTolerenceOut, 1320, 1200, 375, 285, tr("Slide-out tolerance, in pixels"));
    label(tr("Slide-&out tolerance"), 1800, 1230, 1350, 195, false, out);
    QLineEdit* in = edit(PreferenceField::txtTolerenceIn, 1320, 1560, 375, 285, tr("Slide-in tolerance, in pixels"));
    label(tr("Slide-i&n tolerance"), 1800, 1590, 1230, 195, false, in);
    label(tr("Animation:"), 240, 2160, 900, 195, true);
    m_slideOut = checkBox(tr("Slide o&ut (not recommended)"), 1320, 2190, 2415, 255, PreferenceCheck::chkSlideOut);
    m_slideIn = checkBox(tr("Slide &in"), 1320, 2550, 855, 255, PreferenceCheck::chkSlideIn);
    QLineEdit* speed = edit(PreferenceField::txtSpeed, 1320, 2880, 375, 285, tr("Speed, in pixels per step"));
    label(tr("s&peed (pixels per step)"), 1800, 2910, 1575, 195, false, speed);
    // The sliding direction of a corner: a button that turns H into V and back.
    m_direction = new QPushButton(this);
    m_direction->setObjectName("txtDirection");
    m_direction->setAutoDefault(false);
    m_direction->setAccessibleName(tr("Sliding direction in corners"));
    place(m_direction, 1320, 3240, 375, 285);
    connect(m_direction, &QPushButton::clicked, this, [this] {
        if (m_logic) m_logic->toggleDirection();
    });
    label(tr("sliding di&rection (in corners)"), 1800, 3270, 1905, 195, false, m_direction);
    QLineEdit* delay = edit(PreferenceField::txtDelay, 1320, 3840, 375, 285, tr("Delay, in seconds"));
    label(tr("&Delay:"), 240, 3870, 555, 195, true, delay);
    label(tr("seconds (approximate)"), 1800, 3870, 1620, 195);
    label(tr("Instances:"), 240, 4470, 900, 195, true);
    QPushButton* add = button("cmdAdd", tr("&Add additional launcher"), 1320, 4440, 1935, 375);
    QLineEdit* skin2 = edit(PreferenceField::txtSkin2, 1320, 4920, 1575, 285, tr("Skin of the additional launcher"));
    label(tr("usin&g..."), 3360, 4500, 510, 195, false, skin2);
    label("skins/", 780, 4950, 510, 195);
    QPushButton* browse2 = button("cmdBrowse2", "...", 2880, 4920, 375, 285);
    browse2->setAccessibleName(tr("Choose the additional launcher's skin"));
    QPushButton* save = button("cmdSaveChanges", tr("&Save changes"), 4080, 120, 1215, 375);
    save->setDefault(true);
    QPushButton* close = button("cmdCancel", tr("&Close"), 4080, 600, 1215, 375);
    QPushButton* help = button("Command1", tr("&Help"), 4080, 1080, 1215, 375);

    qreal stretchX = 1, stretchY = 1;
    for (const auto& [control, design] : placed) {
        const QSize need = CaptionNeed(*control);
        stretchX = std::max(stretchX, need.width() / design.width());
        stretchY = std::max(stretchY, need.height() / design.height());
    }
    // Rounded outwards, so that no control ends up smaller than its text.
    auto stretched = [&](const QRectF& design) {
        return QRect(QPoint(qFloor(design.left() * stretchX), qFloor(design.top() * stretchY)),
                     QPoint(qCeil(design.right() * stretchX) - 1, qCeil(design.bottom() * stretchY) - 1));
    };
    for (const auto& [control, design] : placed) control->setGeometry(stretched(design));
    setFixedSize(stretched(QRectF(0, 0, 5415 / tx, 5415 / ty)).size());

    connect(browse1, &QPushButton::clicked, this, [this] {
        if (m_logic) m_logic->browse(PreferenceField::txtSkin1);
    });
    connect(browse2, &QPushButton::clicked, this, [this] {
        if (m_logic) m_logic->browse(PreferenceField::txtSkin2);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        if (m_logic) m_logic->save();
    });
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_logic) m_logic->close();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_logic) m_logic->addInstance();
    });
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_logic) m_logic->help();
    });
}

void PreferencesDialog::setCaption(const std::string& caption) {
    build();
    setWindowTitle(FromLocal(caption));
}

void PreferencesDialog::showDialog() {
    build();
    if (isVisible()) {
        raise();
        return;
    }
    TheWindowSystem().keepOffTaskbar(*this);
    CentreOnScreen(*this);
    show();
    followLauncherWindow();
}

void PreferencesDialog::followLauncherWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<LauncherWidget*>(window) && window->isVisible()) {
            TheWindowSystem().setOwner(*this, *window);
            return;
        }
    }
}

void PreferencesDialog::follow(QWidget& window) {
    if (isVisible()) TheWindowSystem().setOwner(*this, window);
}

void PreferencesDialog::hideDialog() { hide(); }

std::string PreferencesDialog::text(PreferenceField which) const {
    // A skin's file name need not be valid text: while the box shows what it was given, the
    // given bytes are its text.
    const QString shown = field(which)->text();
    const auto given = m_given.find(which);
    if (given != m_given.end() && FromLocal(given->second) == shown) return given->second;
    return ToLocal(shown);
}

void PreferencesDialog::setText(PreferenceField which, const std::string& text) {
    m_given[which] = text;
    field(which)->setText(FromLocal(text));
}

void PreferencesDialog::setMarked(PreferenceField which, bool marked) {
    QLineEdit* box = field(which);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, marked ? MarkedBase(palette().color(QPalette::Base), kMarkShare) : palette().color(QPalette::Base));
    box->setPalette(p);
}

CheckState PreferencesDialog::check(PreferenceCheck which) const {
    switch (checkBox(which)->checkState()) {
        case Qt::Checked: return CheckState::checked;
        case Qt::PartiallyChecked: return CheckState::grayed;
        case Qt::Unchecked: break;
    }
    return CheckState::unchecked;
}

void PreferencesDialog::setCheck(PreferenceCheck which, CheckState state) {
    QCheckBox* box = checkBox(which);
    box->setTristate(state == CheckState::grayed);
    box->setCheckState(state == CheckState::checked  ? Qt::Checked
                       : state == CheckState::grayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
}

std::string PreferencesDialog::direction() const { return directionButton()->text().toStdString(); }

void PreferencesDialog::setDirection(const std::string& letter) { directionButton()->setText(FromLocal(letter)); }

void PreferencesDialog::closeEvent(QCloseEvent* event) {
    // Closing only hides the dialog; it lives until the program ends.
    event->ignore();
    if (m_logic) m_logic->close();
}

std::unique_ptr<LauncherView> LauncherWidgetFactory::createLauncherView() {
    // A saved change or a reloaded skin puts a new window in the place of the one the dialog
    // belonged to.
    auto view = std::make_unique<LauncherWidget>();
    LauncherWidget* shown = view.get();
    view->whenFirstShown([this, shown] { m_preferences.follow(*shown); });
    return view;
}

void LauncherWidgetFactory::attach(LauncherView& view, LauncherWindow& logic) {
    static_cast<LauncherWidget&>(view).attach(logic);
}

}  // namespace quorvanta

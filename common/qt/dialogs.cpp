// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QMessageBox>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyleOptionMenuItem>
#include <QWindow>
#include <deque>
#include <map>

#include "text_conversions.h"
#include "window_system.h"

namespace quorvanta {
namespace {

// Hides the files a user may not run while the dialog's filter is one for programs; folders
// stay, to go through.
class ProgramsOnly : public QSortFilterProxyModel {
public:
    ProgramsOnly(QFileDialog& dialog, QStringList programFilters)
        : QSortFilterProxyModel(&dialog), m_dialog(dialog), m_programFilters(std::move(programFilters)) {}

protected:
    // The dialog refilters its folder whenever another filter is chosen.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!m_programFilters.contains(m_dialog.selectedNameFilter())) return true;
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || (info.isFile() && (info.isExecutable() || info.suffix() == "desktop"));
    }

private:
    QFileDialog& m_dialog;
    QStringList m_programFilters;
};

QStringList FilterList(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const FileFilter& filter : filters) list << FromLocal(filter.description);
    return list;
}

bool CanOwnDialogs(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && !window.isModal();
}

bool StaysOnTop(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return (native ? native->flags() : window.windowFlags()).testFlag(Qt::WindowStaysOnTopHint);
}

// The windows RememberOwner gave an owner, which Qt does not know as theirs.
struct OwnedWindow {
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
};
std::vector<OwnedWindow> g_ownedWindows;

// Remembers the window the user last pressed a button or a key in. Popups, tool tips and modal
// dialogs only pass by: the window they came from stays the one the user acts in. It also
// mends the size hints of every new native window.
class InputWatch : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> window;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:  // a shortcut's key press reaches no widget
                if (watched->isWidgetType()) {
                    QWidget* top = static_cast<QWidget*>(watched)->window();
                    if (CanOwnDialogs(*top)) window = top;
                }
                break;
            case QEvent::PlatformSurface:
                // With per-monitor scale factors Qt states an unset base size as -1 by -1 (scaled)
                // in the size hints, from which fluxbox makes a window 65535 pixels wide.
                if (auto* native = qobject_cast<QWindow*>(watched);
                    native && !native->baseSize().isValid() &&
                    static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                        QPlatformSurfaceEvent::SurfaceCreated) {
                    native->setBaseSize(QSize(0, 0));
                }
                break;
            default: break;
        }
        return false;
    }
};

QPointer<InputWatch> g_inputWatch;

// Runs a dialog of owner: its child, so transient for it and kept above it, and modal to it
// alone. Without an owner it is modal to the whole program.
int ExecOwned(QDialog& dialog, QWidget* owner) {
    if (owner) {
        dialog.setWindowModality(Qt::WindowModal);
        TakeOwnersLayer(dialog, *owner);
    }
    return dialog.exec();
}

// Once a dialog of owner is gone, owner has the keyboard again, unless it never takes it.
void GiveKeyboardBack(const QPointer<QWidget>& owner) {
    if (owner && owner->isVisible() && !owner->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        TheWindowSystem().takeKeyboardBack(*owner);
}

std::optional<FileDialogAnswer> RunFileDialog(const QPointer<QWidget>& owner, const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode) {
    // On the heap: should its owner go while it runs, the owner takes it along.
    const QPointer<QFileDialog> dialog = new QFileDialog(owner, FromLocal(request.title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = FilterList(request.filters);
    dialog->setNameFilters(filters);
    QStringList programFilters;
    for (const FileFilter& filter : request.filters) {
        if (filter.programs) programFilters << FromLocal(filter.description);
    }
    if (!programFilters.isEmpty()) dialog->setProxyModel(new ProgramsOnly(*dialog, programFilters));
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog->selectNameFilter(filters[request.filterIndex]);
    if (!request.folder.empty()) dialog->setDirectory(PathForDisplay(request.folder));
    dialog->setDefaultSuffix(FromLocal(request.defaultSuffix));
    if (!request.initialPath.empty()) dialog->selectFile(PathForDisplay(request.initialPath));
    const int result = ExecOwned(*dialog, owner);
    std::optional<FileDialogAnswer> answer;
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        answer = FileDialogAnswer{PathFromDialog(dialog->selectedFiles().front()),
                                  int(filters.indexOf(dialog->selectedNameFilter()))};
    }
    delete dialog;
    GiveKeyboardBack(owner);
    return answer;
}

// The style of popup menus: the desktop's, handed one palette for each set of colours a menu
// entry is drawn in. Fusion draws the arrow of a highlighted submenu entry with a palette
// copied anew at each paint and caches the picture under that copy, so every menu shown left
// pictures and their keys in the cache that nothing would find again.
class MenuStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!entry) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QStyleOptionMenuItem same = *entry;
        same.palette = knownPalette(entry->palette);
        QProxyStyle::drawPrimitive(element, &same, painter, widget);
    }

private:
    const QPalette& knownPalette(const QPalette& palette) const {
        for (const QPalette& known : m_palettes) {
            if (known == palette && known.resolveMask() == palette.resolveMask() &&
                known.currentColorGroup() == palette.currentColorGroup()) {
                return known;
            }
        }
        return m_palettes.emplace_back(palette);
    }

    mutable std::deque<QPalette> m_palettes;  // a deque keeps each where it is
};

// One for the program; it goes with the application.
QStyle* PopupMenuStyle() {
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    return style;
}

void AddMenuItems(QMenu& menu, const std::vector<MenuItem>& items,
                  std::map<QAction*, std::string>& commands) {
    menu.setStyle(PopupMenuStyle());
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.children.empty()) {
            QMenu* sub = menu.addMenu(FromLocal(item.caption));
            sub->setEnabled(item.enabled);
            AddMenuItems(*sub, item.children, commands);
        } else {
            QAction* action = menu.addAction(FromLocal(item.caption));
            action->setCheckable(item.checkable || item.checked);
            action->setChecked(item.checked);
            action->setEnabled(item.enabled);
            commands[action] = item.command;
        }
    }
}

}  // namespace

void WatchUserInput() {
    if (!qApp || g_inputWatch) return;
    g_inputWatch = new InputWatch(qApp);
    qApp->installEventFilter(g_inputWatch);
}

QWidget* DialogOwner() {
    QWidget* owner = g_inputWatch ? g_inputWatch->window.data() : nullptr;
    if (!owner || !owner->isVisible()) owner = QApplication::activeWindow();
    return owner && owner->isVisible() && CanOwnDialogs(*owner) ? owner : nullptr;
}

void RememberOwner(QWidget& window, QWidget& owner) {
    std::erase_if(g_ownedWindows, [&window](const OwnedWindow& entry) { return !entry.window || entry.window == &window; });
    g_ownedWindows.push_back({&window, &owner});
}

std::vector<QWidget*> OwnedWindows(const QWidget& owner) {
    std::vector<QWidget*> owned;
    for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible() && child->windowType() != Qt::ToolTip) owned.push_back(child);
    }
    for (const OwnedWindow& entry : g_ownedWindows) {
        if (entry.owner == &owner && entry.window && entry.window->isVisible()) owned.push_back(entry.window);
    }
    return owned;
}

void TakeOwnersLayer(QWidget& window, const QWidget& owner) {
    const bool onTop = StaysOnTop(owner);
    if (StaysOnTop(window) == onTop) return;
    if (QWindow* native = window.windowHandle()) {
        native->setFlag(Qt::WindowStaysOnTopHint, onTop);  // without a new native window
    } else {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

void FollowOwnersLayer(const QWidget& owner) {
    for (QWidget* owned : OwnedWindows(owner)) {
        TakeOwnersLayer(*owned, owner);
        FollowOwnersLayer(*owned);
    }
}

void ShowMessage(QWidget* owner, const QString& title, const QString& text) {
    const QPointer<QWidget> guardedOwner = owner;
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, guardedOwner);
    box->setTextFormat(Qt::PlainText);  // messages quote paths and names from files, never markup
    ExecOwned(*box, guardedOwner);
    delete box;
    GiveKeyboardBack(guardedOwner);
}

SaveChoice AskToSaveChanges(QWidget* owner, const QString& title, const QString& question) {
    const QPointer<QWidget> guardedOwner = owner;
    const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, question,
                                                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                                      guardedOwner);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    ExecOwned(*box, guardedOwner);
    const QMessageBox::StandardButton answer = box ? box->standardButton(box->clickedButton()) : QMessageBox::Cancel;
    delete box;
    GiveKeyboardBack(guardedOwner);
    if (answer == QMessageBox::Save) return SaveChoice::save;
    if (answer == QMessageBox::Discard) return SaveChoice::discard;
    return SaveChoice::cancel;
}

std::optional<FileDialogAnswer> OpenFileDialog(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogAnswer> SaveFileDialog(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptSave);
}

namespace {
std::optional<QPoint> g_nextMenuPlace;
}  // namespace

void PopupNextMenuAt(const QPoint& place) { g_nextMenuPlace = place; }

std::optional<std::string> PopupMenu(const std::vector<MenuItem>& items) {
    QMenu menu;
    std::map<QAction*, std::string> commands;
    AddMenuItems(menu, items, commands);
    const QPoint place = g_nextMenuPlace.value_or(TheWindowSystem().popupPosition());
    g_nextMenuPlace.reset();
    QAction* chosen = menu.exec(place);
    if (!chosen || !commands.count(chosen)) return std::nullopt;
    return commands[chosen];
}

void CentreOnScreen(QWidget& window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->geometry().center() - window.rect().center());
    }
}

QPalette PagePalette(QPalette palette) {
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    return palette;
}

QColor MarkedBase(const QColor& base, float share) {
    return QColor::fromRgbF(base.redF() + (1 - base.redF()) * share, base.greenF() * (1 - share),
                            base.blueF() * (1 - share));
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QUndoStack>
#include <memory>
#include <QPushButton>
#include <QScrollArea>
#include <array>
#include <map>
#include <optional>

#include "skin_editor.h"

namespace quorvanta {

class AboutBox;
class QtPicture;
class SkinPictureWidget;
class SlotWidget;

// The editor's main window: draws the document and the screen state of SkinEditor and forwards
// every event to it.
class EditorWindow : public QMainWindow {
    Q_OBJECT  // its menus and captions are translated in its own context

public:
    explicit EditorWindow(SkinEditor& editor);
    ~EditorWindow() override;

    // Draws everything again from the editor's state.
    void render();

    // The picture and its hotspots, in a scroll area; below it the footer: the hint, the count
    // and the panel, which stay in view.
    QWidget* canvas() const { return m_canvas; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* footer() const { return m_footer; }
    SkinPictureWidget* skinPicture() const { return m_skin; }
    SlotWidget* slot(int n) const { return m_slots.at(std::size_t(n - 1)); }
    QGroupBox* panel() const { return m_panel; }
    QLabel* hint() const { return m_hint; }
    QLabel* total() const { return m_total; }
    QLabel* pathCaption() const { return m_pathCaption; }
    QLineEdit* pathField() const { return m_path; }
    QLineEdit* tipField() const { return m_tip; }
    QCheckBox* quitBox() const { return m_quit; }
    QPushButton* browseButton() const { return m_browse; }
    QAction* action(const std::string& command) const { return m_actions.at(command); }
    AboutBox* aboutBox() const { return m_about; }
    QUndoStack* undoStack() const { return m_undo; }
    QMenu* recentMenu() const { return m_recent; }
    // Fills the recent skins' menu from what the editor remembers.
    void listRecentSkins();
    // Puts the hotspots of an undo or a redo back.
    void restoreEdit(const HotspotEdit& edit);

    // Events of the child controls, in pixels of the control that had them.
    void run(const std::string& command);
    void skinEvent(QEvent::Type type, int buttons, QPointF position);
    void slotEvent(int slot, QEvent::Type type, int buttons, QPointF position, int grip = kGripNone);

    // The picture's zoom: 1 shows each pixel as one; the anchor, a point of the scroll area's
    // viewport, stays over the same place of the picture.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
    // The zoom, the picture laid out at it.
    void applyZoom(double zoom);
    // The next of the usual zoom levels up (steps > 0) or down.
    void zoomStep(int steps, std::optional<QPoint> anchor = std::nullopt);
    // The zoom that shows the whole picture in the scroll area.
    double fittingZoom() const { return fittingZoom(m_scroll->viewport()->size()); }
    double fittingZoom(QSize viewport) const;
    // Where a point of the canvas lies on the picture, in the logic's twips from its outer corner.
    QPointF pictureTwips(QPointF canvasPoint) const;

protected:
    // Files dropped on the window: the picture, or hotspot targets.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect place(float left, float top, float width, float height) const;
    // The picture's first pixel on the canvas, which zooming keeps in its place.
    QPoint bitmapOrigin() const;
    // Where a hotspot's pixels are shown at the zoom.
    QRect viewRect(const HotspotPixels& pixels) const;
    // Places the picture and the marks at the zoom and sizes the canvas to them.
    void layoutCanvas();
    // A new document: the window takes the size that shows it whole, within the screen, and
    // the zoom that shows the picture in it.
    void fitWindow();
    // The count keeps to the footer's right edge.
    void placeTotals();
    // Lays the window out at once, even before it is shown, when its size has just changed.
    void settle();
    // The mark of the hotspot the panel shows, when it is shown.
    SlotWidget* selectedMark() const;
    void after();  // renders, and ends the program when the editor asks for it
    // After an event: a change to the skin becomes a step that can be undone. A drag is one
    // step, taken when the button comes up; a new document starts with none.
    void recordEdit();
    // Places the texts of the window and the panel where the logic puts them, grown to what the
    // font needs, and sizes the window round them.
    void arrange(const EditorScreen& screen);
    QSize arrangePanel();
    // Arranges only when what the arrangement depends on changed since the last one: most
    // renders follow a pointer movement that changed none of it.
    void arrangeWhenChanged(const EditorScreen& screen);

    // The layout and the changing texts the last arrangement was made for.
    struct Arranged {
        float hintTop, totalTop, totalHotspotsTop, totalLeft, totalHotspotsLeft, panelTop, windowWidth, windowHeight;
        QString total, pathCaption;
        bool operator==(const Arranged&) const = default;
    };
    std::optional<Arranged> m_arranged;  // none: arrange again (the font changed)

    SkinEditor& m_editor;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_canvas = nullptr;
    QWidget* m_footer = nullptr;
    double m_zoom = 1;
    QSize m_preferred;             // the window that shows everything at 100 %
    QRect m_totalPlace, m_captionPlace;  // left edges from the footer's right edge
    int m_fittedDocument = -1;
    int m_wheel = 0;  // the wheel's turn towards the next zoom step
    SkinPictureWidget* m_skin = nullptr;
    std::array<SlotWidget*, 40> m_slots{};
    QLabel* m_hint = nullptr;
    QLabel* m_totalCaption = nullptr;
    QLabel* m_total = nullptr;
    QGroupBox* m_panel = nullptr;
    QLabel* m_pathCaption = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QLabel* m_tipCaption = nullptr;
    QLineEdit* m_tip = nullptr;
    QCheckBox* m_quit = nullptr;
    std::map<std::string, QAction*> m_actions;
    AboutBox* m_about = nullptr;  // a window of its own, owned by this one
    QMenu* m_recent = nullptr;
    QUndoStack* m_undo = nullptr;
    HotspotEdit m_lastEdit;       // the hotspots as the last step left them
    SkinEditor::Content m_lastContent;  // and what the skin held then
    int m_lastDocument = -1;
};

// The skin picture: the bitmap inside a sunken border of 2 pixels.
class SkinPictureWidget : public QWidget {
public:
    SkinPictureWidget(QWidget* parent, EditorWindow& window);
    void setPicture(std::shared_ptr<const QtPicture> picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    EditorWindow& m_window;
    std::shared_ptr<const QtPicture> m_picture;
};

// A hotspot slot: translucent red over the picture, with a single-line border.
class SlotWidget : public QWidget {
public:
    SlotWidget(QWidget* parent, EditorWindow& window, int number);
    // The hotspot the panel shows is outlined, so that the user sees what the keys and fields change.
    void setSelected(bool selected);
    bool selected() const { return m_selected; }
    int number() const { return m_number; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    EditorWindow& m_window;
    int m_number;
    bool m_selected = false;
};

// The edges of a mark of size a press at position takes hold of: those within a few pixels of
// it, a mark too small for them taken whole.
int GripAt(QSize mark, QPointF position);

// The about box: logo and two lines on white; any click on it closes it. It belongs to the
// main window, above which it stays, and takes its font.
class AboutBox : public QWidget {
public:
    explicit AboutBox(EditorWindow& window, SkinEditor& editor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The design's places, the box grown and the lines moved as far as the font needs.
    void arrange();

    EditorWindow& m_window;
    SkinEditor& m_editor;
    QLabel* m_logo;
    QLabel* m_line1;
    QLabel* m_line2;
};

// The editor's logo: 120 x 65 pixels in grey levels.
QImage LogoImage();


}  // namespace quorvanta

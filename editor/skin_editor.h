// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"
#include "skin_description.h"

namespace quorvanta {

// One of the 40 hotspot places of the document; positions in twips in the window's client area.
struct HotspotSlot {
    bool shown = false;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::string tempPath;
    std::string temptip;
    std::string temphotspottype;  // "file", "dir", "url", "dun" or empty
    std::string tempquit;         // "1", "0" or empty (written as "0")
};

// The editor's one document.
struct EditorDocument {
    std::shared_ptr<const Picture> skin;  // the loaded bitmap
    bool skinShown = false;
    std::string bmppath;   // as it goes into bmp_path (at most 200 characters)
    std::string picturefile;  // where the picture was read from
    std::string skinfile;  // the description file of Open and Save as
    std::array<HotspotSlot, 41> hotspot{};  // slots 1 to 40; 0 is unused
    int hotspotcount = 0;
    int selected = 1;
    std::optional<int> lblhotspot;  // the property target: the hotspot last clicked
};

// The hotspots as the user's edits leave them: what an undo takes back.
struct HotspotEdit {
    std::array<HotspotSlot, 41> hotspot{};
    int hotspotcount = 0;
    int selected = 1;
    std::optional<int> lblhotspot;
};

// What the main window shows besides the document; the view draws it after every event.
struct EditorScreen {
    float windowWidth = 0;  // twips
    float windowHeight = 0;
    bool hintShown = false;
    std::string hint;
    std::string total = "0";
    float hintTop = 1920, totalTop = 1920, totalHotspotsTop = 1920;
    float totalLeft = 4680, totalHotspotsLeft = 3600;
    float panelTop = 2160;
    std::string pathCaption = "File path:";
    bool browseEnabled = true;
    std::string pathText;
    std::string tipText;
    bool quitChecked = false;
    std::string checkedKind = "file";  // the kind item of "~hotspot" that carries the check mark
    bool aboutShown = false;           // the about box, which takes the main window's input while it shows
    // Menu commands that follow the document's state.
    bool openEnabled = true, saveEnabled = false, saveAsEnabled = false, importOldEnabled = true,
         importBmpEnabled = true;
};

// Arrow keys by their key codes.
enum class ArrowKey { left = 37, up = 38, right = 39, down = 40 };

// The edges of a hotspot a press takes hold of, to drag them; none drags the whole hotspot.
enum Grip : int { kGripNone = 0, kGripLeft = 1, kGripTop = 2, kGripRight = 4, kGripBottom = 8 };

// The editor's logic: the document, the hotspot canvas, the property panel and the skin files.
// Pointer positions arrive in twips; pictures and files speak pixels.
class SkinEditor {
public:
    explicit SkinEditor(PlatformServices& platform);

    const EditorDocument& document() const { return m_doc; }
    const EditorScreen& screen() const { return m_screen; }
    float twipsPerPixelX() const;
    float twipsPerPixelY() const;
    // The skin picture control's outer rectangle (the bitmap plus its 2-pixel border), twips.
    TwipRect skinRect() const;
    // Where a slot's mark is shown: the whole pixels its hotspot will cover in the launcher.
    HotspotPixels slotPixels(const HotspotSlot& slot) const;

    // The window background.
    void backgroundMoved(float y);
    void backgroundPressed(int button);
    void hintClicked();

    // The skin picture; x, y from its outer top-left corner. A click adds a hotspot there; a
    // drag from the press draws it, corner to corner, on the picture.
    void skinPressed(int button, float x, float y);
    void skinMoved(int buttons, float x, float y);
    void skinReleased();

    // A hotspot slot; x, y from the picture's outer top-left corner, as on the picture. A left
    // press selects it and takes hold of the grip's edges (none: the whole hotspot), which the
    // moves with the left button drag, in whole pixels, no further than the picture's edges.
    void hotspotPressed(int slot, int button, float x, float y, int grip = kGripNone);
    void hotspotMoved(int slot, int buttons, float x, float y);
    void hotspotReleased();
    // How far, in pixels of the picture, the pointer goes before a press becomes a drag: a few
    // pixels of the screen, whatever the view's zoom.
    void setDragStart(float pixels) { m_dragStart = pixels; }

    // An arrow key moves the selected hotspot by a pixel, or with resize grows or shrinks it at
    // its right or bottom edge; large makes it ten. It stays on the picture and keeps a pixel.
    void keyPressed(ArrowKey key, bool resize = false, bool large = false);

    // The property panel.
    void pathEdited(const std::string& text);
    void tipEdited(const std::string& text);
    void quitClicked(bool checked);
    void browseClicked();

    // A file dropped on the window: the picture while there is none; else the target of the
    // hotspot it was dropped on, or of a new one at x, y (twips from the picture's outer corner).
    void fileDropped(const std::string& path, std::optional<int> onSlot, float x, float y);

    // Opens a skin description given at start-up, as Open does with the file chosen in its dialog.
    void openSkinFile(const std::string& path);
    // The skins last opened or saved, newest first; one of them opened again, once unsaved
    // changes have been asked about. One that cannot be opened leaves the list.
    std::vector<std::string> recentSkins() const;
    void openRecent(const std::string& path);

    // Menu commands, by item name ("mnunew", "loadbmp", "mnuclearhotspot", …).
    void runCommand(const std::string& command);
    std::vector<MenuItem> skinMenu() const;
    std::vector<MenuItem> hotspotMenu() const;

    // A click anywhere on the about box closes it.
    void aboutClicked();

    // Whether the program should end (Quit or the window closed).
    bool quitRequested() const { return m_quit; }

    // The hotspots now, and the same put back (an undo or a redo), the panel showing them.
    HotspotEdit hotspotEdit() const;
    void restoreHotspots(const HotspotEdit& edit);
    // Counts the documents: a new, opened or imported skin is another one, whose edits are its own.
    int documentNumber() const { return m_documentNumber; }
    // What the saved skin would hold, as its file holds it (rectangles in whole pixels); nothing
    // while no picture is shown. Compared after every event, so it is not written out.
    struct Content {
        bool shown = false;
        std::string bmppath;
        int width = 0, height = 0;
        std::vector<EditorHotspotWrite> hotspots;
        bool operator==(const Content&) const = default;
    };
    Content content() const;

    // Whether the skin differs from what was last opened or saved (nothing, for a new one).
    bool modified() const { return content() != m_saved; }
    // What is wrong with the target of the hotspot the panel shows, said beside it before the skin
    // is saved: none yet (the launcher would open its own folder), or a file or folder not there.
    // Empty when nothing is known to be wrong.
    std::string targetProblem() const;
    // The skin's file name, or "Untitled" before it has one.
    std::string documentName() const;

private:
    // A marked text in the user's language.
    std::string tr(const char* text) const { return m_platform.translate(text); }
    void New();
    void ImportBmp();
    void importPicture(const std::optional<std::string>& path);
    void Open();
    void openSkin(const std::string& path);
    void Save();
    void SaveAs();
    void ImportOldSkin();
    void Help();
    void ClearHotspots();
    void ClearSelectedHotspot();
    // A panel field's change: stored in the property target, or refused while no skin is shown.
    void panelTextEdited(std::string& field, std::string HotspotSlot::*stored, const std::string& text);
    void chooseKind(const char* kind);
    void applyKind(const std::string& kind);
    void RefreshHotspotInfo();
    void MoveControls();
    void GuardBorder();
    void emptyLayout();
    // The bitmap inside the picture's border, in whole pixels of the canvas.
    struct Bounds {
        float left, top, right, bottom;
    };
    Bounds bitmapBounds() const;
    // A pointer position on the picture in pixels of the canvas.
    std::pair<float, float> canvasPixels(float x, float y) const;
    void setSlotPixels(HotspotSlot& slot, float left, float top, float width, float height) const;
    // Carries the hotspot held by the pointer along to (x, y), in pixels of the canvas.
    void dragTo(float x, float y);
    void showTotal();
    HotspotSlot* target();
    bool writeDocument(const std::string& path, const std::string& bmppath);
    // Puts the picture, and its larger drawings, in folder unless they are there already; the name
    // the picture has there, or nullopt when it could not be written.
    std::optional<std::string> bringPictureTo(const std::string& folder);
    // Makes the next (step 1) or previous (-1) shown hotspot the selected one, the panel's.
    void selectHotspot(int step);
    std::vector<EditorHotspotWrite> hotspotsToWrite() const;
    // Before a command would throw changes away: asks whether to save them first. False when
    // the user cancels, or chose to save and the skin was not saved.
    bool changesMayGo();
    void markSaved() { m_saved = content(); }
    // Puts path first among the recent skins (forget: takes it out).
    void rememberSkin(const std::string& path, bool forget = false);
    std::string recentFile() const;
    // inSkinsFolder: the dialog starts in the user's skins folder while it offers no file.
    std::optional<FileDialogAnswer> askFile(bool save, const char* title, std::vector<FileFilter> filters,
                                            std::string& lastChosen, bool inSkinsFolder = false,
                                            const char* defaultSuffix = "");

    PlatformServices& m_platform;
    EditorDocument m_doc;
    // A hotspot held by the pointer: drawn from a press on the picture, or moved or resized by
    // its grip. Positions in pixels of the canvas.
    struct Drag {
        int slot;
        int grip;
        bool drawing;
        float x, y;             // the press
        HotspotPixels from;     // the hotspot then
        bool started = false;   // the pointer went far enough from the press to drag
    };
    std::optional<Drag> m_drag;
    float m_dragStart = 3;
    EditorScreen m_screen;
    bool m_quit = false;
    Content m_saved;
    int m_documentNumber = 0;
    // The file last chosen in each dialog, offered again by it.
    std::string m_bmpDialogFile, m_saveDialogFile, m_fileDialogFile, m_importDialogFile;
};

}  // namespace quorvanta

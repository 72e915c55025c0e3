// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_editor.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "editor_constants.h"
#include "files.h"
#include "old_skin.h"
#include "picture_scales.h"
#include "skin_description.h"
#include "storage_constants.h"
#include "text.h"

namespace quorvanta {
namespace {

// The property panel's captions and browse button by kind word.
struct KindRow {
    // The kind word as stored in a slot's temphotspottype and compared with a hotspot menu entry's
    // word; caption is the text passed through tr for the path field's label.
    const char* kind;
    const char* caption;
    bool browse;
};
// Four kinds in all; of them only the file kind turns the browse button on.
constexpr KindRow kKinds[] = {
    {kKindFile, kCaptionFile, true},
    {kKindDir, kCaptionFolder, false},
    {kKindUrl, kCaptionUrl, false},
    {kKindDun, kCaptionConnection, false},
};

// Linear search by exact string match; an empty or unknown kind yields nullptr, which applyKind
// takes as "leave the panel as it is".
const KindRow* KindRowOf(const std::string& kind) {
    for (const KindRow& row : kKinds) {
        if (kind == row.kind) return &row;
    }
    return nullptr;
}

// Splits at the last forward or back slash, so both path styles work: "a/b\\c.png" gives "c.png".
// A path with no separator comes back whole, and one ending in a separator gives an empty name.
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Slots are indexed by their number from 1 to kSlotCount, so index 0 is left alone here; every
// numbered slot starts with the start size, so a new hotspot has a size before any drag.
SkinEditor::SkinEditor(PlatformServices& platform) : m_platform(platform) {
    m_screen.pathCaption = tr(kCaptionFile);
    m_screen.windowWidth = kStartWidth;
    m_screen.windowHeight = kStartHeight;
    for (int n = 1; n <= kSlotCount; ++n) {
        m_doc.hotspot[std::size_t(n)].width = kSlotStartSize;
        m_doc.hotspot[std::size_t(n)].height = kSlotStartSize;
    }
}

// Read from the platform on each call rather than cached, so each conversion uses the screen
// metrics current at that moment.
float SkinEditor::twipsPerPixelX() const {
    return m_platform.screenMetrics().twipsPerPixelX;
}
float SkinEditor::twipsPerPixelY() const {
    return m_platform.screenMetrics().twipsPerPixelY;
}

// The picture's outer rectangle in twips, its border counted on both sides. With no picture only
// the border remains. For example, a border of 2 pixels at 15 twips per pixel makes a
// 100-pixel-wide picture (100 + 4) * 15 = 1560 twips wide.
TwipRect SkinEditor::skinRect() const {
    const int width = m_doc.skin ? m_doc.skin->width() : 0;
    const int height = m_doc.skin ? m_doc.skin->height() : 0;
    return {kSkinLeft, kSkinTop, (float(width) + 2 * kSkinBorderPixels) * twipsPerPixelX(),
            (float(height) + 2 * kSkinBorderPixels) * twipsPerPixelY()};
}

// Converts the slot's twips to fractional pixels and lets WholeHotspotPixels make the whole-pixel
// rectangle that drags start from and that content() compares.
HotspotPixels SkinEditor::slotPixels(const HotspotSlot& slot) const {
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    return WholeHotspotPixels(slot.left / tx, slot.top / ty, slot.width / tx, slot.height / ty);
}

// The slot the panel and its fields edit; it need not be the one new clicks search from
// (m_doc.selected).
HotspotSlot* SkinEditor::target() {
    if (!m_doc.lblhotspot) return nullptr;  // no hotspot clicked yet: the panel edits nothing
    return &m_doc.hotspot[std::size_t(*m_doc.lblhotspot)];
}

// Every change to hotspotcount is followed by this call, so the count shown never lags behind the
// document.
void SkinEditor::showTotal() {
    m_screen.total = std::to_string(m_doc.hotspotcount);
}

// --- window background ------------------------------------------------------------------------

void SkinEditor::backgroundMoved(float) {
    // Moving over the bare window hides the hint; movement over the picture or a mark shows it
    // again with its own text.
    m_screen.hintShown = false;
}

// Only the right button opens the skin menu; a dismissed menu gives nullopt and nothing runs. A
// chosen entry goes through runCommand, so its enabled checks and the unsaved-changes question
// still apply.
void SkinEditor::backgroundPressed(int button) {
    if (button != kRightButton) return;
    if (std::optional<std::string> command = m_platform.popupMenu(skinMenu())) runCommand(*command);
}

// While the hint is shown, a click replaces its text with the number of the slot new hotspots are
// searched from.
void SkinEditor::hintClicked() {
    if (m_screen.hintShown) m_screen.hint = std::to_string(m_doc.selected);
}

// --- the canvas -----------------------------------------------------------------------------

void SkinEditor::skinPressed(int button, float x, float y) {
    // A right press on the picture behaves like one on the background: the same skin menu.
    if (button == kRightButton) {
        backgroundPressed(kRightButton);
        return;
    }
    if (button != kLeftButton) return;
    // Checked before anything changes, so a full document keeps its selection and count as they
    // were.
    if (m_doc.hotspotcount >= kSlotCount) {
        m_platform.messageBox(tr(kMsgHotspotLimit));
        return;
    }
    // After Save, selected is 0; the search below needs a slot number from 1 up.
    if (m_doc.selected == 0) m_doc.selected = 1;
    // Search from the selected slot; past the last slot, start again at the first.
    int slot = m_doc.selected;
    // Walks from the selected slot to the first hidden one, wrapping after the last: with 40
    // slots, selected 39 and slots 39 and 40 shown, it tries 39, 40, then stops at 1 if that one
    // is free.
    for (int tried = 0; tried < kSlotCount && m_doc.hotspot[std::size_t(slot)].shown; ++tried) {
        slot = slot % kSlotCount + 1;
    }
    m_doc.selected = slot;
    HotspotSlot& created = m_doc.hotspot[std::size_t(slot)];
    // The press point, in twips from the picture's outer corner, less fixed offsets; GuardBorder
    // below pulls the result back inside the picture.
    created.left = x - 20;
    created.top = y - 30;
    created.shown = true;
    // GuardBorder works on m_doc.selected, so selected must already name the new slot here.
    GuardBorder();
    const auto [px, py] = canvasPixels(x, y);
    // The drag starts in drawing mode, from the press point in canvas pixels; the first real
    // movement redraws the hotspot corner to corner and so replaces the position just given.
    m_drag = Drag{slot, kGripNone, true, px, py, slotPixels(created)};
    ++m_doc.hotspotcount;
    showTotal();
    // The new hotspot is the one the keys and the panel work on.
    m_doc.lblhotspot = slot;
    RefreshHotspotInfo();
}

// Any movement shows the add hint. Dragging needs the left button alone (buttons must equal it
// exactly) and a drag begun by a press.
void SkinEditor::skinMoved(int buttons, float x, float y) {
    m_screen.hintShown = true;
    m_screen.hint = tr(kHintAdd);
    if (buttons != kLeftButton || !m_drag) return;
    const auto [px, py] = canvasPixels(x, y);
    dragTo(px, py);
}

// Only ends the drag; the window turns the finished drag into one undo step.
void SkinEditor::skinReleased() {
    m_drag.reset();
}

// Out-of-range numbers are dropped before any state changes, so the slot array is never indexed
// outside 1..kSlotCount.
void SkinEditor::hotspotPressed(int slot, int button, float x, float y, int grip) {
    if (slot < 1 || slot > kSlotCount) return;
    // Any button selects the slot and fills the panel; this happens before the menu so its check
    // mark shows this slot's kind.
    m_doc.lblhotspot = slot;
    m_doc.selected = slot;
    RefreshHotspotInfo();
    if (button == kLeftButton) {
        const auto [px, py] = canvasPixels(x, y);
        // The grip from the mark decides the kind of drag: kGripNone moves the whole hotspot,
        // other bits move the edges they name.
        m_drag = Drag{slot, grip, false, px, py, slotPixels(m_doc.hotspot[std::size_t(slot)])};
    }
    if (button == kRightButton) {
        if (std::optional<std::string> command = m_platform.popupMenu(hotspotMenu())) runCommand(*command);
    }
}

void SkinEditor::hotspotMoved(int slot, int buttons, float x, float y) {
    m_screen.hintShown = true;
    m_screen.hint = tr(kHintDrag);
    // The drag goes on only for the slot that was pressed, so passing over another mark does not
    // take the drag over.
    if (buttons != kLeftButton || !m_drag || m_drag->slot != slot) return;
    const auto [px, py] = canvasPixels(x, y);
    dragTo(px, py);
}

void SkinEditor::hotspotReleased() {
    m_drag.reset();
}

// The picture's own pixels in canvas pixels, the border taken off each side; right and bottom lie
// one past the last pixel. With the outer rectangle at 0, a border of 2 and a 100-pixel picture:
// left 2, right 102, pixels 2 to 101.
SkinEditor::Bounds SkinEditor::bitmapBounds() const {
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const TwipRect outer = skinRect();
    return {std::round(outer.left / tx) + kSkinBorderPixels, std::round(outer.top / ty) + kSkinBorderPixels,
            std::round((outer.left + outer.width) / tx) - kSkinBorderPixels,
            std::round((outer.top + outer.height) / ty) - kSkinBorderPixels};
}

// x and y are twips from the skin's outer corner; the corner is added before converting, giving
// fractional canvas pixels.
std::pair<float, float> SkinEditor::canvasPixels(float x, float y) const {
    const TwipRect outer = skinRect();
    return {(outer.left + x) / twipsPerPixelX(), (outer.top + y) / twipsPerPixelY()};
}

// The inverse of slotPixels: pixel values are stored back as twips.
void SkinEditor::setSlotPixels(HotspotSlot& slot, float left, float top, float width, float height) const {
    slot.left = left * twipsPerPixelX();
    slot.top = top * twipsPerPixelY();
    slot.width = width * twipsPerPixelX();
    slot.height = height * twipsPerPixelY();
}

void SkinEditor::dragTo(float x, float y) {
    Drag& drag = *m_drag;
    HotspotSlot& slot = m_doc.hotspot[std::size_t(drag.slot)];
    // A slot hidden while the button was held (cleared from a menu, say) is left as it is.
    if (!slot.shown) return;
    // Offsets are whole pixels and measured from the press, not from the last move, so repeated
    // moves do not accumulate rounding.
    const float dx = std::round(x - drag.x), dy = std::round(y - drag.y);
    // A click's wobble is no drag: a new hotspot keeps the size a click gives it.
    if (!drag.started && std::max(std::abs(x - drag.x), std::abs(y - drag.y)) < m_dragStart) return;
    drag.started = true;
    const Bounds bitmap = bitmapBounds();
    // The upper bound is at least the lower one: std::clamp needs lo <= hi, which a picture with
    // no pixels (right < left) would break.
    const auto clampX = [&](float value) { return std::clamp(value, bitmap.left, std::max(bitmap.left, bitmap.right)); };
    const auto clampY = [&](float value) { return std::clamp(value, bitmap.top, std::max(bitmap.top, bitmap.bottom)); };
    const HotspotPixels& from = drag.from;
    // The rectangle as it was at the press; each move recomputes from it.
    float left = float(from.left), top = float(from.top);
    float right = left + float(from.width), bottom = top + float(from.height);
    if (drag.drawing) {
        // Corner to corner: the pixels between the press and the pointer, both included.
        // Each corner on a pixel of the picture, a press on its border included.
        const auto onX = [&](float value) { return std::clamp(std::floor(value), bitmap.left, std::max(bitmap.left, bitmap.right - 1)); };
        const auto onY = [&](float value) { return std::clamp(std::floor(value), bitmap.top, std::max(bitmap.top, bitmap.bottom - 1)); };
        const float x0 = onX(drag.x), y0 = onY(drag.y), x1 = onX(x), y1 = onY(y);
        left = std::min(x0, x1);
        right = std::max(x0, x1) + 1;
        top = std::min(y0, y1);
        bottom = std::max(y0, y1) + 1;
    } else if (drag.grip == kGripNone) {
        const float width = right - left, height = bottom - top;
        left = std::clamp(left + dx, bitmap.left, std::max(bitmap.left, bitmap.right - width));
        top = std::clamp(top + dy, bitmap.top, std::max(bitmap.top, bitmap.bottom - height));
        right = left + width;
        bottom = top + height;
    } else {
        // Each edge held goes with the pointer; a hotspot keeps at least a pixel.
        if (drag.grip & kGripLeft) left = std::min(clampX(left + dx), right - 1);
        if (drag.grip & kGripRight) right = std::max(clampX(right + dx), left + 1);
        if (drag.grip & kGripTop) top = std::min(clampY(top + dy), bottom - 1);
        if (drag.grip & kGripBottom) bottom = std::max(clampY(bottom + dy), top + 1);
    }
    // Only here is the slot written, once per move, with the final rectangle.
    setSlotPixels(slot, left, top, right - left, bottom - top);
}

// Works in twips on the selected slot; each axis is corrected once, on the side it crosses,
// placing the slot kGuardInset inside that edge.
void SkinEditor::GuardBorder() {
    if (m_doc.selected < 1) return;
    HotspotSlot& slot = m_doc.hotspot[std::size_t(m_doc.selected)];
    const TwipRect picture = skinRect();
    if (slot.top < picture.top) {
        slot.top = picture.top + kGuardInset;
    } else if (slot.top + slot.height > picture.top + picture.height) {
        slot.top = picture.top + picture.height - slot.height - kGuardInset;
    }
    if (slot.left < picture.left) {
        slot.left = picture.left + kGuardInset;
    } else if (slot.left + slot.width > picture.left + picture.width) {
        slot.left = picture.left + picture.width - slot.width - kGuardInset;
    }
}

void SkinEditor::keyPressed(ArrowKey key, bool resize, bool large) {
    // Keys act only on a selected slot that is shown; otherwise nothing changes.
    if (m_doc.selected < 1 || !m_doc.hotspot[std::size_t(m_doc.selected)].shown) return;
    HotspotSlot& slot = m_doc.hotspot[std::size_t(m_doc.selected)];
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    // One pixel per press, ten with the large modifier.
    const float step = large ? 10 : 1;
    const float dx = key == ArrowKey::left ? -step : key == ArrowKey::right ? step : 0;
    const float dy = key == ArrowKey::up ? -step : key == ArrowKey::down ? step : 0;
    const Bounds bitmap = bitmapBounds();
    // The position is floored and the size rounded, so the key works from the pixels on screen
    // rather than from fractional twips.
    float x = std::floor(slot.left / tx), y = std::floor(slot.top / ty);  // where it is shown
    float width = std::round(slot.width / tx), height = std::round(slot.height / ty);
    if (resize) {
        // Resizing moves the right or bottom edge: left or up shrinks. The size stays between 1
        // pixel and the room left to the picture's edge; at x 95 with right edge 102, width 5 plus
        // 10 stops at 7.
        width = std::clamp(width + dx, 1.0f, std::max(1.0f, bitmap.right - x));
        height = std::clamp(height + dy, 1.0f, std::max(1.0f, bitmap.bottom - y));
    } else {
        // Moving keeps the size and holds the whole hotspot inside the picture.
        x = std::clamp(x + dx, bitmap.left, std::max(bitmap.left, bitmap.right - width));
        y = std::clamp(y + dy, bitmap.top, std::max(bitmap.top, bitmap.bottom - height));
    }
    setSlotPixels(slot, x, y, width, height);
}

void SkinEditor::MoveControls() {
    // Marks the skin as shown, which the panel's edit handlers require before they store anything.
    m_doc.skinShown = true;
    const TwipRect picture = skinRect();
    // Every footer position follows the picture's height in twips, so the hint, count and panel
    // sit below the picture; the window is never narrower than at start, and the count's left
    // edges are measured back from its width.
    m_screen.windowWidth = std::max(picture.width + 360, kStartWidth);
    m_screen.windowHeight = picture.height + 1230 + 2000;
    m_screen.hintTop = picture.height + 195;
    m_screen.totalTop = picture.height + 195;
    m_screen.totalLeft = m_screen.windowWidth - 350;
    m_screen.totalHotspotsTop = picture.height + 195;
    m_screen.totalHotspotsLeft = m_screen.windowWidth - 1430;
    m_screen.panelTop = picture.height + 510;
}

// Returns the window to its start layout and turns Save As and the old import off; hotspots and
// the picture field are not touched.
void SkinEditor::emptyLayout() {
    m_screen.windowWidth = kStartWidth;
    m_screen.windowHeight = kStartHeight;
    m_screen.hintTop = m_screen.totalTop = m_screen.totalHotspotsTop = kLabelsTop;
    m_doc.skinShown = false;
    m_screen.saveAsEnabled = false;
    m_screen.importOldEnabled = false;
}

// --- the property panel -----------------------------------------------------------------------

void SkinEditor::applyKind(const std::string& kind) {
    // The caption, browse button and checked kind change together, so the menu check mark and the
    // path label always agree.
    const KindRow* row = KindRowOf(kind);
    if (!row) return;  // no kind chosen yet: the panel shows what it showed
    m_screen.pathCaption = tr(row->caption);
    m_screen.browseEnabled = row->browse;
    m_screen.checkedKind = row->kind;
}

void SkinEditor::RefreshHotspotInfo() {
    HotspotSlot* slot = target();
    if (!slot) return;
    // Filling the fields stores their values back into the slot, as an edit would.
    const bool wasChecked = m_screen.quitChecked;
    m_screen.pathText = slot->tempPath;
    m_screen.tipText = slot->temptip;
    m_screen.quitChecked = slot->tempquit == "1";
    // Example: with the box checked for the slot shown before, a slot whose tempquit is empty
    // leaves it unchecked and gets "0" written, but only once a skin is shown.
    if (wasChecked && !m_screen.quitChecked && m_doc.skinShown) slot->tempquit = "0";
    applyKind(slot->temphotspottype);
}

// The pointer to member picks which slot string an edit goes to, so path and tip share one rule.
// Without a skin, a message appears, the field empties and the slot is untouched.
void SkinEditor::panelTextEdited(std::string& field, std::string HotspotSlot::*stored,
                                 const std::string& text) {
    if (!m_doc.skinShown) {
        m_platform.messageBox(tr(kMsgNoSkinYet));
        field.clear();
        return;
    }
    field = text;
    // The screen field follows the text even when no hotspot is chosen; only a chosen one keeps
    // it.
    if (HotspotSlot* slot = target()) slot->*stored = text;
}

void SkinEditor::pathEdited(const std::string& text) {
    panelTextEdited(m_screen.pathText, &HotspotSlot::tempPath, text);
}

void SkinEditor::tipEdited(const std::string& text) {
    panelTextEdited(m_screen.tipText, &HotspotSlot::temptip, text);
}

void SkinEditor::quitClicked(bool checked) {
    // The box's state is kept even when the click is refused, unlike the text fields, which are
    // cleared.
    m_screen.quitChecked = checked;
    if (!m_doc.skinShown) {
        m_platform.messageBox(tr(kMsgNoSkinYet));
        return;
    }
    if (HotspotSlot* slot = target()) slot->tempquit = checked ? "1" : "0";
}

void SkinEditor::browseClicked() {
    if (!m_doc.skinShown) {
        m_platform.messageBox(tr(kMsgNoSkinYet));
        m_screen.pathText.clear();
        return;
    }
    // The dialog opens where the last browse ended; the answer goes through pathEdited so the slot
    // gets it as if typed.
    std::optional<FileDialogAnswer> answer =
        askFile(false, kBrowseTargetTitle, {{tr(kFilterPrograms), "*", true}, {tr(kFilterAll), "*"}}, m_fileDialogFile);
    if (answer) pathEdited(answer->path);
}

void SkinEditor::chooseKind(const char* kind) {
    // The kind is stored before the panel follows it; without a chosen hotspot only the panel
    // changes. The folder and connection kinds show their message each time they are chosen.
    if (HotspotSlot* slot = target()) slot->temphotspottype = kind;
    applyKind(kind);
    if (std::string(kind) == kKindDir) m_platform.messageBox(tr(kMsgFolderKind));
    if (std::string(kind) == kKindDun) m_platform.messageBox(tr(kMsgDunKind));
}

void SkinEditor::ClearSelectedHotspot() {
    // The count drops by one and selection goes back to slot 1; the slot's path, tip and kind stay
    // in it.
    if (m_doc.selected < 1) return;
    HotspotSlot& slot = m_doc.hotspot[std::size_t(m_doc.selected)];
    slot.shown = false;
    slot.top = kClearedSlotTop;
    m_doc.selected = 1;
    --m_doc.hotspotcount;
    showTotal();
}

HotspotEdit SkinEditor::hotspotEdit() const {
    // A copy of the whole slot array and its counters, the step the window's undo stack holds.
    return {m_doc.hotspot, m_doc.hotspotcount, m_doc.selected, m_doc.lblhotspot};
}

// Undo and redo go through here; the drag is dropped so a move in progress does not go on over the
// restored slots.
void SkinEditor::restoreHotspots(const HotspotEdit& edit) {
    m_doc.hotspot = edit.hotspot;
    m_doc.hotspotcount = edit.hotspotcount;
    m_doc.selected = edit.selected;
    m_doc.lblhotspot = edit.lblhotspot;
    m_drag.reset();
    showTotal();
    RefreshHotspotInfo();
}

void SkinEditor::selectHotspot(int step) {
    // With no hotspot chosen the walk starts just outside the range, so the first step lands on
    // slot 1 going forward or on the last slot going back.
    const int from = m_doc.lblhotspot.value_or(step > 0 ? 0 : kSlotCount + 1);
    for (int tried = 1; tried <= kSlotCount; ++tried) {
        // The double modulo keeps negative steps in range: with 40 slots, from 1 going back, ((1 -
        // 1 - 1) % 40 + 40) % 40 + 1 gives 40. Hidden slots are skipped; if none is shown nothing
        // changes.
        const int n = ((from - 1 + step * tried) % kSlotCount + kSlotCount) % kSlotCount + 1;
        if (!m_doc.hotspot[std::size_t(n)].shown) continue;
        m_doc.selected = n;
        m_doc.lblhotspot = n;
        RefreshHotspotInfo();
        return;
    }
}

void SkinEditor::ClearHotspots() {
    // Every slot is hidden and moved to the cleared position; paths, tips and the panel's chosen
    // hotspot stay.
    for (int n = 1; n <= kSlotCount; ++n) {
        m_doc.hotspot[std::size_t(n)].shown = false;
        m_doc.hotspot[std::size_t(n)].top = kClearedSlotTop;
    }
    m_doc.hotspotcount = 0;
    m_doc.selected = 1;
    showTotal();
}

// --- menus ----------------------------------------------------------------------------------

std::vector<MenuItem> SkinEditor::skinMenu() const {
    // Import is enabled only while no picture is loaded; clearing is always offered.
    return {MenuEntry("loadbmp", tr(kMenuImportBmp), m_screen.importBmpEnabled), MenuSeparator(),
            MenuEntry("mnuclear", tr(kMenuClearHotspots))};
}

std::vector<MenuItem> SkinEditor::hotspotMenu() const {
    // An entry is checked when its kind word equals the one the panel last applied.
    auto kind = [&](const char* command, const char* caption, const char* word) {
        return MenuCheckEntry(command, tr(caption), m_screen.checkedKind == word);
    };
    return {kind("mnulaunchfile", kMenuLaunchFile, kKindFile),
            kind("mnuopenfolder", kMenuOpenFolder, kKindDir),
            kind("mnulaunchurl", kMenuLaunchUrl, kKindUrl),
            kind("mnulaunchdun", kMenuConnect, kKindDun),
            MenuSeparator(),
            MenuEntry("mnuclearhotspot", tr(kMenuClearHotspot))};
}

void SkinEditor::runCommand(const std::string& command) {
    // The commands that replace or empty the skin ask first; those with nothing to do do not.
    const bool replaces = command == "mnunew" || command == "mnuclear" || command == "mnuquit" ||
                          (command == "mnuopen" && m_screen.openEnabled) ||
                          (command == "mnuimportv3" && m_screen.importOldEnabled);
    // Only commands that would replace or empty the document ask; answering cancel, or a save that
    // fails, stops the command here.
    if (replaces && !changesMayGo()) return;
    if (command == "mnunew") {
        New();
    } else if (command == "mnuopen" && m_screen.openEnabled) {
        Open();
    } else if (command == "mnusave" && m_screen.saveEnabled) {
        Save();
    } else if (command == "mnusaveas" && m_screen.saveAsEnabled) {
        SaveAs();
    } else if (command == "loadbmp" && m_screen.importBmpEnabled) {
        ImportBmp();
    } else if (command == "mnuclear") {
        ClearHotspots();
    } else if (command == "mnuclearhotspot") {
        ClearSelectedHotspot();
    } else if (command == "mnudelete") {
        // The hotspot the panel shows, as the Delete key means it.
        if (m_doc.lblhotspot && m_doc.hotspot[std::size_t(*m_doc.lblhotspot)].shown) {
            // ClearSelectedHotspot works on selected, so it is set first; afterwards the panel
            // edits no hotspot until one is clicked.
            m_doc.selected = *m_doc.lblhotspot;
            ClearSelectedHotspot();
            m_doc.lblhotspot.reset();
        }
    } else if (command == "mnuselectnext") {
        selectHotspot(1);
    } else if (command == "mnuselectprevious") {
        selectHotspot(-1);
    } else if (command == "mnulaunchfile") {
        chooseKind(kKindFile);
    } else if (command == "mnuopenfolder") {
        chooseKind(kKindDir);
    } else if (command == "mnulaunchurl") {
        chooseKind(kKindUrl);
    } else if (command == "mnulaunchdun") {
        chooseKind(kKindDun);
    } else if (command == "mnuimportv3" && m_screen.importOldEnabled) {
        ImportOldSkin();
    } else if (command == "mnuhelp") {
        Help();
    } else if (command == "mnuabout") {
        m_screen.aboutShown = true;
    } else if (command == "mnuquit") {
        // Only sets the flag; the window ends the program after its next render.
        m_quit = true;
    }
}

void SkinEditor::aboutClicked() {
    // Any click on the about box hides it again.
    m_screen.aboutShown = false;
}

void SkinEditor::Help() {
    // The manual's path comes from the platform's layout; a message appears when opening it
    // reports that nothing started.
    const std::string page = ManualPath(m_platform.layout());
    if (!m_platform.openDocument(page).started) m_platform.messageBox(tr(kMsgNoHelp));
}

// --- files ----------------------------------------------------------------------------------

void SkinEditor::ImportOldSkin() {
    // Cancelling the dialog leaves the document untouched.
    std::optional<FileDialogAnswer> answer =
        askFile(false, kImportOldTitle, {{tr(kFilterOldSkin), "*.skn"}}, m_importDialogFile);
    if (!answer) return;
    // Records fill slots from 1 up; the count is rebuilt from the records read.
    m_doc.selected = 1;
    m_doc.hotspotcount = 0;
    // A file that cannot be read yields no records; only a regular file is read, so that a pipe
    // cannot hang the editor.
    std::istringstream file(ReadFileBytes(answer->path, kSlotCount * kOldRecordSize).value_or(std::string()));
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    for (const OldSkinRecord& record : ReadOldSkin(file, kSlotCount)) {
        // A record naming a picture sets the picture path, at most 200 characters; a later
        // record's name replaces an earlier one.
        if (!record.bitmap.empty()) m_doc.bmppath = record.bitmap.substr(0, 200);  // the relay of newbmppath
        HotspotSlot& slot = m_doc.hotspot[std::size_t(m_doc.selected)];
        // The four numbers are pixels, stored as twips, and read in order. A missing one stops
        // both this loop and the import: with left and top but no width, those two are stored and
        // the slot stays hidden.
        float* fields[] = {&slot.left, &slot.top, &slot.width, &slot.height};
        const float factors[] = {tx, ty, tx, ty};
        bool numbers = true;
        for (std::size_t i = 0; i < 4 && numbers; ++i) {
            if (record.numbers[i]) *fields[i] = *record.numbers[i] * factors[i];
            numbers = record.numbers[i].has_value();
        }
        if (!numbers) break;
        slot.shown = true;
        slot.tempPath = record.path;
        if (record.bitmap.empty()) break;  // shown, but not counted
        ++m_doc.selected;
        ++m_doc.hotspotcount;
    }

    // The picture is looked for relative to the old skin's file. If it cannot be loaded the
    // earlier picture stays and a message appears, but the hotspots already read are kept.
    std::shared_ptr<const Picture> picture =
        m_doc.bmppath.empty() ? nullptr
                              : m_platform.loadPicture(ResolveBitmapPath(answer->path, m_doc.bmppath));
    if (picture) {
        m_doc.skin = std::move(picture);
        m_doc.picturefile = ResolveBitmapPath(answer->path, m_doc.bmppath);
    } else {
        m_platform.messageBox(tr(kMsgOldSkinBitmap));
    }
    showTotal();
    m_screen.saveAsEnabled = true;
    // An imported skin has no file of its own yet, so only Save As is offered.
    m_screen.saveEnabled = false;
    m_screen.importBmpEnabled = false;
    MoveControls();
    m_doc.selected = 1;
    // A new document number tells the window to fit itself to the new picture.
    ++m_documentNumber;
}

// lastChosen is updated only when a file is chosen, so a cancelled dialog opens at the same place
// next time; inSkinsFolder starts in the first skins folder.
std::optional<FileDialogAnswer> SkinEditor::askFile(bool save, const char* title,
                                                    std::vector<FileFilter> filters, std::string& lastChosen,
                                                    bool inSkinsFolder, const char* defaultSuffix) {
    FileDialogRequest request;
    request.title = tr(title);
    request.defaultSuffix = defaultSuffix;
    request.filters = std::move(filters);
    request.initialPath = lastChosen;
    if (inSkinsFolder) request.folder = m_platform.layout().skinsFolders.front();
    std::optional<FileDialogAnswer> answer =
        save ? m_platform.saveFileDialog(request) : m_platform.openFileDialog(request);
    if (answer) lastChosen = answer->path;
    return answer;
}

void SkinEditor::New() {
    // The window as it started, not the last picture's size.
    const EditorScreen start;
    m_screen.windowWidth = kStartWidth;
    m_screen.windowHeight = kStartHeight;
    m_screen.hintTop = m_screen.totalTop = m_screen.totalHotspotsTop = kLabelsTop;
    m_screen.totalLeft = start.totalLeft;
    m_screen.totalHotspotsLeft = start.totalHotspotsLeft;
    m_screen.panelTop = start.panelTop;
    m_doc.skinShown = false;
    // ClearHotspots resets count and selection; the chosen hotspot for the panel is not reset.
    ClearHotspots();
    m_screen.openEnabled = true;
    m_screen.importBmpEnabled = true;
    m_screen.saveEnabled = false;
    m_screen.saveAsEnabled = false;
    ++m_documentNumber;
    // A new document starts out unmodified, so closing it right away asks nothing.
    markSaved();
}

void SkinEditor::ImportBmp() {
    // The first two filters both show PNG files; BMP files come only through the third.
    std::optional<FileDialogAnswer> answer =
        askFile(false, kImportBmpTitle,
                {{tr(kFilterPictures), "*.png"}, {tr(kFilterPng), "*.png"}, {tr(kFilterBmp), "*.bmp"}},
                m_bmpDialogFile);
    importPicture(answer ? std::optional<std::string>(answer->path) : std::nullopt);
}

void SkinEditor::importPicture(const std::optional<std::string>& path) {
    // A cancelled dialog gives no path and so no message, but still returns to the empty layout.
    std::shared_ptr<const Picture> picture = path ? m_platform.loadPicture(*path) : nullptr;
    if (!picture) {
        if (path) m_platform.messageBox(FillPlaceholder(tr(kMsgNotPicture), "%FILE%", *path));
        emptyLayout();
        return;
    }
    m_doc.skin = std::move(picture);
    // The full path is kept for copying; the picture path written to the skin keeps at most 200
    // characters.
    m_doc.bmppath = path->substr(0, 200);
    m_doc.picturefile = *path;
    ++m_documentNumber;
    showTotal();
    m_screen.saveAsEnabled = true;
    m_screen.importBmpEnabled = false;
    MoveControls();
}

// The open dialog shares its last path with the picture import and with files opened by name.
void SkinEditor::Open() {
    std::optional<FileDialogAnswer> answer =
        askFile(false, kOpenTitle, {{tr(kFilterSkin), "*.qs"}}, m_bmpDialogFile, true);
    if (answer) openSkin(answer->path);
}

void SkinEditor::openSkinFile(const std::string& given) {
    if (!m_screen.openEnabled) return;
    // A name relative to where the editor was started, kept as the whole path: the recent list
    // and Save must find the file from anywhere.
    std::error_code error;
    // Example: "./a/../b.qs" started from /work becomes "/work/b.qs". If absolute() fails, the
    // name is used as given.
    const std::filesystem::path whole = std::filesystem::absolute(given, error);
    const std::string path = error ? given : whole.lexically_normal().string();
    m_bmpDialogFile = path;  // as if chosen in Open's dialog
    openSkin(path);
}

std::string SkinEditor::recentFile() const {
    // The recent list has a settings file of its own in the settings folder.
    return m_platform.layout().settingsFolder + "/" + kEditorSettingsFile;
}

std::vector<std::string> SkinEditor::recentSkins() const {
    // At most kLargestRecentList bytes are read; entries file1 to fileN follow in order, and empty
    // or repeated ones are skipped.
    const ProfileText file = m_platform.storage().readProfileFile(recentFile(), kLargestRecentList);
    std::vector<std::string> skins;
    for (int n = 1; n <= kRecentLimit; ++n) {
        std::optional<std::string> path = file.read(kRecentSection, "file" + std::to_string(n));
        if (path && !path->empty() && std::find(skins.begin(), skins.end(), *path) == skins.end())
            skins.push_back(std::move(*path));
    }
    return skins;
}

void SkinEditor::rememberSkin(const std::string& path, bool forget) {
    // A line of the file each: a name with a line break in it is not listed.
    if (path.find_first_of("\r\n") != std::string::npos) return;
    std::vector<std::string> skins = recentSkins();
    // The path moves to the front, or with forget it is only removed; the list is then cut to
    // kRecentLimit entries.
    std::erase(skins, path);
    if (!forget) skins.insert(skins.begin(), path);
    if (skins.size() > std::size_t(kRecentLimit)) skins.resize(std::size_t(kRecentLimit));
    // The file holds the list alone: written whole.
    m_platform.storage().editProfileFile(recentFile(), true, [&](ProfileText& file) {
        for (std::size_t n = 0; n < skins.size(); ++n) file.write(kRecentSection, "file" + std::to_string(n + 1), skins[n]);
    });
}

// Asks about unsaved changes before anything is replaced.
void SkinEditor::openRecent(const std::string& path) {
    if (!changesMayGo()) return;
    m_bmpDialogFile = path;
    openSkin(path);
    // openSkin sets skinfile only on success, so a different name here means this one failed and
    // is dropped from the list.
    if (m_doc.skinfile != path) rememberSkin(path, true);  // it could not be opened
}

void SkinEditor::openSkin(const std::string& path) {
    // Every refusal names the file and leaves the current document as it was.
    auto refuse = [this, &path](const char* message) { m_platform.messageBox(FillPlaceholder(tr(message), "%FILE%", path)); };
    // Anything but a regular file reads as an empty skin, whose picture would be blamed.
    const PathKind kind = m_platform.storage().pathKind(path);
    if (kind != PathKind::file) {
        return refuse(kind == PathKind::missing  ? kMsgSkinMissing
                      : kind == PathKind::folder ? kMsgSkinIsFolder
                                                 : kMsgSkinNotRegular);
    }
    EditorSkinRead read = ReadSkinForEditor(m_platform, path);
    // A file too large is refused before anything is read into the document.
    if (read.tooLarge) return refuse(kMsgSkinTooLarge);
    const std::string bitmap = ResolveBitmapPath(path, read.bmp_path);
    std::shared_ptr<const Picture> picture = read.bmp_path.empty() ? nullptr : m_platform.loadPicture(bitmap);
    // A skin without a loadable picture is not opened: the message says whether no picture was
    // named or it could not be read.
    if (!picture) {
        m_platform.messageBox(FillPlaceholders(tr(read.bmp_path.empty() ? kMsgSkinPictureUnnamed : kMsgSkinPictureUnreadable),
                                               {{"%FILE%", path}, {"%PICTURE%", bitmap}}));
        return;
    }
    // Only a skin that opened becomes the file Save writes to; it replaces the one shown, whose
    // hotspots leave nothing behind in the slots.
    m_doc.hotspot = {};
    // Index 0 is reset too; every slot gets the start size, as in the constructor.
    for (HotspotSlot& slot : m_doc.hotspot) slot.width = slot.height = kSlotStartSize;
    m_doc.hotspotcount = 0;
    m_doc.skinfile = path;
    m_doc.skin = std::move(picture);
    m_doc.skinShown = true;
    m_doc.bmppath = read.bmp_path.substr(0, 200);
    m_doc.picturefile = bitmap;

    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    // Entries fill slots from 1 in file order; an entry that is not shown still takes its slot,
    // but only shown ones count.
    int n = 1;
    for (const EditorHotspotRead& entry : read.hotspots) {
        HotspotSlot& slot = m_doc.hotspot[std::size_t(n++)];
        float* fields[] = {&slot.left, &slot.top, &slot.width, &slot.height};
        const float factors[] = {tx, ty, tx, ty};
        // rectValues says how many of left, top, width and height the entry gave; the rest keep
        // the start values.
        for (int i = 0; i < entry.rectValues; ++i) *fields[i] = entry.rect[std::size_t(i)] * factors[i];
        if (entry.hasPath) slot.tempPath = entry.path;
        if (entry.hasDetails) {
            slot.temptip = entry.tip;
            slot.tempquit = entry.quit;
            slot.temphotspottype = entry.type;
        }
        if (entry.shown) {
            slot.shown = true;
            ++m_doc.hotspotcount;
        }
    }
    showTotal();
    m_screen.saveAsEnabled = false;
    // The document now has a file, so Save writes to it and Save As is turned off.
    m_screen.saveEnabled = true;
    m_screen.importOldEnabled = false;
    m_screen.importBmpEnabled = false;
    m_doc.selected = 1;
    m_doc.lblhotspot.reset();
    MoveControls();
    ++m_documentNumber;
    // markSaved comes after loading, so the document opened counts as unmodified.
    markSaved();
    rememberSkin(path);
}

// Only shown slots, in slot order, with the rectangle in fractional pixels.
std::vector<EditorHotspotWrite> SkinEditor::hotspotsToWrite() const {
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    std::vector<EditorHotspotWrite> hotspots;
    for (int n = 1; n <= kSlotCount; ++n) {
        const HotspotSlot& slot = m_doc.hotspot[std::size_t(n)];
        if (!slot.shown) continue;
        hotspots.push_back({slot.left / tx, slot.top / ty, slot.width / tx, slot.height / ty, slot.tempPath,
                            slot.temptip, slot.tempquit, slot.temphotspottype});
    }
    return hotspots;
}

// The picture's name to write into the skin, or nullopt when a copy failed. In the same folder
// nothing is copied and the name stays.
std::optional<std::string> SkinEditor::bringPictureTo(const std::string& folder) {
    namespace fs = std::filesystem;
    const std::string name = FileNameOf(m_doc.bmppath);
    if (m_doc.picturefile.empty()) return name;  // nothing known to bring
    std::error_code error;
    const fs::path source(m_doc.picturefile);
    // A picture path with no folder part is taken as relative to the current folder.
    if (fs::equivalent(source.parent_path().empty() ? fs::path(".") : source.parent_path(), folder, error))
        return name;
    // Reading one byte past the limit is how a picture that is too large is told apart from one
    // exactly at it.
    const std::optional<std::string> bytes = ReadFileBytes(m_doc.picturefile, kLargestPictureFile + 1);
    if (!bytes || bytes->size() > kLargestPictureFile) return std::nullopt;
    // The larger drawings go along, renamed with the picture.
    std::vector<std::pair<std::string, std::string>> drawings;  // the ending after the stem, the bytes
    const std::string stem = fs::path(name).stem().string(), extension = fs::path(name).extension().string();
    const std::size_t sourceStem = source.stem().string().size();
    for (const PictureCompanion& companion : FindCompanions(m_doc.picturefile)) {
        const std::optional<std::string> drawing = ReadFileBytes(companion.path, kLargestPictureFile + 1);
        if (drawing && drawing->size() <= kLargestPictureFile)
            drawings.emplace_back(FileNameOf(companion.path).substr(sourceStem), *drawing);
    }
    // A different picture of the same name already there is kept: this one takes a name of its own.
    std::string chosen = stem;
    // Example: if "logo.png" there holds other bytes, "logo-2.png" is tried, then "logo-3.png";
    // the search stops at a missing file or one with the same bytes, which is then overwritten
    // with them.
    for (int n = 2;; ++n) {
        const std::optional<std::string> there = ReadFileBytes(folder + "/" + chosen + extension, bytes->size() + 1);
        if (!there || *there == *bytes) break;
        chosen = stem + "-" + std::to_string(n);
    }
    if (!ReplaceFileContent(folder + "/" + chosen + extension, *bytes)) return std::nullopt;
    for (const auto& [ending, drawing] : drawings) {
        if (!ReplaceFileContent(folder + "/" + chosen + ending, drawing)) return std::nullopt;
    }
    return chosen + extension;
}

bool SkinEditor::writeDocument(const std::string& path, const std::string& bmppath) {
    for (int n = 1; n <= kSlotCount; ++n) {
        HotspotSlot& slot = m_doc.hotspot[std::size_t(n)];
        // An empty quit value is stored as "0" in every slot, shown or not, so the document itself
        // changes here.
        if (slot.tempquit.empty()) slot.tempquit = "0";
    }
    const std::vector<EditorHotspotWrite> hotspots = hotspotsToWrite();
    const TwipRect picture = skinRect();
    // The size written includes the border on both sides: a 100-pixel picture with a 2-pixel
    // border is written as 104.
    const int width = int(std::lround(picture.width / twipsPerPixelX())),
              height = int(std::lround(picture.height / twipsPerPixelY()));
    // The whole file is replaced in one step: nothing of an earlier skin in it survives.
    return m_platform.storage().editProfileFile(path, true, [&](ProfileText& file) {
        WriteSkinForEditor(file, bmppath, width, height, hotspots);
    });
}

SkinEditor::Content SkinEditor::content() const {
    // No skin shown gives a default Content, so two empty documents compare equal.
    if (!m_doc.skinShown) return {};
    const TwipRect picture = skinRect();
    Content now{true, m_doc.bmppath, int(std::lround(picture.width / twipsPerPixelX())),
                int(std::lround(picture.height / twipsPerPixelY())), hotspotsToWrite()};
    // Rectangles become whole pixels and an empty quit becomes "0", so twip rounding or a value
    // only filled in on writing does not count as a change.
    for (EditorHotspotWrite& hotspot : now.hotspots) {
        const HotspotPixels pixels = WholeHotspotPixels(hotspot.left, hotspot.top, hotspot.width, hotspot.height);
        hotspot.left = float(pixels.left);
        hotspot.top = float(pixels.top);
        hotspot.width = float(pixels.width);
        hotspot.height = float(pixels.height);
        if (hotspot.quit.empty()) hotspot.quit = "0";
    }
    return now;
}

void SkinEditor::fileDropped(const std::string& path, std::optional<int> onSlot, float x, float y) {
    // While no picture is loaded, any dropped file is taken as the picture.
    if (m_screen.importBmpEnabled) {
        importPicture(path);  // no picture yet: this is the picture
        return;
    }
    if (!m_doc.skinShown) return;
    int slot = onSlot.value_or(0);
    if (slot < 1 || slot > kSlotCount || !m_doc.hotspot[std::size_t(slot)].shown) {
        // On the picture: a new hotspot there, as a click makes it.
        if (m_doc.hotspotcount >= kSlotCount) {
            m_platform.messageBox(tr(kMsgHotspotLimit));
            return;
        }
        skinPressed(kLeftButton, x, y);
        skinReleased();
        // skinPressed left the new slot as the selected one.
        slot = m_doc.selected;
    }
    HotspotSlot& target = m_doc.hotspot[std::size_t(slot)];
    target.tempPath = path;
    // A folder gets the folder kind; anything else, a missing path included, the file kind.
    target.temphotspottype = m_platform.storage().pathKind(path) == PathKind::folder ? kKindDir : kKindFile;
    // A menu entry brings its name, as the tip, unless the hotspot has one.
    if (target.temptip.empty() && path.ends_with(".desktop")) {
        // The entry is read as profile text, up to kLargestDesktopEntry bytes; a file that cannot
        // be read gives an empty tip.
        const ProfileText entry(ReadFileBytes(path, kLargestDesktopEntry).value_or(std::string()));
        target.temptip = entry.read("Desktop Entry", "Name").value_or(std::string());
    }
    m_doc.selected = slot;
    m_doc.lblhotspot = slot;
    RefreshHotspotInfo();
}

std::string SkinEditor::targetProblem() const {
    // An empty string means no problem to show: no skin, no chosen hotspot, or a hidden one.
    if (!m_doc.skinShown || !m_doc.lblhotspot) return {};
    const HotspotSlot& slot = m_doc.hotspot[std::size_t(*m_doc.lblhotspot)];
    if (!slot.shown) return {};
    // A path of only spaces and tabs counts as having no target.
    if (slot.tempPath.find_first_not_of(" \t") == std::string::npos) return tr(kNoTarget);
    // Only a full path can be looked for here: others are the launcher's to resolve.
    const bool local = slot.temphotspottype.empty() || slot.temphotspottype == kKindFile ||
                       slot.temphotspottype == kKindDir;
    // front() is reached only for a path with a non-blank character; relative paths are never
    // looked up.
    if (local && slot.tempPath.front() == '/' && m_platform.storage().pathKind(slot.tempPath) == PathKind::missing)
        return tr(kTargetMissing);
    return {};
}

std::string SkinEditor::documentName() const {
    // An unsaved document shows the untitled caption; otherwise only the file name, without its
    // folder.
    return m_doc.skinfile.empty() ? tr(kUntitled) : FileNameOf(m_doc.skinfile);
}

bool SkinEditor::changesMayGo() {
    if (!modified()) return true;
    switch (m_platform.askToSaveChanges(FillPlaceholder(tr(kAskSaveChanges), "%NAME%", documentName()))) {
        case SaveChoice::discard:
            return true;
        case SaveChoice::cancel:
            return false;
        case SaveChoice::save:
            break;
    }
    // Save is used when the document has a file it may write to, Save As otherwise.
    if (m_screen.saveEnabled && !m_doc.skinfile.empty()) {
        Save();
    } else {
        SaveAs();
    }
    // True only when the save cleared the modified state; a cancelled Save As or a failed write
    // keeps the command from going on.
    return !modified();
}

void SkinEditor::Save() {
    // Replacing the whole file is what deleting it and writing it anew amounts to; a file that
    // can no longer be replaced is left alone rather than half-written. It is replaced in the
    // folder of the file a link leads to.
    const std::string& path = m_doc.skinfile;
    // Checks run in order and stop at the first failure: the file must still exist and its lock
    // folder be writable before anything is written.
    if (!m_platform.storage().fileExists(path) || ::access(LockFolderOf(path).c_str(), W_OK) != 0 ||
        !writeDocument(path, m_doc.bmppath)) {
        m_platform.messageBox(FillPlaceholder(tr(kMsgSaveGone), "%FILE%", path));
        m_screen.saveAsEnabled = true;  // the way out the message names
        return;
    }
    // After a save no slot is selected; the next click on the picture starts its search at slot 1.
    m_doc.selected = 0;
    m_screen.saveAsEnabled = false;
    m_screen.saveEnabled = true;
    markSaved();
}

void SkinEditor::SaveAs() {
    std::optional<FileDialogAnswer> answer =
        askFile(true, kSaveAsTitle, {{tr(kFilterSkin), "*.qs"}}, m_saveDialogFile, true, kSkinSuffix);
    if (!answer) return;
    // The launcher reads the picture beside the skin: one elsewhere is brought along.
    const std::optional<std::string> bmppath = bringPictureTo(FolderOf(answer->path));
    if (!bmppath) {
        m_platform.messageBox(
            FillPlaceholders(tr(kMsgSavePictureNotCopied), {{"%FILE%", answer->path}, {"%PICTURE%", m_doc.picturefile}}));
        return;
    }
    if (!writeDocument(answer->path, *bmppath)) {
        m_platform.messageBox(FillPlaceholder(tr(kMsgSaveFolderUnwritable), "%FILE%", answer->path));
        return;  // Save keeps writing the file it wrote last
    }
    // Only after a successful write does the new file become the document, enter the recent list,
    // and the picture paths point at the copy in its folder.
    m_doc.skinfile = answer->path;
    rememberSkin(answer->path);
    if (!m_doc.picturefile.empty()) m_doc.picturefile = FolderOf(answer->path) + "/" + *bmppath;
    m_doc.bmppath = *bmppath;
    m_doc.selected = 1;
    m_screen.saveAsEnabled = false;
    m_screen.saveEnabled = true;
    markSaved();
}

}  // namespace quorvanta

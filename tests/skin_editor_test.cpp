// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include "editor_constants.h"
#include "fake_platform.h"
#include "profile_store.h"
#include "skin_editor.h"
#include "storage_constants.h"
#include "unwritable_folder.h"

namespace quorvanta {
namespace {
using testing::FakePlatform;

// Tests drive the editor only through the fake platform. dialogAnswers are handed out in order,
// one to each file dialog, and an empty queue acts as a cancel. messages, questions and
// dialogRequests record what the editor showed.
class EditorTest : public ::testing::Test {
protected:
    // Imports a bitmap of w x h pixels from the program folder.
    void import(int w = 64, int h = 232, const std::string& name = "art/face.bmp") {
        // Writes a w x h bitmap, queues it as the answer to the import dialog and runs loadbmp,
        // leaving the editor with a shown skin.
        platform.writeBitmap(name, w, h);
        platform.dialogAnswers.push_back(FileDialogAnswer{platform.path(name).string(), 0});
        editor.runCommand("loadbmp");
    }
    // A left click on the skin picture at (x, y) pixels of the bitmap.
    void clickSkin(float x, float y) {
        // Bitmap pixel (x, y) is (x + 2, y + 2) on the picture, and the tests count 15 view units
        // per pixel, so clickSkin(10, 10) presses at (180, 180).
        editor.skinPressed(kLeftButton, (x + 2) * 15, (y + 2) * 15);
        editor.skinReleased();
    }
    // Indexes the document's hotspot array by the hotspot number itself, so tests name slots 1 to
    // 40.
    const HotspotSlot& slot(int n) const { return editor.document().hotspot[std::size_t(n)]; }
    // Answers the Save as dialog with the given path and returns the bytes stored there
    // afterwards.
    std::string saveAs(const std::string& name) {
        platform.dialogAnswers.push_back(FileDialogAnswer{platform.path(name).string(), 0});
        editor.runCommand("mnusaveas");
        return platform.readFile(name);
    }
    // The skin saved in locked/mine.qs, whose folder then takes no new file from the writer while
    // the file itself may be written: Save refuses, as replacing the file in one step needs its
    // folder, and the file keeps its bytes.
    void expectSaveRefused(const std::string& before) {
        platform.messages.clear();
        ASSERT_EQ(::chmod(platform.programFolder().c_str(), 0755), 0);  // the writer may go through it
        testing::UnwritableFolder folder(platform.path("locked"), platform.path("locked/mine.qs"));
        ASSERT_TRUE(folder.ready());
        // The lambda reports through its return value, which RunAsWriter hands back. It returns 0
        // only when the editor showed exactly one message, and that message says the skin cannot
        // be saved.
        const int refused = testing::UnwritableFolder::RunAsWriter([&] {
            editor.runCommand("mnusave");
            const bool said = platform.messages.size() == 1 &&
                              platform.messages[0].find("cannot be saved") != std::string::npos;
            return said ? 0 : 1;
        });
        EXPECT_EQ(refused, 0);
        // The refused Save must leave the earlier bytes in place.
        EXPECT_EQ(platform.readFile("locked/mine.qs"), before);
    }
    void open(const std::string& name) {
        platform.dialogAnswers.push_back(FileDialogAnswer{platform.path(name).string(), 0});
        editor.runCommand("mnuopen");
    }
    // The five menu states, compared as one value through the defaulted equality.
    struct Menus {
        bool open, save, saveAs, importOld, importBmp;
        bool operator==(const Menus&) const = default;
    };
    Menus menus() const {
        const EditorScreen& s = editor.screen();
        return {s.openEnabled, s.saveEnabled, s.saveAsEnabled, s.importOldEnabled, s.importBmpEnabled};
    }

    FakePlatform platform;
    SkinEditor editor{platform};
};

// A new editor offers only Open and the two imports, uses a window of 5000 x 4800 units and shows
// no hint. It selects slot 1 and keeps unused slots at a width of 300 units, which is 20 pixels.
TEST_F(EditorTest, StartsEmptyWithOnlyOpeningCommands) {
    EXPECT_EQ(menus(), (Menus{true, false, false, true, true}));
    EXPECT_FALSE(editor.screen().hintShown);
    EXPECT_EQ(editor.screen().total, "0");
    EXPECT_EQ(editor.screen().windowWidth, 5000);
    EXPECT_EQ(editor.screen().windowHeight, 4800);
    EXPECT_EQ(slot(40).width, 300);
    EXPECT_EQ(editor.document().selected, 1);
}

// The 64 x 232 bitmap becomes a 68 x 236 picture with its two-pixel border. Its width gives 68 x
// 15 + 360 = 1380, under 5000, so the window stays 5000 wide. The height grows to the picture's
// 3540 plus 3230, and the hint, totals and panel are placed from that picture height. Import then
// turns itself off and Save as turns on.
TEST_F(EditorTest, ImportingABitmapFitsTheWindowRoundIt) {
    import(64, 232);
    EXPECT_TRUE(editor.document().skinShown);
    // Until a save, bmppath holds the full path of the imported picture.
    EXPECT_EQ(editor.document().bmppath, platform.path("art/face.bmp").string());
    EXPECT_EQ(menus(), (Menus{true, false, true, true, false}));
    const EditorScreen& s = editor.screen();
    EXPECT_EQ(s.windowWidth, 5000);         // 1020 + 360 is below the least width
    EXPECT_EQ(s.windowHeight, 3540 + 3230);  // picture 236 pixels high with its border
    EXPECT_EQ(s.hintTop, 3540 + 195);
    EXPECT_EQ(s.totalLeft, 5000 - 350);
    EXPECT_EQ(s.totalHotspotsLeft, 5000 - 1430);
    EXPECT_EQ(s.panelTop, 3540 + 510);
    EXPECT_EQ(platform.dialogRequests[0].title, "Import the picture you wish to use as a skin..");

    // A 400-pixel wide bitmap gives 404 x 15 + 360 = 6420 units, wider than the least width, so
    // the window follows the picture.
    SkinEditor wide(platform);
    platform.writeBitmap("art/wide.bmp", 400, 50);
    platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("art/wide.bmp").string(), 0});
    wide.runCommand("loadbmp");
    EXPECT_EQ(wide.screen().windowWidth, 404 * 15 + 360);
}

TEST_F(EditorTest, ACancelledOrUnreadableImportReturnsToTheEmptyLayout) {
    editor.runCommand("loadbmp");  // cancelled
    // A cancelled import shows no message, yet it leaves Import old turned off while Import stays
    // on.
    EXPECT_EQ(menus(), (Menus{true, false, false, false, true}));
    EXPECT_TRUE(platform.messages.empty());

    // A file that is no bitmap gives one message naming it, and the editor keeps the empty layout
    // of 4800 units.
    platform.writeFile("art/bad.bmp", "BZ not a bitmap");
    platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("art/bad.bmp").string(), 0});
    editor.runCommand("loadbmp");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("bad.bmp"), std::string::npos);
    EXPECT_FALSE(editor.document().skinShown);
    EXPECT_TRUE(editor.screen().importBmpEnabled);
    EXPECT_EQ(editor.screen().windowHeight, 4800);
}

TEST_F(EditorTest, AClickAddsAHotspotAndADragDrawsItCornerToCorner) {
    import(64, 232);  // the bitmap: canvas pixels 8..71 across, 10..241 down
    // A press alone adds the hotspot 20 units left of and 30 above the pointer, so (600, 900)
    // gives (580, 870), and the total counts it at once.
    editor.skinPressed(kLeftButton, 600, 900);
    EXPECT_TRUE(slot(1).shown);
    EXPECT_EQ(slot(1).left, 580);
    EXPECT_EQ(slot(1).top, 870);
    EXPECT_EQ(editor.screen().total, "1");
    editor.skinMoved(kLeftButton, 615, 915);  // a wobble of a pixel: still a click
    EXPECT_EQ(slot(1).left, 580);
    EXPECT_EQ(editor.screen().hint, "Left-click to add a hotspot..");
    editor.skinReleased();
    // Moves without a button after the release leave the hotspot where it is.
    editor.skinMoved(0, 100, 100);
    EXPECT_EQ(slot(1).left, 580);  // no longer held

    // A press is a drag once the pointer went 3 pixels, or what the view's zoom makes of its own.
    for (const auto& [start, moved, drags] : {std::tuple{3.0f, 2.9f, false}, std::tuple{3.0f, 3.0f, true},
                                              std::tuple{0.5f, 1.0f, true}}) {
        SCOPED_TRACE(moved);
        editor.setDragStart(start);
        const HotspotEdit before = editor.hotspotEdit();
        editor.skinPressed(kLeftButton, 1200, 900);
        editor.skinMoved(kLeftButton, 1200 + moved * 15, 900);
        EXPECT_EQ(slot(2).width != 300, drags);
        editor.skinReleased();
        editor.restoreHotspots(before);
    }
    // Back to 3 pixels for the drags below.
    editor.setDragStart(3);

    // Dragged from the press, the hotspot is the pixels between it and the pointer, whichever
    // way the drag goes, and ends at the picture's edges.
    auto canvasRect = [&](int n) {
        return std::array<int, 4>{int(slot(n).left / 15), int(slot(n).top / 15), int(slot(n).width / 15),
                                  int(slot(n).height / 15)};
    };
    struct Case {
        const char* what;
        float from[2], to[2];       // picture pixels, from its outer corner
        std::array<int, 4> rect;    // canvas pixels: left, top, width, height
    };
    // Canvas pixels are picture pixels plus 6 across and 8 down, and both end pixels belong to the
    // hotspot: 12 to 51 is 40 wide and 22 to 121 is 100 high. Past the picture the rectangle stops
    // at canvas 71 and 241, giving 71 - 18 + 1 = 54 and 241 - 30 + 1 = 212. A press at 66 lands on
    // canvas 72, beyond the bitmap, so the hotspot starts at its last column, 71.
    const Case cases[] = {
        {"down and right", {12, 22}, {51, 121}, {18, 30, 40, 100}},
        {"up and left", {51, 121}, {12, 22}, {18, 30, 40, 100}},
        {"past the right and the bottom", {12, 22}, {500, 900}, {18, 30, 54, 212}},
        {"past the left and the top", {12, 22}, {-40, -40}, {8, 10, 11, 21}},
        {"from the border outwards: its last pixel", {66, 22}, {90, 40}, {71, 30, 1, 19}},
    };
    int n = 1;
    for (const Case& c : cases) {
        ++n;
        editor.skinPressed(kLeftButton, c.from[0] * 15, c.from[1] * 15);
        // The halfway move passes the drag threshold first, so the drag is already under way when
        // the pointer reaches its end.
        editor.skinMoved(kLeftButton, (c.from[0] + c.to[0]) / 2 * 15, (c.from[1] + c.to[1]) / 2 * 15);
        editor.skinMoved(kLeftButton, c.to[0] * 15, c.to[1] * 15);
        editor.skinReleased();
        EXPECT_EQ(canvasRect(n), c.rect) << c.what;
        EXPECT_EQ(editor.document().lblhotspot, n) << c.what;  // a new hotspot is the panel's at once
    }
}

// A grip flag says which edges follow the pointer, and kGripNone moves the whole rectangle. Moves
// stop at the bitmap, so the bottom case ends at 241 - 20 + 1 = 222, and growing the right edge by
// 30 stops at column 71, a width of 44. An edge pulled past the opposite one leaves one pixel:
// left past right ends at 47, the old right column, and top past bottom ends at 59.
TEST_F(EditorTest, AHotspotIsMovedAndResizedByWhatThePressTookHoldOf) {
    import(64, 232);  // the bitmap: canvas pixels 8..71 across, 10..241 down
    struct Case {
        const char* what;
        int grip;
        float by[2];                // pixels the pointer goes after the press
        std::array<int, 4> rect;    // canvas pixels: left, top, width, height
    };
    auto canvasRect = [&](int n) {
        return std::array<int, 4>{int(slot(n).left / 15), int(slot(n).top / 15), int(slot(n).width / 15),
                                  int(slot(n).height / 15)};
    };
    // Each case starts from a 20 x 20 hotspot at canvas (28, 40).
    const Case cases[] = {
        {"moved", kGripNone, {5, -7}, {33, 33, 20, 20}},
        {"moved to the left edge and no further", kGripNone, {-100, 0}, {8, 40, 20, 20}},
        {"moved to the bottom edge and no further", kGripNone, {0, 900}, {28, 222, 20, 20}},
        {"right edge out", kGripRight, {30, 0}, {28, 40, 50 - 6, 20}},
        {"bottom edge out, to the picture's foot", kGripBottom, {0, 500}, {28, 40, 20, 202}},
        {"left edge in", kGripLeft, {7, 3}, {35, 40, 13, 20}},
        {"left edge past the right keeps a pixel", kGripLeft, {60, 0}, {47, 40, 1, 20}},
        {"top-left corner up and out", kGripLeft | kGripTop, {-4, -6}, {24, 34, 24, 26}},
        {"bottom-right corner", kGripRight | kGripBottom, {10, 10}, {28, 40, 30, 30}},
        {"top edge down past the bottom", kGripTop, {0, 50}, {28, 59, 20, 1}},
    };
    editor.skinPressed(kLeftButton, 28 * 15 + 20, 40 * 15 + 30);  // a click puts it there
    editor.skinReleased();
    const std::array<int, 4> start{28, 40, 20, 20};
    ASSERT_EQ(canvasRect(1), start);
    // The state after that click, put back before every case so that each starts from the same
    // hotspot.
    const HotspotEdit clicked = editor.hotspotEdit();
    for (const Case& c : cases) {
        editor.restoreHotspots(clicked);
        // In picture pixels this is (32, 42), ten pixels into the hotspot from its corner.
        const float x = (28 - 6 + 10) * 15, y = (40 - 8 + 10) * 15;  // on the hotspot
        editor.hotspotPressed(1, kLeftButton, x, y, c.grip);
        // A halfway move first, as in the drags on the picture.
        editor.hotspotMoved(1, kLeftButton, x + c.by[0] * 15 / 2, y + c.by[1] * 15 / 2);
        editor.hotspotMoved(1, kLeftButton, x + c.by[0] * 15, y + c.by[1] * 15);
        editor.hotspotReleased();
        editor.hotspotMoved(1, 0, x, y);  // released: no longer held
        EXPECT_EQ(canvasRect(1), c.rect) << c.what;
    }
    // After these drags the hint is the one for hotspots, not for the picture.
    EXPECT_EQ(editor.screen().hint, "Left-click to drag, right-click for more..");
    const float left = slot(1).left;
    editor.hotspotPressed(1, kLeftButton, 300, 600);
    editor.hotspotMoved(1, kLeftButton | kRightButton, 600, 600);  // not the left button alone
    EXPECT_EQ(slot(1).left, left);
}

// Forty clicks fill every slot; the forty-first adds nothing and shows only kMsgHotspotLimit.
TEST_F(EditorTest, FortyHotspotsAreTheLimitAndTheSearchWrapsRoundToAFreeSlot) {
    import();
    for (int n = 0; n < 40; ++n) clickSkin(10, 10);
    EXPECT_EQ(editor.screen().total, "40");
    clickSkin(10, 10);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgHotspotLimit});

    editor.hotspotPressed(2, kLeftButton, 0, 0);
    editor.runCommand("mnuclearhotspot");  // slot 2 free, selected back to 1
    EXPECT_EQ(editor.screen().total, "39");
    // Selecting slot 39 makes the search for a free slot start there. With 39 and 40 taken, the
    // search goes on from the first slots and selects slot 2.
    editor.hotspotPressed(39, kLeftButton, 0, 0);
    clickSkin(10, 10);  // 39 and 40 are taken: round to slot 2
    EXPECT_TRUE(slot(2).shown);
    EXPECT_EQ(editor.document().selected, 2);
}

// A plain arrow moves the hotspot by one pixel and a large step by ten; resize changes width or
// height instead. Moves stop at the bitmap's edges, canvas 8 and 241 here. Growing stops at column
// 71, so four large steps give 60 and a fifth only 64. Shrinking stops at one pixel.
TEST_F(EditorTest, ArrowKeysMoveAndShiftArrowsResizeTheSelectedHotspotOnThePicture) {
    import(64, 232);  // the bitmap: canvas pixels 8..71 across, 10..241 down
    clickSkin(10, 10);  // a 20 x 20 hotspot at canvas (10, 10)
    struct Case {
        const char* what;
        ArrowKey key;
        bool resize, large;
        int times;
        std::array<int, 4> rect;  // canvas pixels: left, top, width, height
    };
    const Case cases[] = {
        {"right", ArrowKey::right, false, false, 1, {11, 10, 20, 20}},
        {"ten down", ArrowKey::down, false, true, 1, {11, 20, 20, 20}},
        {"left, stopped at the picture", ArrowKey::left, false, true, 3, {8, 20, 20, 20}},
        {"grown past 49 pixels", ArrowKey::right, true, true, 4, {8, 20, 60, 20}},
        {"grown to the picture's edge", ArrowKey::right, true, true, 1, {8, 20, 64, 20}},
        {"moved right: it cannot", ArrowKey::right, false, false, 1, {8, 20, 64, 20}},
        {"taller by a hundred", ArrowKey::down, true, true, 10, {8, 20, 64, 120}},
        {"shrunk to a pixel", ArrowKey::up, true, true, 20, {8, 20, 64, 1}},
        {"to the bottom", ArrowKey::down, false, true, 30, {8, 241, 64, 1}},
    };
    for (const Case& c : cases) {
        // keyPressed takes the key, whether to resize, and whether the step is large.
        for (int n = 0; n < c.times; ++n) editor.keyPressed(c.key, c.resize, c.large);
        const std::array<int, 4> rect = {int(slot(1).left / 15), int(slot(1).top / 15), int(slot(1).width / 15),
                                         int(slot(1).height / 15)};
        EXPECT_EQ(rect, c.rect) << c.what;
    }
}

// Panel edits made before any skin only show kMsgNoSkinYet and leave the path field empty.
TEST_F(EditorTest, ThePanelEditsTheHotspotLastClicked) {
    editor.pathEdited("x");  // no skin yet
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgNoSkinYet});
    EXPECT_EQ(editor.screen().pathText, "");
    platform.messages.clear();

    import();
    clickSkin(10, 10);
    editor.pathEdited("/usr/bin/less");  // a new hotspot is the panel's at once
    EXPECT_EQ(slot(1).tempPath, "/usr/bin/less");
    // The second click selects the new hotspot, so the panel shows its empty path.
    clickSkin(10, 60);
    EXPECT_EQ(editor.screen().pathText, "");  // the next one's
    editor.hotspotPressed(1, kLeftButton, 0, 0);
    editor.pathEdited("/usr/bin/xterm");
    editor.tipEdited("Terminal");
    // The checked box is stored as the text "1".
    editor.quitClicked(true);
    EXPECT_EQ(slot(1).tempPath, "/usr/bin/xterm");
    EXPECT_EQ(slot(1).temptip, "Terminal");
    EXPECT_EQ(slot(1).tempquit, "1");

    // Kinds: the label, the browse button and the check mark follow; the target stays.
    struct Row {
        const char* command;
        const char* kind;
        const char* caption;
        bool browse;
    };
    // Each kind command sets the slot's type, the path caption and the check mark, and Browse is
    // offered only for files. Choosing folder or network connection shows one message each; URL
    // and file show none.
    for (const Row& row : {Row{"mnulaunchurl", "url", "URL:", false}, Row{"mnuopenfolder", "dir", "Folder path:", false},
                           Row{"mnulaunchdun", "dun", "Network connection:", false}, Row{"mnulaunchfile", "file", "File path:", true}}) {
        editor.runCommand(row.command);
        EXPECT_EQ(slot(1).temphotspottype, row.kind);
        EXPECT_EQ(editor.screen().pathCaption, row.caption);
        EXPECT_EQ(editor.screen().browseEnabled, row.browse);
        EXPECT_EQ(editor.screen().checkedKind, row.kind);
        EXPECT_EQ(slot(1).tempPath, "/usr/bin/xterm");
    }
    EXPECT_EQ(platform.messages, (std::vector<std::string>{kMsgFolderKind, kMsgDunKind}));

    // A hotspot without a kind leaves the panel's kind as it was; its quit box is filled unchecked.
    editor.runCommand("mnulaunchurl");
    editor.hotspotPressed(2, kLeftButton, 0, 0);
    EXPECT_EQ(editor.screen().pathCaption, "URL:");
    EXPECT_EQ(slot(2).temphotspottype, "");
    EXPECT_EQ(editor.screen().pathText, "");
    EXPECT_FALSE(editor.screen().quitChecked);
    EXPECT_EQ(slot(2).tempquit, "0");  // the box went from checked to unchecked

    // Browsing: a cancel changes nothing, a choice becomes the target.
    editor.browseClicked();
    EXPECT_EQ(slot(2).tempPath, "");
    platform.dialogAnswers.push_back(FileDialogAnswer{"/opt/tool", 0});
    editor.browseClicked();
    EXPECT_EQ(slot(2).tempPath, "/opt/tool");
    EXPECT_EQ(platform.dialogRequests.back().title, "Locate the file you wish to link to..");
    ASSERT_EQ(platform.dialogRequests.back().filters.size(), 2u);
    EXPECT_TRUE(platform.dialogRequests.back().filters[0].programs);  // offered first
    EXPECT_FALSE(platform.dialogRequests.back().filters[1].programs);
}

// Clearing hides each slot and moves its top to 3000 units, yet keeps its size and texts. The next
// click reuses slot 1 with its tip and with the width of 19 pixels that shift-left gave it.
TEST_F(EditorTest, ClearingKeepsTheSlotsSizesAndTexts) {
    import();
    clickSkin(10, 10);
    editor.hotspotPressed(1, kLeftButton, 0, 0);
    editor.tipEdited("kept");
    editor.keyPressed(ArrowKey::left, true);
    editor.runCommand("mnuclear");
    EXPECT_FALSE(slot(1).shown);
    EXPECT_EQ(slot(1).top, 3000);
    EXPECT_EQ(editor.screen().total, "0");
    clickSkin(20, 20);
    EXPECT_TRUE(slot(1).shown);
    EXPECT_EQ(slot(1).temptip, "kept");
    EXPECT_EQ(int(slot(1).width / 15), 19);
}

TEST_F(EditorTest, SaveAsWritesTheShownSlotsWithoutGapsAndSaveReplacesTheFile) {
    import(64, 232);
    // Seven clicks at 0, 5, … 30 fill slots 1 to 7. Clearing five of them leaves slot 3, clicked
    // at 10, and slot 7, clicked at 30.
    for (int n = 0; n < 7; ++n) clickSkin(float(5 * n), float(5 * n));
    for (int n : {1, 2, 4, 5, 6}) {
        editor.hotspotPressed(n, kLeftButton, 0, 0);
        editor.runCommand("mnuclearhotspot");
    }
    editor.hotspotPressed(3, kLeftButton, 0, 0);
    editor.pathEdited("https://example.org");
    editor.runCommand("mnulaunchurl");
    editor.tipEdited("Three");
    editor.hotspotPressed(7, kLeftButton, 0, 0);
    editor.runCommand("mnulaunchfile");
    editor.runCommand("mnulaunchfile");
    // Saved over an earlier skin of four hotspots: none of its sections survives.
    std::string earlier = "[Init Skin]\r\nlauncher_build=17\r\nbmp_path=old.bmp\r\n";
    for (int n = 1; n <= 4; ++n) earlier += "[Hotspot " + std::to_string(n) + "]\r\nhotspot_left=1\r\n";
    platform.writeFile("out/skin.qs", earlier);
    const std::string written = saveAs("out/skin.qs");
    // The two shown slots are written as sections 1 and 2 with no gap, in canvas pixels, and the
    // picture's size includes its border, 68 x 236. Sections 3 and 4 of the earlier file are gone,
    // so Save as replaces the whole file.
    EXPECT_EQ(written,
              "[Init Skin]\r\nlauncher_build=17\r\nbmp_path=face.bmp\r\nbmp_width=68\r\nbmp_height=236\r\n"
              "[Hotspot 1]\r\nhotspot_left=10\r\nhotspot_top=10\r\nhotspot_width=20\r\nhotspot_height=20\r\n"
              "hotspot_path=https://example.org\r\nhotspot_tip=Three\r\nhotspot_quit=0\r\nhotspot_type=url\r\n"
              "[Hotspot 2]\r\nhotspot_left=30\r\nhotspot_top=30\r\nhotspot_width=20\r\nhotspot_height=20\r\n"
              "hotspot_path=\r\nhotspot_tip=\r\nhotspot_quit=0\r\nhotspot_type=file\r\n");
    // After Save as the picture is named by its bare file name, as it was copied beside the skin.
    EXPECT_EQ(editor.document().bmppath, "face.bmp");
    EXPECT_EQ(editor.document().selected, 1);
    // Save becomes available and Save as is turned off.
    EXPECT_EQ(menus(), (Menus{true, true, false, true, false}));

    editor.runCommand("mnusave");
    const std::string saved = platform.readFile("out/skin.qs");
    EXPECT_EQ(saved.find("[Hotspot 3]"), std::string::npos);  // Save starts the file afresh
    EXPECT_EQ(saved.rfind("[Init Skin]", 0), 0u);
    // A Save leaves no hotspot selected.
    EXPECT_EQ(editor.document().selected, 0);
    editor.keyPressed(ArrowKey::right);  // nothing selected: nothing resized
    EXPECT_EQ(slot(7).width, 300);

    // A file that has gone cannot be saved over; nothing is written, and Save as, which the
    // message names, is there to store the skin elsewhere.
    std::filesystem::remove(platform.path("out/skin.qs"));
    editor.runCommand("mnusave");
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages.back().find("use Save as.."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(platform.path("out/skin.qs")));
    // The refusal turns Save as back on; a Save as that succeeds turns it off again.
    EXPECT_EQ(menus(), (Menus{true, true, true, true, false}));
    EXPECT_EQ(saveAs("out/elsewhere.qs").rfind("[Init Skin]", 0), 0u);
    EXPECT_EQ(menus(), (Menus{true, true, false, true, false}));
}

TEST_F(EditorTest, SaveLeavesAWriteProtectedSkinAsItIs) {
    // The mode bits decide, also for the superuser, whom the system would let write.
    import();
    clickSkin(10, 10);
    // Save as writes the skin while the file is still writable; mode 0444 then makes it read-only
    // before the next change.
    const std::string before = saveAs("skins/mine.qs");
    ::chmod(platform.path("skins/mine.qs").c_str(), 0444);
    clickSkin(30, 30);
    platform.messages.clear();
    editor.runCommand("mnusave");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("cannot be saved"), std::string::npos);
    // The refused Save leaves the earlier bytes.
    EXPECT_EQ(platform.readFile("skins/mine.qs"), before);
}

TEST_F(EditorTest, SaveLeavesASkinWhoseFolderTakesNoNewFileAsItIs) {
    std::filesystem::create_directories(platform.path("locked"));
    import();
    clickSkin(10, 10);
    // The skin is saved first; expectSaveRefused then makes its folder take no new file.
    const std::string before = saveAs("locked/mine.qs");
    clickSkin(30, 30);
    expectSaveRefused(before);
}

TEST_F(EditorTest, SaveLeavesASkinLinkedIntoAFolderThatTakesNoNewFileAsItIs) {
    std::filesystem::create_directories(platform.path("locked"));
    std::filesystem::create_directories(platform.path("skins"));
    // skins/link.qs points into locked, so Save as writes through the link into locked/mine.qs and
    // keeps the link.
    std::filesystem::create_symlink(platform.path("locked/mine.qs"), platform.path("skins/link.qs"));
    import();
    clickSkin(10, 10);
    const std::string before = saveAs("skins/link.qs");
    ASSERT_EQ(platform.readFile("locked/mine.qs"), before);
    ASSERT_TRUE(std::filesystem::is_symlink(platform.path("skins/link.qs")));
    clickSkin(30, 30);
    // The writer may make files beside the link.
    if (::geteuid() == 0) {
        // When run as root, the link's folder is handed to the writer's user so that it may create
        // files there.
        ASSERT_EQ(::chown(platform.path("skins").c_str(), testing::UnwritableFolder::kNobody, 0), 0);
    }
    expectSaveRefused(before);
}

// Save as does not follow a link in a folder owned by another user. It shows one message, leaves
// the file the link points to unchanged and leaves the link in place.
TEST_F(EditorTest, SaveAsDoesNotFollowALinkAnotherUserPutInTheirFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    const std::string before = "[Init Skin]\r\nlauncher_build=17\r\n";
    platform.writeFile("skins/mine.qs", before);
    std::filesystem::create_directories(platform.path("theirs"));
    ASSERT_EQ(::chown(platform.path("theirs").c_str(), testing::UnwritableFolder::kNobody, 0), 0);
    std::filesystem::create_symlink(platform.path("skins/mine.qs"), platform.path("theirs/skin.qs"));
    import();
    clickSkin(10, 10);
    saveAs("theirs/skin.qs");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("cannot be saved"), std::string::npos);
    EXPECT_EQ(platform.readFile("skins/mine.qs"), before);
    EXPECT_TRUE(std::filesystem::is_symlink(platform.path("theirs/skin.qs")));
}

// The file is build 16, so the editor reads rectangles and paths but not tips, kinds or quit
// flags. Values are read as written and scaled by 15: left 30 becomes 450 and height 12 becomes
// 180.
TEST_F(EditorTest, OpenReplacesTheSkinShownWithTheHotspotsItReads) {
    platform.writeBitmap("skins/face.bmp", 64, 232);
    std::string file = "[Init Skin]\nlauncher_build=16\nbmp_path=face.bmp\n";
    for (int n = 1; n <= 2; ++n) {
        file += "[Hotspot " + std::to_string(n) + "]\nhotspot_left=30\nhotspot_top=40\nhotspot_width=10\n"
                "hotspot_height=12\nhotspot_path=/bin/true\nhotspot_tip=tip\nhotspot_quit=1\nhotspot_type=url\n";
    }
    platform.writeFile("skins/old.qs", file);
    import();
    clickSkin(10, 10);
    clickSkin(20, 20);
    clickSkin(30, 30);
    editor.tipEdited("of the picture imported");
    open("skins/old.qs");  // the three hotspots on the canvas are not kept
    EXPECT_EQ(editor.screen().total, "2");
    EXPECT_EQ(editor.document().hotspotcount, 2);
    EXPECT_EQ(slot(1).left, 450);
    EXPECT_EQ(slot(2).height, 180);
    EXPECT_FALSE(slot(3).shown);
    EXPECT_EQ(slot(1).tempPath, "/bin/true");
    EXPECT_EQ(slot(1).temptip, "");  // build 16 carries no tips, kinds or quit flags
    EXPECT_EQ(slot(3).temptip, "");  // nor does the slot keep the last skin's
    EXPECT_EQ(menus(), (Menus{true, true, false, false, false}));  // another may be opened
    EXPECT_EQ(editor.document().bmppath, "face.bmp");
    EXPECT_EQ(editor.document().skinfile, platform.path("skins/old.qs").string());

    // After New the same skin can be opened again, and it shows its two hotspots.
    editor.runCommand("mnunew");
    EXPECT_EQ(menus(), (Menus{true, false, false, false, true}));
    EXPECT_EQ(editor.screen().total, "0");
    open("skins/old.qs");
    EXPECT_EQ(editor.screen().total, "2");
}

// The first file names a picture that is not there, and the second holds no readable description.
// Either way the editor shows one message and opens nothing.
TEST_F(EditorTest, OpeningASkinWithoutItsPictureChangesNothing) {
    const char garbage[] = "\x01\x02[[[=\xff\0\n==";
    platform.writeFile("skins/lost.qs", "[Init Skin]\nlauncher_build=17\nbmp_path=gone.bmp\n");
    platform.writeFile("skins/garbage.qs", std::string(garbage, sizeof garbage - 1));
    for (const char* name : {"skins/lost.qs", "skins/garbage.qs"}) {
        SCOPED_TRACE(name);
        platform.messages.clear();
        open(name);
        EXPECT_EQ(platform.messages.size(), 1u);
        EXPECT_FALSE(editor.document().skinShown);
        EXPECT_EQ(editor.document().skinfile, "");
        EXPECT_EQ(menus(), (Menus{true, false, false, true, true}));
    }
}

// With every marked text in braces, a message glued from fragments would show braces inside it.
TEST(EditorTexts, EveryTextTheEditorShowsIsTranslatedWholeBeforeItsValuesGoIn) {
    FakePlatform platform;
    platform.translation = [](const char* text) { return "{" + std::string(text) + "}"; };
    SkinEditor editor{platform};
    EXPECT_EQ(editor.screen().pathCaption, "{File path:}");
    EXPECT_EQ(editor.documentName(), "{Untitled}");
    for (const std::vector<MenuItem>& menu : {editor.skinMenu(), editor.hotspotMenu()}) {
        for (const MenuItem& item : menu) {
            if (item.separator) continue;
            EXPECT_TRUE(item.caption.starts_with('{') && item.caption.ends_with('}')) << item.caption;
        }
    }
    platform.writeFile("skins/lost.qs", "[Init Skin]\nlauncher_build=17\nbmp_path=gone.bmp\n");
    platform.writeBitmap("art/face.bmp", 64, 64);
    const std::string lost = platform.path("skins/lost.qs").string();
    const std::string missing = platform.path("skins/none.qs").string();
    editor.openSkinFile(lost);
    editor.openSkinFile(missing);
    // Whole messages are translated first and the file paths put in afterwards. The question at
    // the end also carries the translated document name inside it.
    EXPECT_EQ(platform.messages,
              (std::vector<std::string>{"{The skin " + lost + " cannot be opened: its picture " +
                                            platform.path("skins/gone.bmp").string() + " cannot be loaded.}",
                                        "{The skin " + missing + " cannot be opened: it does not exist.}"}));
    platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("art/face.bmp").string(), 0});
    editor.runCommand("loadbmp");
    ASSERT_FALSE(platform.dialogRequests.empty());
    EXPECT_EQ(platform.dialogRequests.back().title, "{Import the picture you wish to use as a skin..}");
    EXPECT_EQ(platform.dialogRequests.back().filters.front().description, "{Pictures (*.png *.bmp *.PNG *.BMP)}");
    editor.skinPressed(kLeftButton, 300, 300);
    editor.skinReleased();
    // A hotspot with no path yet gets the no-target text.
    EXPECT_EQ(editor.targetProblem(), "{No target yet: this hotspot opens nothing.}");
    editor.runCommand("mnulaunchdun");
    EXPECT_EQ(editor.screen().pathCaption, "{Network connection:}");
    editor.runCommand("mnunew");
    EXPECT_EQ(platform.questions, std::vector<std::string>{"{Save changes to {Untitled}?}"});
}

// Whatever Open could not open, Save goes on writing the skin it saved last, and only that.
TEST_F(EditorTest, AFailedOpenLeavesSaveWithTheFileItWroteLast) {
    import(64, 232, "skins/victim.bmp");
    clickSkin(10, 10);
    saveAs("skins/victim.qs");
    const std::string victim = platform.path("skins/victim.qs").string();
    platform.writeFile("skins/lost.qs", "[Init Skin]\nlauncher_build=17\nbmp_path=gone.bmp\n[Hotspot 1]\n");
    platform.writeFile("skins/empty.qs", "");
    for (const char* name : {"skins/victim.bmp", "skins/lost.qs", "skins/empty.qs"}) {
        SCOPED_TRACE(name);
        const std::string before = platform.readFile(name);
        platform.messages.clear();
        open(name);
        EXPECT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(editor.document().skinfile, victim);
        EXPECT_EQ(menus(), (Menus{true, true, false, true, false}));
        editor.hotspotPressed(1, kLeftButton, 0, 0);
        editor.keyPressed(ArrowKey::down, true);
        editor.runCommand("mnusave");
        EXPECT_EQ(platform.readFile(name), before);
        const int height = int(slot(1).height / 15);
        EXPECT_NE(platform.readFile("skins/victim.qs").find("hotspot_height=" + std::to_string(height) + "\r\n"),
                  std::string::npos);
    }
}

// A Save as that could not write leaves the file Save writes, and the document, as they were.
TEST_F(EditorTest, AFailedSaveAsLeavesSaveWithTheFileItWroteLast) {
    import(64, 232, "skins/face.bmp");
    clickSkin(10, 10);
    saveAs("skins/kept.qs");
    // Removing the saved file makes the next Save fail.
    std::filesystem::remove(platform.path("skins/kept.qs"));
    editor.runCommand("mnusave");  // fails, and offers Save as
    platform.messages.clear();
    // A folder that does not exist makes Save as fail with one message.
    saveAs("no/such/folder/lost.qs");
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(editor.document().skinfile, platform.path("skins/kept.qs").string());
    // Once the file is recreated, even empty, Save writes the skin into it again.
    platform.writeFile("skins/kept.qs", "");
    editor.runCommand("mnusave");
    EXPECT_EQ(platform.readFile("skins/kept.qs").rfind("[Init Skin]\r\nlauncher_build=17\r\nbmp_path=face.bmp\r\n", 0),
              0u);
}

// Saving rounds the rectangle down to whole pixels, so the reopened position is the drawn one
// floored to a multiple of 15. Kind, target and quit flag come back as set.
TEST_F(EditorTest, WhatTheEditorSavesOpensAsItWasDrawn) {
    import(64, 232, "skins/face.bmp");
    clickSkin(10, 10);
    editor.hotspotPressed(1, kLeftButton, 0, 0);
    editor.runCommand("mnulaunchdun");
    editor.pathEdited("Home network");
    saveAs("skins/round.qs");
    SkinEditor again(platform);
    platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("skins/round.qs").string(), 0});
    again.runCommand("mnuopen");
    const HotspotSlot& reopened = again.document().hotspot[1];
    EXPECT_TRUE(reopened.shown);
    EXPECT_EQ(reopened.left, std::floor(slot(1).left / 15) * 15);  // files hold whole pixels
    EXPECT_EQ(reopened.top, std::floor(slot(1).top / 15) * 15);
    EXPECT_EQ(reopened.tempPath, "Home network");
    EXPECT_EQ(reopened.temphotspottype, "dun");
    EXPECT_EQ(reopened.tempquit, "0");
}

// openSkinFile shows no dialog, so the only request afterwards is the Open dialog, which starts at
// the file named at start.
TEST_F(EditorTest, ASkinNamedAtStartOpensAsOpenWouldAndSaveWritesIt) {
    platform.writeBitmap("skins/face.bmp", 64, 232);
    platform.writeFile("skins/given.qs",
                       "[Init Skin]\nlauncher_build=17\nbmp_path=face.bmp\n[Hotspot 1]\nhotspot_left=30\n"
                       "hotspot_top=40\nhotspot_width=10\nhotspot_height=12\nhotspot_path=/bin/true\n");
    const std::string path = platform.path("skins/given.qs").string();
    editor.openSkinFile(path);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(editor.document().skinShown);
    EXPECT_EQ(editor.screen().total, "1");
    EXPECT_EQ(editor.document().skinfile, path);
    EXPECT_EQ(menus(), (Menus{true, true, false, false, false}));
    editor.runCommand("mnusave");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.readFile("skins/given.qs").rfind("[Init Skin]\r\nlauncher_build=17\r\n", 0), 0u);
    // The Open dialog offers it afterwards, as a file chosen in it.
    editor.runCommand("mnunew");
    editor.runCommand("mnuopen");
    ASSERT_EQ(platform.dialogRequests.size(), 1u);
    EXPECT_EQ(platform.dialogRequests[0].initialPath, path);
}

TEST_F(EditorTest, ADescriptionFarLargerThanAnySkinIsRefusedUnread) {
    platform.writeBitmap("skins/face.bmp", 64, 232);
    const std::string skin = "[Init Skin]\nlauncher_build=17\nbmp_path=face.bmp\n";
    // The short header plus kSkinDescriptionLimit bytes of ';' is over the limit, so the editor
    // shows this message and no skin.
    platform.writeFile("skins/huge.qs", skin + std::string(kSkinDescriptionLimit, ';'));
    const std::string path = platform.path("skins/huge.qs").string();
    editor.openSkinFile(path);
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"The skin " + path +
                                       " cannot be opened: the file is far larger than any skin description (1 MB "
                                       "at most)."});
    EXPECT_FALSE(editor.document().skinShown);
}

// Four paths that are no skin: nothing at all, a folder, a named pipe, and a link to an empty
// file, which reads as a description that names no picture. Each message says which case it is,
// and the editor stays empty.
TEST_F(EditorTest, ASkinNamedAtStartThatIsNoFileIsSaidToBeWhatItIs) {
    ASSERT_EQ(::mkfifo(platform.path("skins/pipe.qs").c_str(), 0600), 0);
    std::filesystem::create_directories(platform.path("skins/folder.qs"));
    platform.writeFile("skins/face.bmp", "");
    std::filesystem::create_symlink("face.bmp", platform.path("skins/link.qs"));  // to a file, yet no skin
    const std::pair<const char*, const char*> rows[] = {
        {"skins/gone.qs", "it does not exist."},
        {"skins/folder.qs", "it is a folder."},
        {"skins/pipe.qs", "it is not a regular file."},
        {"skins/link.qs", "its picture is not named."},
    };
    for (auto [name, why] : rows) {
        platform.messages.clear();
        const std::string path = platform.path(name).string();
        editor.openSkinFile(path);
        EXPECT_EQ(platform.messages,
                  std::vector<std::string>{"The skin " + path + " cannot be opened: " + why});
        EXPECT_FALSE(editor.document().skinShown) << name;
        EXPECT_EQ(menus(), (Menus{true, false, false, true, true})) << name;
    }
}

// The Open and Save as dialogs start in the skins folder. In a portable setup that folder sits
// beside the program; once installed it sits under the data folder. Request 1, the import dialog,
// is not checked.
TEST(EditorFolders, TheSkinDialogsStartInTheUsersSkinsFolder) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed" : "portable");
        FakePlatform platform;
        if (installed) platform.makeInstalled();
        const std::string skins = (platform.folder / (installed ? "data/quorvanta/skins" : "skins")).string();
        SkinEditor editor(platform);
        editor.runCommand("mnuopen");  // cancelled
        platform.writeBitmap("art/face.bmp", 8, 8);
        platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("art/face.bmp").string(), 0});
        editor.runCommand("loadbmp");
        editor.runCommand("mnusaveas");  // cancelled
        ASSERT_EQ(platform.dialogRequests.size(), 3u);
        EXPECT_EQ(platform.dialogRequests[0].folder, skins);  // Open..
        EXPECT_EQ(platform.dialogRequests[2].folder, skins);  // Save as..
    }
}

}  // namespace
}  // namespace quorvanta

namespace quorvanta {
namespace {

// With nothing changed, Quit ends at once without a question.
TEST_F(EditorTest, CommandsThatWouldLoseChangesAskFirst) {
    EXPECT_FALSE(editor.modified());
    editor.runCommand("mnuquit");  // nothing to lose: no question
    EXPECT_TRUE(editor.quitRequested());
    EXPECT_TRUE(platform.questions.empty());
}

// An import alone counts as a change. For Quit, New, Clear and the old import, Cancel at the
// question keeps the skin and its hotspot, and the editor keeps running.
TEST_F(EditorTest, UnsavedChangesAreAskedAboutAndKeptOnCancel) {
    import();
    EXPECT_TRUE(editor.modified());
    EXPECT_EQ(editor.documentName(), "Untitled");
    clickSkin(20, 20);
    for (const char* command : {"mnuquit", "mnunew", "mnuclear", "mnuimportv3"}) {
        platform.questions.clear();
        platform.saveChoices = {SaveChoice::cancel};
        editor.runCommand(command);
        EXPECT_EQ(platform.questions, std::vector<std::string>{"Save changes to Untitled?"}) << command;
        EXPECT_FALSE(editor.quitRequested()) << command;
        EXPECT_TRUE(slot(1).shown) << command;
        EXPECT_TRUE(editor.document().skinShown) << command;
    }

    // Save: Save as's dialog, then the command goes on with the skin saved.
    platform.saveChoices = {SaveChoice::save};
    platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("art/made.qs").string(), 0});
    editor.runCommand("mnunew");
    EXPECT_NE(platform.readFile("art/made.qs").find("[Hotspot 1]"), std::string::npos);
    EXPECT_FALSE(editor.document().skinShown);
    EXPECT_FALSE(editor.modified());

    // Opened, changed, and the changes discarded by Quit.
    open("art/made.qs");
    EXPECT_EQ(editor.documentName(), "made.qs");
    EXPECT_FALSE(editor.modified());
    clickSkin(40, 60);
    EXPECT_TRUE(editor.modified());
    platform.questions.clear();
    platform.saveChoices = {SaveChoice::discard};
    editor.runCommand("mnuquit");
    EXPECT_EQ(platform.questions, std::vector<std::string>{"Save changes to made.qs?"});
    EXPECT_TRUE(editor.quitRequested());
    EXPECT_EQ(platform.readFile("art/made.qs").find("[Hotspot 2]"), std::string::npos);
}

// Choosing Save and then cancelling Save as stops the Quit and keeps the changes.
TEST_F(EditorTest, ASaveThatFailsKeepsTheSkinAndItsChanges) {
    import();
    clickSkin(20, 20);
    platform.saveChoices = {SaveChoice::save};
    platform.dialogAnswers.push_back(std::nullopt);  // Save as.. cancelled
    editor.runCommand("mnuquit");
    EXPECT_FALSE(editor.quitRequested());
    EXPECT_TRUE(editor.modified());
}

}  // namespace
}  // namespace quorvanta

namespace quorvanta {
namespace {

TEST_F(EditorTest, SaveAsBringsThePictureAndItsLargerDrawingsBesideTheSkin) {
    platform.writeFile("art/face@2x.png", "larger drawing");
    platform.writeFile("art/other@2x.png", "not this picture's");
    import(64, 232, "art/face.bmp");
    clickSkin(20, 20);
    std::string saved = saveAs("skins/made.qs");
    EXPECT_NE(saved.find("bmp_path=face.bmp"), std::string::npos);
    EXPECT_EQ(platform.readFile("skins/face.bmp"), platform.readFile("art/face.bmp"));
    EXPECT_EQ(platform.readFile("skins/face@2x.png"), "larger drawing");
    EXPECT_FALSE(std::filesystem::exists(platform.path("skins/other@2x.png")));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(editor.modified());

    // Another picture of the same name, from elsewhere: the one there is kept, this one renamed.
    editor.runCommand("mnunew");
    platform.writeBitmap("elsewhere/face.bmp", 30, 40);
    platform.writeFile("elsewhere/face@2x.png", "its larger drawing");
    platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("elsewhere/face.bmp").string(), 0});
    editor.runCommand("loadbmp");
    saved = saveAs("skins/third.qs");
    EXPECT_NE(saved.find("bmp_path=face-2.bmp"), std::string::npos);
    EXPECT_EQ(platform.readFile("skins/face-2.bmp"), platform.readFile("elsewhere/face.bmp"));
    EXPECT_EQ(platform.readFile("skins/face-2@2x.png"), "its larger drawing");
    EXPECT_EQ(platform.readFile("skins/face.bmp"), platform.readFile("art/face.bmp"));
    EXPECT_EQ(platform.readFile("skins/face@2x.png"), "larger drawing");
    // What the launcher reads is there.
    EXPECT_EQ(ReadSkinForLauncher(platform, platform.path("skins/third.qs").string()).error, SkinReadError::none);
}

}  // namespace
}  // namespace quorvanta

namespace quorvanta {
namespace {

// A blank path counts as no target, and a file or folder that is not there is said to be missing.
// A URL target is not looked up, nor is a path that begins with ~.
TEST_F(EditorTest, AMissingOrEmptyTargetIsSaidBesideIt) {
    import();
    clickSkin(10, 10);
    EXPECT_EQ(editor.targetProblem(), kNoTarget);
    struct Case {
        const char* command;  // the kind chosen, or none
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {nullptr, "  ", kNoTarget},
        {nullptr, platform.path("art/face.bmp").string(), ""},
        {nullptr, platform.path("art/gone").string(), kTargetMissing},
        {"mnuopenfolder", platform.path("art").string(), ""},
        {"mnuopenfolder", platform.path("nothing").string(), kTargetMissing},
        {"mnulaunchurl", "/not/a/file/but/an/address", ""},
        {"mnulaunchfile", "~/relative/is/the/launchers", ""},
    };
    for (const Case& c : cases) {
        if (c.command) editor.runCommand(c.command);
        editor.pathEdited(c.path);
        EXPECT_EQ(editor.targetProblem(), c.problem) << c.path;
    }
}

}  // namespace
}  // namespace quorvanta

namespace quorvanta {
namespace {

// A picture dropped while no skin is shown becomes the picture. A desktop entry dropped on the
// picture makes a hotspot there of type file, taking its tip from the plain Name key rather than
// Name[de]. A folder dropped on hotspot 1 becomes that hotspot's target, of type dir; the tip
// given stays and no hotspot is added.
TEST_F(EditorTest, DroppedFilesBecomeThePictureOrHotspotTargets) {
    platform.writeBitmap("art/face.bmp", 64, 232);
    editor.fileDropped(platform.path("art/face.bmp").string(), std::nullopt, 0, 0);
    ASSERT_TRUE(editor.document().skinShown);  // no picture yet: it is the picture
    EXPECT_EQ(editor.document().picturefile, platform.path("art/face.bmp").string());

    platform.writeFile("apps/term.desktop", "[Desktop Entry]\nType=Application\nName[de]=Terminal (de)\nName=Terminal\n");
    const std::string entry = platform.path("apps/term.desktop").string();
    editor.fileDropped(entry, std::nullopt, 20 * 15, 40 * 15);  // on the picture: a new hotspot there
    ASSERT_TRUE(slot(1).shown);
    EXPECT_EQ(slot(1).tempPath, entry);
    EXPECT_EQ(slot(1).temptip, "Terminal");
    EXPECT_EQ(slot(1).temphotspottype, "file");
    EXPECT_EQ(editor.document().lblhotspot, 1);
    EXPECT_EQ(editor.screen().pathText, entry);

    editor.tipEdited("Mine");
    editor.fileDropped(platform.path("art").string(), 1, 0, 0);  // on the hotspot: its target
    EXPECT_EQ(slot(1).tempPath, platform.path("art").string());
    EXPECT_EQ(slot(1).temphotspottype, "dir");
    EXPECT_EQ(slot(1).temptip, "Mine");  // a tip given is kept
    EXPECT_EQ(editor.document().hotspotcount, 1);
}

// The list keeps eight skins, newest first, and opening one again moves it to the front without a
// second entry. The list is stored, so a second editor sees it. openRecent asks about unsaved
// changes first, and Save as puts the saved skin first. A skin no longer there gives a message and
// leaves the list, while the shown skin stays.
TEST_F(EditorTest, SkinsOpenedOrSavedAreRecentNewestFirstAndOneGoneLeavesTheList) {
    platform.writeBitmap("skins/face.bmp", 64, 232);
    auto skin = [&](int n) {
        const std::string name = "skins/s" + std::to_string(n) + ".qs";
        platform.writeFile(name, "[Init Skin]\nlauncher_build=17\nbmp_path=face.bmp\n");
        return platform.path(name).string();
    };
    for (int n = 1; n <= 9; ++n) editor.openRecent(skin(n));
    std::vector<std::string> expected;
    for (int n = 9; n >= 2; --n) expected.push_back(skin(n));  // eight at the most
    EXPECT_EQ(editor.recentSkins(), expected);
    editor.openRecent(skin(5));  // again: first, and once
    EXPECT_EQ(editor.recentSkins().front(), skin(5));
    EXPECT_EQ(editor.recentSkins().size(), 8u);
    // Another editor sees the list, from the file beside the settings.
    SkinEditor other(platform);
    EXPECT_EQ(other.recentSkins(), editor.recentSkins());

    // A skin made and saved is the newest.
    editor.runCommand("mnunew");
    import();
    clickSkin(10, 10);
    platform.saveChoices.push_back(SaveChoice::cancel);
    editor.openRecent(skin(3));  // unsaved changes: asked, and cancelled
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(editor.screen().total, "1");
    const std::string saved = platform.path("skins/saved.qs").string();
    platform.dialogAnswers.push_back(FileDialogAnswer{saved, 0});
    editor.runCommand("mnusaveas");
    EXPECT_EQ(editor.recentSkins().front(), saved);

    // One no longer there is said, and leaves the list; the skin shown stays.
    std::filesystem::remove(platform.path("skins/s9.qs"));
    platform.messages.clear();
    editor.openRecent(platform.path("skins/s9.qs").string());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("does not exist"), std::string::npos);
    EXPECT_EQ(editor.document().skinfile, saved);
    const std::vector<std::string> left = editor.recentSkins();
    EXPECT_EQ(std::count(left.begin(), left.end(), platform.path("skins/s9.qs").string()), 0);
    EXPECT_EQ(left.front(), saved);
}

}  // namespace
}  // namespace quorvanta

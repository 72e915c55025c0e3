// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "fake_platform.h"
#include "profile_store.h"
#include "skin_description.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {
using testing::FakePlatform;

// Gives the section header and then the keys exactly as passed, so a test controls which keys a
// section lacks; Hotspot(3, "") is a header with no keys at all.
std::string Hotspot(int n, const std::string& keys) { return "[Hotspot " + std::to_string(n) + "]\n" + keys; }

// Writes all eight hotspot keys: a 20 x 10 rectangle at (left, top), path /bin/true and tip "Tip
// n". The section therefore reads as complete unless type or quit is given a value under test.
std::string FullHotspot(int n, int left = 30, int top = 30, const std::string& type = "file",
                        const std::string& quit = "0") {
    return Hotspot(n, "hotspot_left=" + std::to_string(left) + "\nhotspot_top=" + std::to_string(top) +
                          "\nhotspot_width=20\nhotspot_height=10\nhotspot_path=/bin/true\nhotspot_tip=Tip " +
                          std::to_string(n) + "\nhotspot_quit=" + quit + "\nhotspot_type=" + type + "\n");
}

// Every read writes its body to the same skins/test.qs in the fake platform, so each call replaces
// the description the previous call read.
class SkinReadTest : public ::testing::Test {
protected:
    LauncherSkinRead launcherRead(const std::string& body) {
        platform.writeFile("skins/test.qs", body);
        return ReadSkinForLauncher(platform, platform.path("skins/test.qs").string());
    }
    EditorSkinRead editorRead(const std::string& body) {
        platform.writeFile("skins/test.qs", body);
        return ReadSkinForEditor(platform, platform.path("skins/test.qs").string());
    }
    // Width and height are passed as text so that a test can give an empty or out-of-range value.
    static std::string init(const std::string& build, const std::string& width = "104",
                            const std::string& height = "54") {
        return "[Init Skin]\nlauncher_build=" + build + "\nbmp_path=face.bmp\nbmp_width=" + width +
               "\nbmp_height=" + height + "\n";
    }

    FakePlatform platform;
};

// For builds "16" and "17" the launcher moves the 30,30 hotspot to 22,20 and shrinks the 104 x 54
// picture to 100 x 50. That takes 8 off left, 10 off top and 4 off each size. Builds "18", "15"
// and "16.6" keep the values as written, so "16.6" is not taken for 16.
TEST_F(SkinReadTest, LauncherTakesTheEditorFrameOffBuilds16And17Only) {
    struct Case {
        const char* build;
        float left, top;
        int width, height;
    };
    for (const Case& c : {Case{"17", 22, 20, 100, 50}, Case{"16", 22, 20, 100, 50}, Case{"18", 30, 30, 104, 54},
                          Case{"15", 30, 30, 104, 54}, Case{"16.6", 30, 30, 104, 54}}) {
        SCOPED_TRACE(c.build);
        LauncherSkinRead read = launcherRead(init(c.build) + FullHotspot(1));
        ASSERT_EQ(read.error, SkinReadError::none);
        EXPECT_EQ(read.skin.launcher_build, c.build);
        EXPECT_EQ(read.skin.bmp_path, "face.bmp");
        EXPECT_EQ(read.skin.bmp_width, c.width);
        EXPECT_EQ(read.skin.bmp_height, c.height);
        ASSERT_EQ(read.skin.hotspots.size(), 1u);
        EXPECT_EQ(read.skin.hotspots[0].hotspot_left, c.left);
        EXPECT_EQ(read.skin.hotspots[0].hotspot_top, c.top);
        EXPECT_EQ(read.skin.hotspots[0].hotspot_width, 20);
        EXPECT_EQ(read.skin.hotspots[0].hotspot_height, 10);
        EXPECT_EQ(read.skin.hotspots[0].hotspot_tip, "Tip 1");
    }
}

// The launcher stops at the first missing section number or unreadable value and still reports no
// error; whatever it read before stays.
TEST_F(SkinReadTest, LauncherListEndsSilentlyAtTheFirstUnreadableSection) {
    // 1, 2 and 4: the gap ends the list.
    EXPECT_EQ(launcherRead(init("17") + FullHotspot(1) + FullHotspot(2) + FullHotspot(4)).skin.hotspots.size(), 2u);
    // A section whose quit flag is missing ends the list although its rectangle is complete.
    std::string noQuit = Hotspot(2, "hotspot_left=1\nhotspot_top=1\nhotspot_width=1\nhotspot_height=1\n");
    // Section 2 ends the list, so section 3 after it is never reached and one hotspot is left.
    EXPECT_EQ(launcherRead(init("17") + FullHotspot(1) + noQuit + FullHotspot(3)).skin.hotspots.size(), 1u);
    std::string badWidth = Hotspot(1, "hotspot_left=1\nhotspot_top=1\nhotspot_width=wide\nhotspot_height=1\n");
    // A width that is no number ends the list before its first hotspot, as does a description with
    // no hotspot sections.
    EXPECT_TRUE(launcherRead(init("17") + badWidth).skin.hotspots.empty());
    EXPECT_TRUE(launcherRead(init("17")).skin.hotspots.empty());

    std::string seventy;
    // Seventy complete sections in order are cut at 64, the most the launcher keeps.
    for (int n = 1; n <= 70; ++n) seventy += FullHotspot(n);
    EXPECT_EQ(launcherRead(init("17") + seventy).skin.hotspots.size(), 64u);
}

// Types are kept at exactly three characters: "file" is cut to "fil", while "" and "ab" are padded
// with spaces. Any quit value other than zero is true, so "2" and "-1" read as set while "0.0"
// reads as clear; the flag is compared as a number, not as text.
TEST_F(SkinReadTest, LauncherHoldsThreeCharacterTypesQuitFlagsAndCutsLongPaths) {
    LauncherSkinRead read = launcherRead(init("17") + FullHotspot(1, 30, 30, "file", "1") +
                                         FullHotspot(2, 30, 30, "dun", "0.0") + FullHotspot(3, 30, 30, "", "2") +
                                         FullHotspot(4, 30, 30, "ab", "-1"));
    ASSERT_EQ(read.skin.hotspots.size(), 4u);
    EXPECT_EQ(read.skin.hotspots[0].hotspot_type, "fil");
    EXPECT_EQ(read.skin.hotspots[1].hotspot_type, "dun");
    EXPECT_EQ(read.skin.hotspots[2].hotspot_type, "   ");
    EXPECT_EQ(read.skin.hotspots[3].hotspot_type, "ab ");
    EXPECT_TRUE(read.skin.hotspots[0].hotspot_quit);
    EXPECT_FALSE(read.skin.hotspots[1].hotspot_quit);
    EXPECT_TRUE(read.skin.hotspots[2].hotspot_quit);
    EXPECT_TRUE(read.skin.hotspots[3].hotspot_quit);

    // A path of 250 characters keeps only its first 199.
    std::string longPath(250, 'p');
    read = launcherRead(init("17") + Hotspot(1, "hotspot_left=1\nhotspot_top=1\nhotspot_width=1\nhotspot_height=1\n"
                                                "hotspot_quit=0\nhotspot_path=" + longPath + "\n"));
    ASSERT_EQ(read.skin.hotspots.size(), 1u);
    EXPECT_EQ(read.skin.hotspots[0].hotspot_path, longPath.substr(0, 199));
}

// Each refusal names the value it failed on: a missing file, an empty or non-numeric build, an
// empty width, or a height of 99999.
TEST_F(SkinReadTest, LauncherRefusesADescriptionItCannotSize) {
    EXPECT_EQ(ReadSkinForLauncher(platform, platform.path("skins/none.qs").string()).error, SkinReadError::missingFile);
    EXPECT_EQ(launcherRead(init("")).error, SkinReadError::badBuild);
    EXPECT_EQ(launcherRead(init("seventeen")).error, SkinReadError::badBuild);
    EXPECT_EQ(launcherRead(init("17", "")).error, SkinReadError::badWidth);
    EXPECT_EQ(launcherRead(init("17", "100", "99999")).error, SkinReadError::badHeight);
}

TEST_F(SkinReadTest, BothRefuseADescriptionFarLargerThanALegalOne) {
    // A valid description padded with comments: only its size is wrong.
    const std::string skin = init("18") + FullHotspot(1);
    // Pads with ';' so the body is exactly kSkinDescriptionLimit bytes long; the second case is
    // one byte over.
    const std::string atLimit = skin + std::string(kSkinDescriptionLimit - skin.size(), ';');
    // At the limit both readers read the skin. One byte more and the launcher reports tooLarge
    // with no hotspots, while the editor sets tooLarge and leaves bmp_path empty, so neither takes
    // anything from an oversized body.
    for (const auto& [body, refused] : {std::pair{atLimit, false}, std::pair{atLimit + ";", true}}) {
        SCOPED_TRACE(body.size());
        const LauncherSkinRead launcher = launcherRead(body);
        EXPECT_EQ(launcher.error, refused ? SkinReadError::tooLarge : SkinReadError::none);
        EXPECT_EQ(launcher.skin.hotspots.size(), refused ? 0u : 1u);
        const EditorSkinRead editor = editorRead(body);
        EXPECT_EQ(editor.tooLarge, refused);
        EXPECT_EQ(editor.bmp_path, refused ? "" : "face.bmp");
    }
}

// The editor reads the rectangle as written, 31,32,20,10, with no frame taken off, and keeps quit
// and type as the raw strings "0" and "file".
TEST_F(SkinReadTest, EditorReadsDetailsOnlyAboveBuild16AndNoFrame) {
    EditorSkinRead read = editorRead(init("17") + FullHotspot(1, 31, 32) + FullHotspot(2));
    EXPECT_EQ(read.bmp_path, "face.bmp");
    ASSERT_EQ(read.hotspots.size(), 2u);
    EXPECT_TRUE(read.hotspots[0].shown);
    EXPECT_EQ(read.hotspots[0].rect, (std::array<float, 4>{31, 32, 20, 10}));
    EXPECT_EQ(read.hotspots[0].path, "/bin/true");
    EXPECT_TRUE(read.hotspots[0].hasDetails);
    EXPECT_EQ(read.hotspots[0].tip, "Tip 1");
    EXPECT_EQ(read.hotspots[0].quit, "0");
    EXPECT_EQ(read.hotspots[0].type, "file");

    // At build 16 the hotspot is still shown, but hasDetails is false and the tip stays empty;
    // tip, quit and type are read only for build 17.
    read = editorRead(init("16") + FullHotspot(1));
    ASSERT_EQ(read.hotspots.size(), 1u);
    EXPECT_TRUE(read.hotspots[0].shown);
    EXPECT_FALSE(read.hotspots[0].hasDetails);
    EXPECT_EQ(read.hotspots[0].tip, "");
}

TEST_F(SkinReadTest, EditorKeepsWhatItReadBeforeTheValueThatEndedTheList) {
    // No build: the first hotspot's rectangle and path are read, but it is not shown.
    EditorSkinRead read = editorRead("[Init Skin]\nbmp_path=face.bmp\n" + FullHotspot(1) + FullHotspot(2));
    // Two sections are written, yet the list holds one: the entry that is not shown ends it.
    ASSERT_EQ(read.hotspots.size(), 1u);
    EXPECT_FALSE(read.hotspots[0].shown);
    EXPECT_EQ(read.hotspots[0].rectValues, 4);
    EXPECT_TRUE(read.hotspots[0].hasPath);

    // Section 2 has no width, so only left and top count in rectValues and the height of 7 after
    // the gap is not taken; rect[1] still holds the top of 6.
    read = editorRead(init("17") + FullHotspot(1) + Hotspot(2, "hotspot_left=5\nhotspot_top=6\nhotspot_height=7\n"));
    ASSERT_EQ(read.hotspots.size(), 2u);
    EXPECT_FALSE(read.hotspots[1].shown);
    EXPECT_EQ(read.hotspots[1].rectValues, 2);
    EXPECT_EQ(read.hotspots[1].rect[1], 6);
    EXPECT_FALSE(read.hotspots[1].hasPath);

    std::string many;
    // 41 complete sections give 40 entries, fewer than the launcher's 64, and the fortieth is
    // still shown.
    for (int n = 1; n <= 41; ++n) many += FullHotspot(n);
    read = editorRead(init("17") + many);
    EXPECT_EQ(read.hotspots.size(), 40u);
    EXPECT_TRUE(read.hotspots.back().shown);
}

TEST(WriteSkinForEditor, WritesEachKeyForAllHotspotsBeforeTheNext) {
    ProfileText file;
    WriteSkinForEditor(file, "blue.bmp", 104, 54,
                       {{12.7f, 20, 30.2f, 40, "/usr/bin/xterm", "Terminal", "", "file"},
                        {-0.5f, 1, 2, 3, "https://example.org", "", "1", ""}});
    EXPECT_EQ(file.bytes(),
              "[Init Skin]\r\nlauncher_build=17\r\nbmp_path=blue.bmp\r\nbmp_width=104\r\nbmp_height=54\r\n"
              "[Hotspot 1]\r\nhotspot_left=12\r\nhotspot_top=20\r\nhotspot_width=30\r\nhotspot_height=40\r\n"
              "hotspot_path=/usr/bin/xterm\r\nhotspot_tip=Terminal\r\nhotspot_quit=0\r\nhotspot_type=file\r\n"
              "[Hotspot 2]\r\nhotspot_left=-1\r\nhotspot_top=1\r\nhotspot_width=2\r\nhotspot_height=3\r\n"
              "hotspot_path=https://example.org\r\nhotspot_tip=\r\nhotspot_quit=1\r\nhotspot_type=\r\n");
}

// Values past the int range are written out in full as whole numbers. 1e38f appears as its exact
// float value, -3e9 goes beyond 32 bits, and the infinities appear as the largest finite float
// with its sign.
TEST(WriteSkinForEditor, WritesFarOffRectanglesInFull) {
    ProfileText file;
    const float infinity = std::numeric_limits<float>::infinity();
    WriteSkinForEditor(file, "blue.bmp", 104, 54, {{1e38f, -3e9f, infinity, -infinity, "", "", "", ""}});
    EXPECT_EQ(file.read("Hotspot 1", kKeyHotspotLeft), "99999996802856924650656260769173209088");
    EXPECT_EQ(file.read("Hotspot 1", kKeyHotspotTop), "-3000000000");
    EXPECT_EQ(file.read("Hotspot 1", kKeyHotspotWidth), "340282346638528859811704183484516925440");
    EXPECT_EQ(file.read("Hotspot 1", kKeyHotspotHeight), "-340282346638528859811704183484516925440");
}

// The editor writes build 17, so the launcher takes its frame off: left 40 becomes 32, top 30
// becomes 20 and width 104 becomes 100. The type "dir" already has three characters and stays as
// it is.
TEST_F(SkinReadTest, WhatTheEditorWritesTheLauncherShowsWithinItsFrame) {
    const std::string path = platform.path("skins/round.qs").string();
    ASSERT_TRUE(platform.storage().editProfileFile(path, true, [](ProfileText& file) {
        WriteSkinForEditor(file, "face.bmp", 104, 54, {{40, 30, 16, 16, "~", "Home", "0", "dir"}});
    }));
    LauncherSkinRead read = ReadSkinForLauncher(platform, path);
    ASSERT_EQ(read.error, SkinReadError::none);
    EXPECT_EQ(read.skin.bmp_width, 100);
    ASSERT_EQ(read.skin.hotspots.size(), 1u);
    EXPECT_EQ(read.skin.hotspots[0].hotspot_left, 32);
    EXPECT_EQ(read.skin.hotspots[0].hotspot_top, 20);
    EXPECT_EQ(read.skin.hotspots[0].hotspot_type, "dir");
    // ResolveBitmapPath joins the bare bmp_path with the skin file's folder.
    EXPECT_EQ(ResolveBitmapPath(path, read.skin.bmp_path), platform.path("skins/face.bmp").string());
}

// The sample skin's declared size must equal that of its loaded picture. Each hotspot, once the
// launcher's frame is taken off, must lie fully inside the picture and carry a tip.
TEST(SampleSkin, DescribesItsOwnPictureWithHotspotsInsideIt) {
    FakePlatform platform;
    const std::string folder = QUORVANTA_SKINS_DIR;
    LauncherSkinRead read = ReadSkinForLauncher(platform, folder + "/sample.qs");
    ASSERT_EQ(read.error, SkinReadError::none);
    auto picture = platform.loadPicture(ResolveBitmapPath(folder + "/sample.qs", read.skin.bmp_path));
    ASSERT_TRUE(picture);
    EXPECT_EQ(read.skin.bmp_width, picture->width());
    EXPECT_EQ(read.skin.bmp_height, picture->height());
    ASSERT_EQ(read.skin.hotspots.size(), 3u);
    std::vector<std::string> kinds;
    for (const HotspotEntry& hotspot : read.skin.hotspots) {
        EXPECT_GE(hotspot.hotspot_left, 0);
        EXPECT_GE(hotspot.hotspot_top, 0);
        EXPECT_LE(hotspot.hotspot_left + hotspot.hotspot_width, picture->width());
        EXPECT_LE(hotspot.hotspot_top + hotspot.hotspot_height, picture->height());
        EXPECT_FALSE(hotspot.hotspot_tip.empty());
        kinds.push_back(hotspot.hotspot_type);
    }
    // "fil" is a file hotspot after the three-character cut.
    EXPECT_EQ(kinds, (std::vector<std::string>{"dir", "url", "fil"}));
}

}  // namespace
}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "fake_launcher_view.h"
#include "launcher_constants.h"
#include "launcher_window.h"
#include "profile_store.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {
using testing::FakeLauncherView;
using testing::FakePlatform;
using testing::FakeRegion;
using testing::FakeWindow;
using testing::Launch;

// Builds one hotspot section with CRLF line ends, a fixed width of 20, the xterm path, quit 1 and
// type file. Passing withHeight as false leaves out hotspot_height, which gives a section that is
// missing a value.
std::string HotspotSection(int n, int left, int top, const std::string& tip, bool withHeight = true) {
    return "[Hotspot " + std::to_string(n) + "]\r\nhotspot_left=" + std::to_string(left) +
           "\r\nhotspot_top=" + std::to_string(top) + "\r\nhotspot_width=20\r\n" +
           (withHeight ? "hotspot_height=10\r\n" : "") + "hotspot_path=/usr/bin/xterm\r\nhotspot_tip=" + tip +
           "\r\nhotspot_quit=1\r\nhotspot_type=file\r\n";
}

// A hotspot's type and target, and the kind of launch it makes.
struct TypedLaunch {
    // Written as hotspot_type, so it may be empty, mixed case or longer than three letters.
    const char* type;
    std::string path;
    // The launch kind the window is expected to choose for this type and path.
    Launch::Kind kind;
};

class LauncherLoadTest : public ::testing::Test {
protected:
    // A skin with a hotspot for each case, each released in turn: each launches its own target
    // alone, as its kind.
    void expectLaunches(const std::vector<TypedLaunch>& cases);
    // Writes sample.qs as an [Init Skin] section built from init, followed by the hotspot
    // sections, with CRLF line ends. It also writes face.bmp at 200 x 100 and sample.bmp at 4 x 4.
    // The default init declares 204 x 104 at build 17, which the tests expect to become a 200 x
    // 100 window.
    void writeSkin(const std::string& hotspots, const std::string& init = "launcher_build=17\r\nbmp_path=face.bmp\r\n"
                                                                          "bmp_width=204\r\nbmp_height=104\r\n") {
        platform.writeFile("skins/sample.qs", "[Init Skin]\r\n" + init + hotspots);
        platform.writeBitmap("skins/face.bmp", 200, 100);
        platform.writeBitmap("skins/sample.bmp", 4, 4);
    }
    // Each call loads through the fixture's window, so a second call in the same test reuses the
    // same settings file and view.
    bool load() { return window.load(); }
    // Reads the current-instance key from the options section of the settings file. The failure
    // cases expect it to be "1" once a load has failed.
    std::string counter() {
        return ReadProfileString(SettingsFilePath(platform), kOptionsSection, kKeyCurrentInstance);
    }

    FakePlatform platform;
    FakeLauncherView view;
    LauncherMenu menu;
    // Declared after platform, view and menu because it takes all three in its initializer, and
    // members are built in declaration order.
    LauncherWindow window{platform, view, menu};
};

TEST_F(LauncherLoadTest, FirstStartMakesTheSettingsAndShowsTheSkinWithItsHotspots) {
    writeSkin(HotspotSection(1, 30, 30, "One") + HotspotSection(2, 50, 40, "") + HotspotSection(3, 8, 10, "Three"));
    ASSERT_TRUE(load());
    // No settings file exists before this load, so exactly one message is expected: the one about
    // creating the settings file.
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgCreatingSettings});
    EXPECT_EQ(view.caption, "Quorvanta 2.0 (sample.qs)");
    EXPECT_EQ(menu.mnunotepad, "Edit sample.qs in text editor..");
    EXPECT_EQ(menu.mnuskineditor, "Edit sample.qs in skin editor..");
    EXPECT_EQ(menu.texts.formlip, "6");
    // 204 x 104 in the file is a 200 x 100 window; at (634, 200) pixels.
    EXPECT_EQ(view.rect.left, 634 * 15);
    EXPECT_EQ(view.rect.top, 200 * 15);
    EXPECT_EQ(view.rect.width, 200 * 15);
    EXPECT_EQ(view.rect.height, 100 * 15);
    ASSERT_TRUE(view.picture);
    EXPECT_EQ(view.picture->width(), 200);
    auto region = std::dynamic_pointer_cast<const FakeRegion>(view.region);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->bitmapPath, platform.path("skins/face.bmp").string());
    EXPECT_EQ(region->key.green, 0);
    EXPECT_EQ(region->shown.width, 200);  // the window's part of the picture, after the frame
    EXPECT_EQ(region->shown.height, 100);
    EXPECT_EQ(view.onTop(), true);
    EXPECT_TRUE(view.timerEnabled);

    ASSERT_EQ(view.hotspots.size(), 3u);
    // The view's hotspots are indexed by hotspot number. Hotspot 1 is written at (30, 30) and is
    // expected at (22, 20).
    EXPECT_EQ(view.hotspots[1].left, 22);
    EXPECT_EQ(view.hotspots[1].top, 20);
    EXPECT_EQ(view.hotspots[1].width, 20);
    EXPECT_EQ(view.hotspots[1].tip, "One");
    EXPECT_EQ(view.hotspots[2].tip, "");
    // Hotspot 1 is not in the hand-pointer list; only the later hotspots are.
    EXPECT_EQ(view.handPointers, (std::vector<int>{2, 3}));
    // Only the first three letters of the type are kept, so "file" is stored as "fil".
    EXPECT_EQ(window.launchTable()[1].hotspot_type, "fil");
    EXPECT_EQ(window.launchTable()[1].hotspot_path, "/usr/bin/xterm");
    EXPECT_TRUE(window.launchTable()[3].hotspot_quit);
    EXPECT_FALSE(window.state().dragging);
    EXPECT_FALSE(window.state().slide_in_forced);
    EXPECT_EQ(platform.endCount, 0);
}

// "&" marks a menu entry's key: a skin's name shows as it is.
TEST_F(LauncherLoadTest, TheSkinsNameShowsInTheMenuAsItIs) {
    writeSkin("");
    platform.writeFile("skins/R&D.qs", platform.readFile("skins/sample.qs"));
    // Creates the settings first, so that Skin 1 can be pointed at R&D.qs before the load reads
    // it.
    ASSERT_TRUE(MakeINI(platform));
    WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeySkinPath, "R&D.qs");
    ASSERT_TRUE(load());
    // The menu text doubles each "&", so the skin's name is shown literally instead of marking a
    // key.
    EXPECT_EQ(menu.mnunotepad, "Edit R&&D.qs in text editor..");
    EXPECT_EQ(menu.mnuskineditor, "Edit R&&D.qs in skin editor..");
}

TEST_F(LauncherLoadTest, AHotspotSectionMissingAValueEndsTheListThere) {
    // Section 4 has no hotspot_height. Reading stops there, so section 5 is dropped even though it
    // is complete.
    writeSkin(HotspotSection(1, 30, 30, "a") + HotspotSection(2, 30, 30, "b") + HotspotSection(3, 30, 30, "c") +
              HotspotSection(4, 30, 30, "d", false) + HotspotSection(5, 30, 30, "e"));
    ASSERT_TRUE(load());
    EXPECT_EQ(view.hotspots.size(), 3u);
    EXPECT_EQ(view.handPointers, (std::vector<int>{2, 3}));
}

TEST_F(LauncherLoadTest, AllSixtyFourHotspotsTakeTheHandPointer) {
    std::string sections;
    for (int n = 1; n <= 64; ++n) sections += HotspotSection(n, 30, 30, "tip");
    writeSkin(sections);
    ASSERT_TRUE(load());
    EXPECT_EQ(view.hotspots.size(), 64u);
    // Sixty-four hotspots give 63 hand-pointer entries, running up to hotspot 64.
    EXPECT_EQ(view.handPointers.size(), 63u);
    EXPECT_EQ(view.handPointers.back(), 64);
}

TEST_F(LauncherLoadTest, AWindowThatIsNotAlwaysOnTopLeavesTheTopmostBand) {
    writeSkin("");
    ASSERT_TRUE(MakeINI(platform));
    // Setting the always-visible flag to "0" is expected to keep the window out of the topmost
    // band.
    WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeyAlwaysVisible, "0");
    ASSERT_TRUE(load());
    EXPECT_EQ(view.onTop(), false);
    EXPECT_TRUE(view.hotspots.empty());
}

TEST_F(LauncherLoadTest, ASkinThatCannotBeShownIsNamedAndEndsTheProgram) {
    // Each message starts with this prefix naming the skin file, followed by the reason for that
    // case.
    const std::string skin = "Quorvanta can't show the skin " + platform.path("skins/sample.qs").string() + ": ";
    const std::string bitmap = platform.path("skins/face.bmp").string();
    struct Case {
        const char* what;
        std::function<void(FakePlatform&)> breakSkin;
        std::string message;
    };
    const Case cases[] = {
        {"no description", [](FakePlatform& p) { std::filesystem::remove(p.path("skins/sample.qs")); },
         skin + "the file does not exist."},
        {"no build", [](FakePlatform& p) { p.writeFile("skins/sample.qs", "[Init Skin]\nbmp_width=4\nbmp_height=4\n"); },
         skin + "its launcher_build is missing or is not a number."},
        {"width not a number",
         [](FakePlatform& p) { p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=17\nbmp_width=wide\n"); },
         skin + "its bmp_width is missing or is not a whole number from -32768 to 32767."},
        {"height out of range",
         [](FakePlatform& p) {
             // 70000 lies outside -32768..32767, so it is rejected like a value that is not a
             // number.
             p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=17\nbmp_width=8\nbmp_height=70000\n");
         },
         skin + "its bmp_height is missing or is not a whole number from -32768 to 32767."},
        {"no width left after the frame",
         [](FakePlatform& p) {
             // At build 17, 4 pixels are taken off each side length: 4 x 104 becomes 0 x 100, and
             // a zero width cannot be shown.
             p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=17\nbmp_path=face.bmp\nbmp_width=4\n"
                                            "bmp_height=104\n");
         },
         skin + "its bmp_width and bmp_height give a window of 0 x 100 pixels, which cannot be shown."},
        {"a negative height",
         [](FakePlatform& p) {
             // At build 18 the sizes are used as written, so a height of -20 reaches the
             // window-size check unchanged.
             p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=face.bmp\nbmp_width=200\n"
                                            "bmp_height=-20\n");
         },
         skin + "its bmp_width and bmp_height give a window of 200 x -20 pixels, which cannot be shown."},
        {"wider than four screens",
         [](FakePlatform& p) {
             // With the fake screen 1024 pixels wide, four screens come to 4096, so a width of
             // 4097 is one pixel too many.
             p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=face.bmp\nbmp_width=4097\n"
                                            "bmp_height=100\n");
         },
         skin + "its bmp_width and bmp_height give a window of 4097 x 100 pixels, which cannot be shown."},
        {"higher than four screens",
         [](FakePlatform& p) {
             // 3073 is one pixel more than the 3072 that the height test at build 18 shows is
             // still accepted.
             p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=face.bmp\nbmp_width=200\n"
                                            "bmp_height=3073\n");
         },
         skin + "its bmp_width and bmp_height give a window of 200 x 3073 pixels, which cannot be shown."},
        {"bitmap missing", [](FakePlatform& p) { std::filesystem::remove(p.path("skins/face.bmp")); },
         skin + "its picture " + bitmap + " does not exist."},
        {"bitmap unreadable", [](FakePlatform& p) { p.writeFile("skins/face.bmp", "not a picture"); },
         skin + "its picture " + bitmap + " is not a picture Quorvanta can read."},
        {"a shape the window system cannot take", [](FakePlatform& p) { p.shapeRefused = true; },
         skin + "its picture " + bitmap + " has a shape too complex for the window system to cut out."},
        {"far larger than a skin description",
         [](FakePlatform& p) {
             // Padding the description with kSkinDescriptionLimit semicolons pushes the file past
             // the size limit.
             p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=face.bmp\nbmp_width=8\n"
                                            "bmp_height=8\n" + std::string(kSkinDescriptionLimit, ';'));
         },
         skin + "the file is far larger than any skin description (1 MB at most)."},
    };
    // Every case gets a fresh view and window but shares the platform. The skin, settings, shape
    // flag, messages and end count are reset before each case breaks its skin.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLauncherView caseView;
        LauncherWindow caseWindow(platform, caseView, menu);
        writeSkin(HotspotSection(1, 30, 30, "a"));
        ASSERT_TRUE(MakeINI(platform));
        WriteProfileString(SettingsFilePath(platform), kOptionsSection, kKeyTotalSkins, "2");
        platform.shapeRefused = false;
        c.breakSkin(platform);
        platform.messages.clear();
        platform.endCount = 0;

        // Each broken skin is expected to give exactly one message, reset the counter to "1",
        // close the view and end the program once.
        EXPECT_FALSE(caseWindow.load());
        EXPECT_EQ(platform.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(counter(), "1");
        EXPECT_TRUE(caseView.closed);
        EXPECT_EQ(platform.endCount, 1);
    }
}

TEST_F(LauncherLoadTest, AWindowUpToFourScreensLargeIsShown) {
    // Build 18 keeps 4096 x 3072 as it is, the largest size accepted on the default screen.
    writeSkin("", "launcher_build=18\r\nbmp_path=face.bmp\r\nbmp_width=4096\r\nbmp_height=3072\r\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(view.rect.width, 4096 * 15);
    EXPECT_EQ(view.rect.height, 3072 * 15);
    // Four screens of 1023 pixels come to 4092, so the same 4096-pixel width is now refused.
    platform.screenWidthPixels = 1023;  // now one pixel too wide
    FakeLauncherView narrower;
    LauncherWindow again(platform, narrower, menu);
    EXPECT_FALSE(again.load());
    EXPECT_EQ(platform.endCount, 1);
}

TEST_F(LauncherLoadTest, WithoutTheSampleSkinNothingIsWrittenAndTheProgramEnds) {
    // Neither sample file exists here, so the load fails before anything is written.
    EXPECT_FALSE(load());
    ASSERT_EQ(platform.messages.size(), 1u);
    // The one message is expected to name both sample files.
    EXPECT_NE(platform.messages[0].find("sample.qs and sample.bmp"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(SettingsFilePath(platform)));
    EXPECT_EQ(platform.endCount, 1);
}

// Builds a hotspot section with LF line ends, an empty tip and a quit flag of "0" unless one is
// given.
std::string TypedHotspot(int n, const std::string& type, const std::string& path, const std::string& quit = "0") {
    return "[Hotspot " + std::to_string(n) + "]\nhotspot_left=30\nhotspot_top=30\nhotspot_width=20\n"
           "hotspot_height=10\nhotspot_path=" + path + "\nhotspot_tip=\nhotspot_quit=" + quit +
           "\nhotspot_type=" + type + "\n";
}

// Writes one hotspot per case, numbered from 1, loads the skin and forgets any launches recorded
// so far. Each hotspot is then released with the left button, and exactly one launch of its own
// target is expected.
void LauncherLoadTest::expectLaunches(const std::vector<TypedLaunch>& cases) {
    std::string sections;
    int n = 1;
    for (const TypedLaunch& c : cases) sections += TypedHotspot(n++, c.type, c.path);
    writeSkin(sections);
    ASSERT_TRUE(load());
    platform.launches.clear();
    n = 1;
    for (const TypedLaunch& c : cases) {
        SCOPED_TRACE("\"" + std::string(c.type) + "\" " + c.path);
        window.HotspotMouseUp(n++, kLeftButton);
        ASSERT_EQ(platform.launches.size(), 1u);
        EXPECT_EQ(platform.launches[0], (Launch{c.kind, c.path}));
        platform.launches.clear();
    }
}

TEST_F(LauncherLoadTest, AReleasedHotspotLaunchesByItsKindExactlyAsWritten) {
    using K = Launch::Kind;
    // The path holds shell syntax and must reach the launch unchanged as a single target.
    const std::string path = "x; rm -rf ~ $(touch y) `z`";
    // Only the exact lowercase first three letters "fil", "dun", "url" and "dir" pick a kind, so
    // "dirt" counts as dir. "URL", "Fil", an empty type and " ur" all fall back to file.
    expectLaunches({{"file", path, K::file}, {"dun", path, K::network}, {"url", path, K::url},
                    {"dir", path, K::folder}, {"URL", path, K::file}, {"Fil", path, K::file},
                    {"", path, K::file}, {" ur", path, K::file}, {"dirt", path, K::folder}});
    EXPECT_EQ(platform.endCount, 0);
}

TEST_F(LauncherLoadTest, ATargetWithAnAddressSchemeOpensAsThatAddress) {
    using K = Launch::Kind;
    // A file named notes:2024.txt exists, so that target opens as a file, while notes:2025.txt,
    // which does not exist, opens as an address.
    platform.writeFile("notes:2024.txt", "a file whose name looks like an address");
    expectLaunches({
        {"file", "https://example.org/a b?c=1", K::url},
        {"URL", "mailto:someone@example.org", K::url},
        {"", "ftp://example.org/", K::url},
        {"Fil", "svn+ssh://host/x", K::url},
        {"file", "notes:2025.txt", K::url},
        {"file", "notes:2024.txt", K::file},
        {"file", "c:\\autoexec.bat", K::file},
        {"file", "/usr/share/x:y", K::file},
        {"file", "1http://x", K::file},
        {"file", "my notes:x", K::file},
        {"file", ":x", K::file},
        {"dir", "https://example.org", K::folder},
        {"url", "www.example.org", K::url},
    });
}

TEST_F(LauncherLoadTest, ADockedWindowHidesBeforeItLaunchesAndAQuitHotspotEndsTheProgram) {
    writeSkin(TypedHotspot(1, "url", "https://example.org") + TypedHotspot(2, "file", "/bin/true", "1"));
    ASSERT_TRUE(load());
    // The cursor rests on the window, so the window hides only because the launch forces a slide.
    platform.cursor = {640, 210};  // on the window: only a forced slide hides it
    platform.launches.clear();
    const std::size_t movesBefore = view.moves.size();

    // The middle and right buttons neither launch nor move the window.
    window.HotspotMouseUp(1, kMiddleButton);
    window.HotspotMouseUp(1, kRightButton);
    EXPECT_TRUE(platform.launches.empty());
    EXPECT_EQ(view.moves.size(), movesBefore);

    int leftAtLaunch = 0;
    platform.onLaunch = [&](const Launch&) { leftAtLaunch = view.leftPixels(); };
    window.HotspotMouseUp(1, kLeftButton);
    // At launch time the window has already slid into the right edge, with 6 of its pixels left on
    // the 1024-pixel screen.
    EXPECT_EQ(leftAtLaunch, 1024 - 6);  // already hidden into the right edge
    EXPECT_EQ(platform.launches, (std::vector<Launch>{{Launch::Kind::url, "https://example.org"}}));
    EXPECT_FALSE(window.state().slide_in_forced);
    EXPECT_EQ(platform.endCount, 0);

    // A hotspot with a quit flag launches first, then closes the view and ends the program once.
    window.HotspotMouseUp(2, kLeftButton);
    EXPECT_EQ(platform.launches.back(), (Launch{Launch::Kind::file, "/bin/true"}));
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(platform.endCount, 1);
}

TEST_F(LauncherLoadTest, AFailedLaunchIsNotedAndTheWindowStaysWhateverItsQuitFlag) {
    const struct {
        const char* type;
        const char* quit;
        LaunchResult result;
        // Null means no notice is expected.
        const char* notice;  // nullptr: none
        bool ends;
    } cases[] = {
        {"file", "1", {false, "it does not exist."}, "Quorvanta can't open T: it does not exist.", false},
        {"file", "1", {true, ""}, nullptr, true},
        {"file", "0", {true, ""}, nullptr, false},
        {"url", "0", {false, "no program is set to open it."}, "Quorvanta can't open T: no program is set to open it.",
         false},
        {"dir", "1", {false, "it is not a folder."}, "Quorvanta can't open T: it is not a folder.", false},
        {"dun", "1", {false, "nmcli: Error."}, "Quorvanta can't connect to T: nmcli: Error.", false},
        {"dun", "1", {true, ""}, nullptr, true},
    };
    // Each case loads a fresh window on the shared platform, then queues one launch result and
    // resets the end count so that only the release is measured.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " quit " + c.quit + " started " + std::to_string(c.result.started));
        writeSkin(TypedHotspot(1, c.type, "T", c.quit));
        FakeLauncherView caseView;
        LauncherWindow caseWindow(platform, caseView, menu);
        ASSERT_TRUE(caseWindow.load());
        platform.endCount = 0;
        platform.launchResults = {c.result};
        caseWindow.HotspotMouseUp(1, kLeftButton);
        EXPECT_EQ(caseView.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        if (c.notice) {
            EXPECT_EQ(caseView.noticeMilliseconds, kNoticeMilliseconds);
        }
        EXPECT_EQ(platform.endCount, c.ends ? 1 : 0);
        EXPECT_EQ(caseView.closed, c.ends);
    }
}

TEST_F(LauncherLoadTest, AConnectionsQuitFlagWaitsForItsResult) {
    writeSkin(TypedHotspot(1, "dun", "Home", "1") + TypedHotspot(2, "dun", "Away", "1"));
    ASSERT_TRUE(load());
    // Held launches wait until the test calls their stored callbacks with a result.
    platform.holdLaunches = true;
    window.HotspotMouseUp(1, kLeftButton);
    window.HotspotMouseUp(2, kLeftButton);
    ASSERT_EQ(platform.heldLaunches.size(), 2u);
    EXPECT_EQ(platform.endCount, 0);  // still connecting: the launcher goes on meanwhile

    // The second connection fails first: its notice appears and the launcher keeps running despite
    // its quit flag.
    platform.heldLaunches[1]({false, "nmcli: Error: unknown connection 'Away'."});
    EXPECT_EQ(view.notices,
              std::vector<std::string>{"Quorvanta can't connect to Away: nmcli: Error: unknown connection 'Away'."});
    EXPECT_EQ(platform.endCount, 0);
    // The first connection then succeeds, and its quit flag closes the view and ends the program.
    platform.heldLaunches[0]({true, ""});
    EXPECT_EQ(platform.endCount, 1);
    EXPECT_TRUE(view.closed);
}

TEST_F(LauncherLoadTest, AFloatingWindowLaunchesWhereItStands) {
    writeSkin(TypedHotspot(1, "dir", "~"));
    ASSERT_TRUE(MakeINI(platform));
    // Setting dock to "0" makes the window float, so a launch must not move it.
    WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeySkinDock, "0");
    ASSERT_TRUE(load());
    view.moves.clear();
    window.HotspotMouseUp(1, kLeftButton);
    EXPECT_TRUE(view.moves.empty());
    EXPECT_EQ(platform.launches.back(), (Launch{Launch::Kind::folder, "~"}));
}

TEST_F(LauncherLoadTest, AClickWithoutADragKeepsTheStoredPosition) {
    writeSkin("");
    ASSERT_TRUE(load());
    // Pressing the left button at (5, 5) starts a drag that has no movement.
    window.MouseDown(kLeftButton, 5, 5);
    window.MouseUp(kRightButton);  // the menu's button leaves the drag under way
    EXPECT_TRUE(window.state().dragging);
    // Releasing without having moved leaves the stored X, Y and edge at the values written when
    // the settings were first made.
    window.MouseUp(kLeftButton);
    EXPECT_FALSE(window.state().dragging);
    const std::string path = SettingsFilePath(platform);
    EXPECT_EQ(ReadProfileString(path, "Skin 1", kKeySkinX), "634");
    EXPECT_EQ(ReadProfileString(path, "Skin 1", kKeySkinY), "200");
    EXPECT_EQ(ReadProfileString(path, "Skin 1", kKeyEdge), "3");
    EXPECT_TRUE(view.timerEnabled);
}

TEST_F(LauncherLoadTest, WhereTheDisplayPlacesWindowsItselfADockedWindowSaysOnceThatItFloats) {
    struct Row {
        const char* what;
        bool placed;
        const char* dock;  // as stored before the start
        std::vector<std::string> atStart, afterDockingSwitched;
    };
    // Where the display places windows itself, docking is unavailable. The notice about this is
    // expected at most once per window.
    const std::vector<std::string> none, once{kNoticeDockingUnavailable};
    const Row rows[] = {
        {"placed, docked", true, "1", none, none},
        {"placed itself, docked", false, "1", once, once},
        {"placed itself, floating, docked later", false, "0", none, once},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FakePlatform rowPlatform;
        FakeLauncherView rowView;
        LauncherMenu rowMenu;
        LauncherWindow rowWindow{rowPlatform, rowView, rowMenu};
        rowPlatform.writeFile("skins/sample.qs", "[Init Skin]\r\nlauncher_build=17\r\nbmp_path=face.bmp\r\n"
                                                 "bmp_width=204\r\nbmp_height=104\r\n");
        rowPlatform.writeBitmap("skins/face.bmp", 200, 100);
        rowPlatform.writeBitmap("skins/sample.bmp", 4, 4);
        ASSERT_TRUE(MakeINI(rowPlatform));
        WriteProfileString(SettingsFilePath(rowPlatform), "Skin 1", kKeySkinDock, row.dock);
        // When placed is false, the view does not take the window's position.
        rowView.placed = row.placed;
        ASSERT_TRUE(rowWindow.load());
        EXPECT_EQ(rowView.notices, row.atStart);
        // Switching docking off and then on twice gives no extra notice after the first one.
        rowWindow.setDocking(false);
        rowWindow.setDocking(true);
        rowWindow.setDocking(true);
        EXPECT_EQ(rowView.notices, row.afterDockingSwitched);
    }
}

TEST_F(LauncherLoadTest, DockingTheMonitorsAndARebuildStartARestingWatchThatLooksAfresh) {
    writeSkin("");
    ASSERT_TRUE(load());
    view.reportsMotion = true;
    // The cursor is set far from the window at (10, 10).
    platform.cursor = {10, 10};
    const std::pair<const char*, std::function<void()>> events[] = {
        {"docking switched on", [&] { window.setDocking(true); }},
        {"the monitors changed", [&] { window.ScreensChanged(); }},
        {"the window rebuilt", [&] { EXPECT_FALSE(window.reload()); }},
    };
    for (const auto& [what, happen] : events) {
        SCOPED_TRACE(what);
        // Three timer ticks are enough to switch the timer off.
        for (int tick = 0; tick < 3; ++tick) window.TimerTick();
        ASSERT_FALSE(view.timerEnabled);
        // Each of these events must switch the timer back on.
        happen();
        EXPECT_TRUE(view.timerEnabled);
        // After the event, one tick is not enough to stop the timer again; the count starts over.
        window.TimerTick();
        EXPECT_TRUE(view.timerEnabled);
    }
}

}  // namespace
}  // namespace quorvanta

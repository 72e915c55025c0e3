#include <gtest/gtest.h>

#include <map>

#include "fake_platform.h"
#include "launcher_constants.h"
#include "launcher_window.h"
#include "profile_store.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {
using testing::FakePlatform;
using testing::FakeRegion;
using testing::FakeWindow;
using testing::Launch;

class FakeLauncherView : public FakeWindow, public LauncherView {
public:
    TwipRect windowGeometry() const override { return FakeWindow::windowGeometry(); }
    void setWindowGeometry(const TwipRect& r) override { FakeWindow::setWindowGeometry(r); }
    void setCaption(const std::string& text) override { FakeWindow::setCaption(text); }
    void SetOnTop() override { FakeWindow::SetOnTop(); }
    void SetNotOnTop() override { FakeWindow::SetNotOnTop(); }
    void setTimerEnabled(bool enabled) override { FakeWindow::setTimerEnabled(enabled); }
    void setPicture(std::shared_ptr<const Picture> p) override { FakeWindow::setPicture(std::move(p)); }
    void SetWindowRgn(std::shared_ptr<const Region> r) override { FakeWindow::SetWindowRgn(std::move(r)); }
    void showWindow() override { FakeWindow::showWindow(); }
    void hideWindow() override { FakeWindow::hideWindow(); }
    void closeWindow() override { FakeWindow::closeWindow(); }
    void showHotspot(int index, const HotspotArea& area) override { hotspots[index] = area; }
    void takeHotspotPointer(int index) override { handPointers.push_back(index); }

    std::map<int, HotspotArea> hotspots;
    std::vector<int> handPointers;
};

std::string HotspotSection(int n, int left, int top, const std::string& tip, bool withHeight = true) {
    return "[Hotspot " + std::to_string(n) + "]\r\nhotspot_left=" + std::to_string(left) +
           "\r\nhotspot_top=" + std::to_string(top) + "\r\nhotspot_width=20\r\n" +
           (withHeight ? "hotspot_height=10\r\n" : "") + "hotspot_path=/usr/bin/xterm\r\nhotspot_tip=" + tip +
           "\r\nhotspot_quit=1\r\nhotspot_type=file\r\n";
}

class LauncherLoadTest : public ::testing::Test {
protected:
    void writeSkin(const std::string& hotspots, const std::string& init = "launcher_build=17\r\nbmp_path=face.bmp\r\n"
                                                                          "bmp_width=204\r\nbmp_height=104\r\n") {
        platform.writeFile("skins/sample.qs", "[Init Skin]\r\n" + init + hotspots);
        platform.writeBitmap("skins/face.bmp", 200, 100);
        platform.writeBitmap("skins/sample.bmp", 4, 4);
    }
    bool load() { return window.load(); }
    std::string counter() {
        return ReadProfileString(SettingsFilePath(platform), kOptionsSection, kKeyCurrentInstance);
    }

    FakePlatform platform;
    FakeLauncherView view;
    LauncherMenu menu;
    LauncherWindow window{platform, view, menu};
};

TEST_F(LauncherLoadTest, FirstStartMakesTheSettingsAndShowsTheSkinWithItsHotspots) {
    writeSkin(HotspotSection(1, 30, 30, "One") + HotspotSection(2, 50, 40, "") + HotspotSection(3, 8, 10, "Three"));
    ASSERT_TRUE(load());
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgCreatingSettings});
    EXPECT_EQ(view.caption, "Quorvanta 2.0 (sample.qs)");
    EXPECT_EQ(menu.mnunotepad, "Edit sample.qs in Notepad..");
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
    EXPECT_EQ(view.onTop(), true);
    EXPECT_TRUE(view.timerEnabled);

    ASSERT_EQ(view.hotspots.size(), 3u);
    EXPECT_EQ(view.hotspots[1].left, 22);
    EXPECT_EQ(view.hotspots[1].top, 20);
    EXPECT_EQ(view.hotspots[1].width, 20);
    EXPECT_EQ(view.hotspots[1].tip, "One");
    EXPECT_EQ(view.hotspots[2].tip, "");
    EXPECT_EQ(view.handPointers, (std::vector<int>{2, 3}));
    EXPECT_EQ(window.launchTable()[1].hotspot_type, "fil");
    EXPECT_EQ(window.launchTable()[1].hotspot_path, "/usr/bin/xterm");
    EXPECT_TRUE(window.launchTable()[3].hotspot_quit);
    EXPECT_FALSE(window.state().dragging);
    EXPECT_FALSE(window.state().slide_in_forced);
    EXPECT_EQ(platform.endCount, 0);
}

TEST_F(LauncherLoadTest, AHotspotSectionMissingAValueEndsTheListThere) {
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
    EXPECT_EQ(view.handPointers.size(), 63u);
    EXPECT_EQ(view.handPointers.back(), 64);
}

TEST_F(LauncherLoadTest, AWindowThatIsNotAlwaysOnTopLeavesTheTopmostBand) {
    writeSkin("");
    ASSERT_TRUE(MakeINI(platform));
    WriteProfileString(SettingsFilePath(platform), "Skin 1", kKeyAlwaysVisible, "0");
    ASSERT_TRUE(load());
    EXPECT_EQ(view.onTop(), false);
    EXPECT_TRUE(view.hotspots.empty());
}

TEST_F(LauncherLoadTest, ASkinThatCannotBeShownIsNamedAndEndsTheProgram) {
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
             p.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=17\nbmp_width=8\nbmp_height=70000\n");
         },
         skin + "its bmp_height is missing or is not a whole number from -32768 to 32767."},
        {"bitmap missing", [](FakePlatform& p) { std::filesystem::remove(p.path("skins/face.bmp")); },
         skin + "its picture " + bitmap + " does not exist."},
        {"bitmap unreadable", [](FakePlatform& p) { p.writeFile("skins/face.bmp", "not a picture"); },
         skin + "its picture " + bitmap + " is not a picture Quorvanta can read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLauncherView caseView;
        LauncherWindow caseWindow(platform, caseView, menu);
        writeSkin(HotspotSection(1, 30, 30, "a"));
        ASSERT_TRUE(MakeINI(platform));
        WriteProfileString(SettingsFilePath(platform), kOptionsSection, kKeyTotalSkins, "2");
        c.breakSkin(platform);
        platform.messages.clear();
        platform.endCount = 0;

        EXPECT_FALSE(caseWindow.load());
        EXPECT_EQ(platform.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(counter(), "1");
        EXPECT_TRUE(caseView.closed);
        EXPECT_EQ(platform.endCount, 1);
    }
}

TEST_F(LauncherLoadTest, WithoutTheSampleSkinNothingIsWrittenAndTheProgramEnds) {
    EXPECT_FALSE(load());
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgNoSampleSkin});
    EXPECT_FALSE(std::filesystem::exists(SettingsFilePath(platform)));
    EXPECT_EQ(platform.endCount, 1);
}

}  // namespace
}  // namespace quorvanta

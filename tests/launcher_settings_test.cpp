// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "fake_platform.h"
#include "launcher_settings.h"
#include "profile_store.h"
#include "storage_constants.h"
#include "test_files.h"

namespace quorvanta {
namespace {
using testing::FakePlatform;
using testing::FakeWindow;
using testing::Launch;

// Each test gets its own FakePlatform, so files written in one test are not seen by another.
class SettingsTest : public ::testing::Test {
protected:
    void writeSampleSkin() {
        // The two files MakeINI needs in the skins folder: a short description and an 8 by 8
        // bitmap.
        platform.writeFile("skins/sample.qs", "[Init Skin]\r\nlauncher_build=17\r\n");
        platform.writeBitmap("skins/sample.bmp", 8, 8);
    }
    // A settings file as a first start makes it, with some keys of instance 1 changed.
    void writeSettings(std::initializer_list<std::pair<const char*, const char*>> changes = {}) {
        writeSampleSkin();
        // MakeINI posts a message about creating the settings; it is cleared so each test sees
        // only what the load says.
        ASSERT_TRUE(MakeINI(platform));
        platform.messages.clear();
        // The changes overwrite the defaults MakeINI has just written into instance 1's section.
        for (auto [key, value] : changes) set("Skin 1", key, value);
    }
    void set(const std::string& section, const char* key, const char* value) {
        WriteProfileString(SettingsFilePath(platform), section, key, value);
    }
    std::string stored(const std::string& section, const char* key) {
        return ReadProfileString(SettingsFilePath(platform), section, key);
    }
    // Each case of a table starts with no settings file and nothing recorded.
    void startAfresh() {
        // Only the settings file goes; the sample skin stays, and writeSettings writes it again
        // anyway.
        std::filesystem::remove(SettingsFilePath(platform));
        platform.messages.clear();
        platform.launches.clear();
        platform.endCount = 0;
        // The outputs are reset so that no value left by the previous case can satisfy a check.
        window = FakeWindow();
        settings = LauncherSettings();
        texts = PreferenceTexts();
    }
    bool load() { return LoadINI(platform, window, settings, texts); }

    FakePlatform platform;
    FakeWindow window;
    LauncherSettings settings;
    PreferenceTexts texts;
};

TEST_F(SettingsTest, MakeINIWithoutEitherSampleFileSaysSoAndWritesNothing) {
    // Each sample file is removed in turn; the other must be present, so each pass tests one
    // missing file alone.
    for (const char* missing : {"skins/sample.qs", "skins/sample.bmp"}) {
        SCOPED_TRACE(missing);
        // Puts back the file the previous pass removed before this pass removes the other one.
        writeSampleSkin();
        std::filesystem::remove(platform.path(missing));
        platform.messages.clear();
        platform.endCount = 0;
        EXPECT_FALSE(MakeINI(platform));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find("missing from " + platform.path("skins").string()), std::string::npos);
        EXPECT_EQ(platform.endCount, 1);
        EXPECT_EQ(platform.endStatus, 1);
        EXPECT_FALSE(std::filesystem::exists(SettingsFilePath(platform)));
    }
}

TEST_F(SettingsTest, MakeINIWritesTheDefaultsInOrderAndIgnoresTheCaseOfTheSampleNames) {
    // Upper-case names still count as the samples, and an empty description is enough for MakeINI.
    platform.writeFile("skins/SAMPLE.QS", "");
    platform.writeBitmap("skins/SAMPLE.BMP", 8, 8);
    EXPECT_TRUE(MakeINI(platform));
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgCreatingSettings});
    EXPECT_EQ(platform.endCount, 0);
    // Lines end in CRLF, the options section comes first, then instance 1's keys in a fixed order.
    EXPECT_EQ(platform.readFile("quorvanta.ini"),
              "[Quorvanta Options]\r\nlauncher_total_skins=1\r\nlauncher_current_instance=1\r\n"
              "[Skin 1]\r\nskin_path=sample.qs\r\nskin_dock=1\r\nskin_x=634\r\nskin_y=200\r\nskin_lip=6\r\n"
              "skin_tolerence_in=0\r\nskin_tolerence_out=20\r\nskin_anim_in=1\r\nskin_anim_out=0\r\n"
              "skin_anim_speed=35\r\nskin_anim_direction=1\r\nskin_delay=0.5\r\nskin_edge=3\r\n"
              "skin_always_visible=1\r\n");
}

TEST_F(SettingsTest, LoadINIReadsTheDefaultsAndPlacesTheWindow) {
    writeSettings();
    // A window 3000 by 1500; the load moves it but keeps its size.
    window.rect = {0, 0, 3000, 1500};
    ASSERT_TRUE(load());
    EXPECT_EQ(settings.SkinDock, "Skin 1");
    EXPECT_EQ(settings.lblCurrentInstance, 1);
    EXPECT_EQ(settings.launcher_total_skins, 1);
    EXPECT_EQ(settings.skin_path, "sample.qs");
    EXPECT_TRUE(settings.skin_dock);
    EXPECT_TRUE(window.timerEnabled);
    EXPECT_EQ(settings.skin_x, 634);
    EXPECT_EQ(settings.skin_y, 200);
    EXPECT_EQ(settings.skin_lip, 6);
    EXPECT_EQ(settings.skin_anim_in, 1);
    EXPECT_EQ(settings.skin_anim_out, 0);
    EXPECT_EQ(settings.skin_anim_speed, 35);
    // skin_delay is a whole number, so a half rounds to the even neighbour: "0.5" gives 0, while
    // "1.5" gives 2 in a later case.
    EXPECT_EQ(settings.skin_delay, 0);  // "0.5" rounds to even
    EXPECT_EQ(settings.skin_tolerence_in, 0);
    EXPECT_EQ(settings.skin_tolerence_out, 300);  // 20 pixels at 15 twips per pixel
    EXPECT_EQ(settings.skin_anim_direction, SlideAxis::X);
    EXPECT_EQ(settings.skin_edge, DockEdge::right);
    EXPECT_TRUE(settings.skin_always_visible);
    EXPECT_EQ(window.onTop(), true);
    // 634 pixels at 15 twips per pixel gives a left edge of 9510.
    EXPECT_EQ(window.rect.left, 634 * 15);
    EXPECT_EQ(window.rect.top, 200 * 15);
    EXPECT_EQ(window.rect.width, 3000);  // placing does not size
    EXPECT_EQ(texts.skinpath, "sample.qs");
    EXPECT_EQ(texts.formlip, "6");
    EXPECT_EQ(texts.formdelay, "0.5");
    EXPECT_EQ(texts.formtolerenceout, "20");
    EXPECT_EQ(texts.formanimdirection, "H");
    EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "1");
    EXPECT_TRUE(platform.launches.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsTest, ValuesThatChangeNothingOrRoundAreNotFailures) {
    struct Case {
        const char* key;
        const char* value;
        std::function<void(const LauncherSettings&, const FakeWindow&, const PreferenceTexts&)> check;
    };
    // One key changed per case; each must load without a message, even where the value is odd,
    // such as "x" for skin_dock, which keeps docking on.
    const Case cases[] = {
        {kKeySkinDock, "10", [](auto& s, auto& w, auto&) { EXPECT_TRUE(s.skin_dock); EXPECT_TRUE(w.timerEnabled); }},
        {kKeySkinDock, "0", [](auto& s, auto& w, auto&) { EXPECT_FALSE(s.skin_dock); EXPECT_FALSE(w.timerEnabled); }},
        {kKeySkinDock, "", [](auto& s, auto& w, auto&) { EXPECT_TRUE(s.skin_dock); EXPECT_TRUE(w.timerEnabled); }},
        {kKeySkinDock, "x", [](auto& s, auto&, auto&) { EXPECT_TRUE(s.skin_dock); }},
        {kKeyDelay, "1.5", [](auto& s, auto&, auto& t) { EXPECT_EQ(s.skin_delay, 2); EXPECT_EQ(t.formdelay, "1.5"); }},
        {kKeyEdge, "9", [](auto& s, auto&, auto&) { EXPECT_EQ(s.skin_edge, DockEdge::none); }},
        {kKeyEdge, "8", [](auto& s, auto&, auto&) { EXPECT_EQ(s.skin_edge, DockEdge::top_left); }},
        {kKeyAnimDirection, "3",
         [](auto& s, auto&, auto& t) { EXPECT_EQ(s.skin_anim_direction, SlideAxis::none); EXPECT_EQ(t.formanimdirection, ""); }},
        {kKeyAnimDirection, "2",
         [](auto& s, auto&, auto& t) { EXPECT_EQ(s.skin_anim_direction, SlideAxis::Y); EXPECT_EQ(t.formanimdirection, "V"); }},
        {kKeyAlwaysVisible, "0", [](auto& s, auto& w, auto&) { EXPECT_FALSE(s.skin_always_visible); EXPECT_EQ(w.onTop(), false); }},
        {kKeyAlwaysVisible, "2", [](auto& s, auto& w, auto&) { EXPECT_TRUE(s.skin_always_visible); EXPECT_EQ(w.onTop(), std::nullopt); }},
        {kKeySkinX, "-40", [](auto& s, auto& w, auto&) { EXPECT_EQ(s.skin_x, -40); EXPECT_EQ(w.rect.left, -600); }},
        {kKeyToleranceIn, "2.5", [](auto& s, auto&, auto& t) { EXPECT_EQ(s.skin_tolerence_in, 38); EXPECT_EQ(t.formtolerencein, "2.5"); }},
        {kKeySkinPath, "", [](auto& s, auto&, auto&) { EXPECT_EQ(s.skin_path, ""); }},
    };
    // Tolerance in "2.5" gives 38: 2.5 times 15 is 37.5, which rounds to even. skin_always_visible
    // "2" counts as visible yet leaves the window's on-top state unset.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        startAfresh();
        // startAfresh deleted the settings file, so writeSettings makes a new one from the
        // defaults before the change.
        writeSettings({{c.key, c.value}});
        ASSERT_TRUE(load());
        EXPECT_TRUE(platform.messages.empty());
        c.check(settings, window, texts);
    }
}

TEST_F(SettingsTest, AValueThatIsNoNumberIsNamedAndItsDefaultStandsInWhileTheFileKeepsIt) {
    // Values that are no number, empty, written with an exponent, or out of range, such as "40000"
    // for skin_x, each bring one message.
    const std::pair<const char*, const char*> cases[] = {
        {kKeySkinX, "abc"},          {kKeySkinX, "40000"},    {kKeySkinY, ""},           {kKeySkinLip, "six"},
        {kKeyAnimSpeed, "1e2"},      {kKeyDelay, ""},         {kKeyToleranceOut, "x"},   {kKeyToleranceIn, "3000"},
        {kKeyAnimDirection, ""},     {kKeyEdge, "right"},     {kKeyAlwaysVisible, ""},   {kKeyAnimIn, "99999"},
    };
    for (auto [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        startAfresh();
        // A second instance is set up below so the load goes on to launch it, which shows a bad
        // value does not stop the chain.
        writeSettings({{key, value}});
        set(kOptionsSection, kKeyTotalSkins, "2");
        set("Skin 2", kKeySkinPath, kSampleSkin);
        ASSERT_TRUE(load());
        ASSERT_EQ(platform.messages.size(), 1u);
        // The message names the file, the section, the key, the value and what stands in for it.
        std::string byDefault;
        // The default is found in the same table MakeINI writes from, to build the "uses ...
        // instead" text.
        for (const DefaultSetting& setting : kDefaultInstanceSettings) {
            if (std::string_view(setting.key) == key) byDefault = setting.value;
        }
        for (const std::string& named : {SettingsFilePath(platform), std::string("[Skin 1]"), std::string(key),
                                         "\"" + std::string(value) + "\"", "uses " + byDefault + " instead"}) {
            EXPECT_NE(platform.messages[0].find(named), std::string::npos) << named << " in " << platform.messages[0];
        }
        EXPECT_EQ(stored("Skin 1", key), value);  // until the preferences are saved
        EXPECT_EQ(platform.endCount, 0);
        EXPECT_FALSE(window.closed);
        EXPECT_EQ(platform.launches.size(), 1u);  // the chain goes on to the next launcher
    }
    // The default is what the launcher uses, and what the preferences show.
    startAfresh();
    // Three bad values in one file bring a single message, and each falls back to its own default.
    writeSettings({{kKeySkinLip, "ten"}, {kKeySkinX, "left"}, {kKeyToleranceOut, "far"}});
    ASSERT_TRUE(load());
    ASSERT_EQ(platform.messages.size(), 1u);  // one message for all of them
    EXPECT_EQ(settings.skin_lip, 6);
    EXPECT_EQ(texts.formlip, "6");
    // skin_x fell back to 634, so the window is placed as with the defaults.
    EXPECT_EQ(window.rect.left, 634 * 15);
    EXPECT_EQ(settings.skin_tolerence_out, 20 * 15);
    EXPECT_EQ(texts.formtolerenceout, "20");
}

// With a total of 3, a counter of 4 names a section the file lacks; the counter goes back to 1,
// nothing is launched and the program ends with status 1.
TEST_F(SettingsTest, ACounterBeyondTheLastSectionIsSaidAndResetAndTheProgramFails) {
    writeSettings();
    set(kOptionsSection, kKeyTotalSkins, "3");
    set(kOptionsSection, kKeyCurrentInstance, "4");
    EXPECT_FALSE(load());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("no section [Skin 4]"), std::string::npos);
    EXPECT_NE(platform.messages[0].find(SettingsFilePath(platform)), std::string::npos);
    EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "1");
    EXPECT_TRUE(platform.launches.empty());
    EXPECT_EQ(platform.endStatus, 1);
}

// Instances 2 and 3 get the defaults; only instance 3's skin_x differs, so its load can be told
// from the others.
TEST_F(SettingsTest, EachInstanceOfTheChainStartsTheNextUntilTheLastResetsTheCounter) {
    writeSettings();
    for (const char* section : {"Skin 2", "Skin 3"}) {
        for (const DefaultSetting& setting : kDefaultInstanceSettings) set(section, setting.key, setting.value);
    }
    set("Skin 3", kKeySkinX, "10");
    set(kOptionsSection, kKeyTotalSkins, "3");

    const std::string program = platform.programFolder() + "/quorvanta";
    // Each pass stands for a separate process: fresh window, settings and texts, but the same
    // settings file, so the counter one pass writes is the one the next pass reads.
    for (int instance = 1; instance <= 3; ++instance) {
        SCOPED_TRACE(instance);
        FakeWindow processWindow;
        LauncherSettings processSettings;
        PreferenceTexts processTexts;
        platform.launches.clear();
        ASSERT_TRUE(LoadINI(platform, processWindow, processSettings, processTexts));
        EXPECT_EQ(processSettings.lblCurrentInstance, instance);
        EXPECT_EQ(processSettings.SkinDock, "Skin " + std::to_string(instance));
        if (instance < 3) {
            EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), std::to_string(instance + 1));
            // Until the last instance, each load moves the counter on and starts the program from
            // the program folder once.
            EXPECT_EQ(platform.launches, (std::vector<Launch>{{Launch::Kind::program, program}}));
        } else {
            EXPECT_EQ(processSettings.skin_x, 10);
            EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "1");
            EXPECT_TRUE(platform.launches.empty());
        }
    }
}

TEST_F(SettingsTest, ASettingsFileWithAUtf8MarkReadsAsWithoutItAndKeepsIt) {
    writeSettings();
    set(kOptionsSection, kKeyTotalSkins, "2");  // so that the load moves the counter on: it writes
    const std::string text = platform.readFile("quorvanta.ini");
    platform.writeFile("quorvanta.ini", "\xEF\xBB\xBF" + text);
    ASSERT_TRUE(load());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(settings.SkinDock, "Skin 1");
    // The counter moved on, and the mark stayed.
    std::string expected = "\xEF\xBB\xBF" + text;
    const std::size_t counter = expected.find(std::string(kKeyCurrentInstance) + "=1");
    ASSERT_NE(counter, std::string::npos);
    // Turns the '1' after the counter's key into '2'; its place is the key's length plus one for
    // the '='.
    expected[counter + std::strlen(kKeyCurrentInstance) + 1] = '2';
    EXPECT_EQ(platform.readFile("quorvanta.ini"), expected);
}

TEST_F(SettingsTest, AUtf16SettingsFileIsRefusedByNameAndLeftAsItIs) {
    writeSettings();
    const std::string text = platform.readFile("quorvanta.ini");
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        // Both byte orders of UTF-16 are tried; the load refuses each with the wide-text message,
        // ends once, and leaves the file's bytes as they were.
        const std::string wide = testing::Utf16(text, bigEndian);
        platform.writeFile("quorvanta.ini", wide);
        platform.messages.clear();
        platform.endCount = 0;
        EXPECT_FALSE(load());
        EXPECT_EQ(platform.messages,
                  std::vector<std::string>{FillPlaceholder(kMsgWideText, "%FILE%", SettingsFilePath(platform))});
        EXPECT_EQ(platform.endCount, 1);
        EXPECT_EQ(platform.readFile("quorvanta.ini"), wide);
    }
}

TEST_F(SettingsTest, AFailedWriteIsReportedOncePerFileAndNotWhileTheLockIsHeld) {
    writeSettings();
    const std::string path = SettingsFilePath(platform);
    const std::string other = platform.path("other.ini").string();
    platform.writeFile("other.ini", "");
    ::chmod(path.c_str(), 0444);
    ::chmod(other.c_str(), 0444);
    const std::string before = platform.readFile("quorvanta.ini");
    {
        const ProfileLock lock(platform.storage(), path);
        EXPECT_FALSE(platform.storage().WritePrivateProfileString("Skin 1", kKeySkinX, "1", path));
        EXPECT_TRUE(platform.messages.empty());  // a message box now would keep every instance waiting
    }
    // The failure made under the lock is reported once the lock is released.
    const std::string message = FillPlaceholder(kMsgNotWritten, "%FILE%", path);
    EXPECT_EQ(platform.messages, std::vector<std::string>{message});
    // A second failure on the same file adds no message, while a different file gets its own.
    EXPECT_FALSE(platform.storage().WritePrivateProfileString("Skin 1", kKeySkinY, "2", path));
    EXPECT_FALSE(platform.storage().WritePrivateProfileString("Skin 1", kKeySkinX, "3", other));
    EXPECT_EQ(platform.messages,
              (std::vector<std::string>{message, FillPlaceholder(kMsgNotWritten, "%FILE%", other)}));
    // The failed writes left the settings file byte for byte as it was.
    EXPECT_EQ(platform.readFile("quorvanta.ini"), before);
}

TEST_F(SettingsTest, AnInstanceThatRunsAlreadyIsNotStartedAgainButTheChainGoesOn) {
    struct Case {
        int running;
        const char* counter;
        bool called;
        const char* counterAfter;
        bool startsNext;
    };
    // Three instances; the counter names the one this process takes.
    const Case cases[] = {
        {1, "1", true, "1", false},   // the user's start: the running first one is called, nothing else
        {2, "2", false, "3", true},   // a step of the chain: the next one still comes
        {3, "3", false, "1", false},  // the last step puts the counter back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running);
        startAfresh();
        writeSettings();
        set(kOptionsSection, kKeyTotalSkins, "3");
        set(kOptionsSection, kKeyCurrentInstance, c.counter);
        platform.runningElsewhere = {c.running};
        platform.calls.clear();
        EXPECT_FALSE(load());
        // Only when the counter is 1, the user's own start, is the running instance called.
        EXPECT_EQ(platform.calls, c.called ? std::vector<int>{c.running} : std::vector<int>{});
        EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), c.counterAfter);
        EXPECT_EQ(platform.launches.size(), c.startsNext ? 1u : 0u);
        EXPECT_TRUE(platform.messages.empty());  // it ends quietly
        EXPECT_TRUE(window.closed);
        EXPECT_EQ(platform.endCount, 1);
    }

    // The instance this process runs is its own to load again.
    startAfresh();
    writeSettings();
    platform.runningElsewhere.clear();
    // Loading twice in one process succeeds both times, and instance 1 appears in claimed just
    // once.
    ASSERT_TRUE(load());
    ASSERT_TRUE(load());
    EXPECT_EQ(platform.claimed, std::vector<int>{1});
}

// A total of 0 is read as 1: the counter stays at 1 and no further instance is launched.
TEST_F(SettingsTest, ATotalOfZeroCountsAsOneInstance) {
    writeSettings();
    set(kOptionsSection, kKeyTotalSkins, "0");
    ASSERT_TRUE(load());
    EXPECT_EQ(settings.launcher_total_skins, 1);
    EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "1");
    EXPECT_TRUE(platform.launches.empty());
}

}  // namespace
}  // namespace quorvanta

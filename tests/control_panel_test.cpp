// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <map>

#include "child_process.h"
#include "fake_launcher_view.h"
#include "launcher_constants.h"
#include "launcher_program.h"
#include "profile_store.h"
#include "start_at_login.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {
using testing::ChildProcess;
using testing::FakeLauncherView;
using testing::FakePlatform;
using testing::Launch;

// Answers the program's reads from maps the test fills, and records in the same maps what the
// program writes, so a test can set a box and then check what the program put back.
class FakePreferencesView : public PreferencesView {
public:
    void showDialog() override { shown = true; }
    void setCaption(const std::string& text) override { caption = text; }
    void hideDialog() override { shown = false; }
    // A field never set reads as the empty string, so a box the test leaves alone looks empty to
    // the program.
    std::string text(PreferenceField field) const override {
        auto it = texts.find(field);
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(PreferenceField field, const std::string& text) override { texts[field] = text; }
    void setMarked(PreferenceField field, bool marked) override { marks[field] = marked; }
    // Uses std::map::at, so reading a box that neither the program nor the test has set throws
    // std::out_of_range instead of inventing a state.
    CheckState check(PreferenceCheck box) const override { return checks.at(box); }
    void setCheck(PreferenceCheck box, CheckState state) override { checks[box] = state; }
    // The direction is a single letter that the program writes and reads back; the tests expect
    // "V" after a stored direction of 2 or a toggle from "H".
    std::string direction() const override { return letter; }
    void setDirection(const std::string& l) override { letter = l; }

    // Set and cleared by showDialog and hideDialog, so a test can tell whether the dialog is open
    // after open(), save() or close().
    bool shown = false;
    std::string caption;
    std::map<PreferenceField, std::string> texts;
    // Keeps false entries as well as true ones, because the program clears marks through
    // setMarked; tests keep only the true entries when they collect the marked fields.
    std::map<PreferenceField, bool> marks;
    std::map<PreferenceCheck, CheckState> checks;
    std::string letter;
};

// Makes fake views and keeps what became of each: a view the program has destroyed must not be
// read, so its end is recorded here.
class FakeViewFactory : public LauncherViewFactory {
public:
    // Outlives its view, so a test can still ask whether a view was destroyed and whether it had
    // been closed before that.
    struct Fate {
        bool destroyed = false;
        bool closedFirst = false;
    };
    // emplace_back on the deque returns a reference to the new Fate, which the view keeps; the
    // deque does not move existing elements when it grows at the end, so every earlier view's
    // reference stays valid.
    std::unique_ptr<LauncherView> createLauncherView() override {
        auto view = std::make_unique<RecordedView>(fates.emplace_back());
        // An empty monitors list leaves FakeLauncherView's own screens in place; a test that sets
        // monitors gives them to every view made after that.
        if (!monitors.empty()) view->monitors = monitors;
        // Raw pointers stay in this list after their views are destroyed; view(n) checks the Fate
        // before it returns one.
        views.push_back(view.get());
        return view;
    }
    // Only counts calls; no test here reads the window it is given.
    void attach(LauncherView&, LauncherWindow&) override { ++attached; }
    // View n (from 0), while it lives.
    FakeLauncherView& view(std::size_t n) {
        EXPECT_FALSE(fates.at(n).destroyed) << "view " << n << " was destroyed";
        return *views.at(n);
    }
    std::vector<FakeLauncherView*> views;
    std::deque<Fate> fates;  // a deque keeps each fate in place as more are added
    int attached = 0;
    std::vector<DesktopRect> monitors;  // of every new view, when given

private:
    // The view the factory hands out: on destruction it copies the view's closed flag into its
    // Fate and marks the Fate destroyed.
    class RecordedView : public FakeLauncherView {
    public:
        explicit RecordedView(Fate& fate) : m_fate(fate) {}
        // Runs before FakeLauncherView's members are destroyed, so closed can still be read here.
        ~RecordedView() override {
            m_fate.closedFirst = closed;
            m_fate.destroyed = true;
        }

    private:
        Fate& m_fate;
    };
};

using F = PreferenceField;

// Each test gets a fresh fake platform and four skins: sample (8 x 8 pixels), other (20 x 10),
// broken (its picture is never written) and flat (height 0); then MakeINI writes the settings
// file.
class ControlPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=sample.bmp\nbmp_width=8\nbmp_height=8\n");
        platform.writeBitmap("skins/sample.bmp", 8, 8);
        platform.writeFile("skins/other.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=other.bmp\nbmp_width=20\nbmp_height=10\n");
        platform.writeBitmap("skins/other.bmp", 20, 10);
        // Points at gone.bmp, which no test writes, so a skin that names a missing picture can be
        // tested.
        platform.writeFile("skins/broken.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=gone.bmp\nbmp_width=20\nbmp_height=10\n");
        // A height of 0 gives a window that cannot be shown; the validation table expects a
        // message about a 20 x 0 window.
        platform.writeFile("skins/flat.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=other.bmp\nbmp_width=20\nbmp_height=0\n");
        ASSERT_TRUE(MakeINI(platform));
        // Messages from making the settings file are dropped here, so each test sees only the
        // messages its own steps cause.
        platform.messages.clear();
    }
    void start() {
        // endCount stays 0 unless the program has ended itself; a start that succeeds must leave
        // it running.
        ASSERT_TRUE(program.start());
        ASSERT_EQ(platform.endCount, 0);
    }
    std::string stored(const std::string& section, const char* key) {
        // Reads the settings file on disk, so checks see what was written, not what the program
        // keeps in memory.
        return ReadProfileString(SettingsFilePath(platform), section, key);
    }
    void set(const std::string& section, const char* key, const char* value) {
        // Writes to the file behind the program's back; tests do this before start, rebuildWindow
        // or addInstance so the program reads the new text.
        WriteProfileString(SettingsFilePath(platform), section, key, value);
    }
    // The newest view, which is the window the program uses after any rebuild or reload; it goes
    // through factory.view, so a destroyed one is reported.
    FakeLauncherView& view() { return factory.view(factory.views.size() - 1); }
    void fill(std::initializer_list<std::pair<F, const char*>> changes) {
        // open() first fills the dialog from the stored texts, so fields left out of changes keep
        // their stored values; fill({}) leaves the whole dialog as stored.
        program.preferences().open();
        for (auto [field, text] : changes) dialog.setText(field, text);
    }

    FakePlatform platform;
    FakeViewFactory factory;
    FakePreferencesView dialog;
    // Declared last, so it is constructed after the platform, factory and dialog it refers to and
    // destroyed before them.
    LauncherProgram program{platform, factory, dialog};
};

// Two clicks on a hotspot of type dun with hotspot_quit=1 leave two launches held; a save replaces
// the window before either finishes, and each result must act on the window the program has when
// it comes in.
TEST_F(ControlPanelTest, AConnectionsResultGoesToTheWindowOfItsMoment) {
    platform.writeFile("skins/sample.qs", "[Init Skin]\nlauncher_build=18\nbmp_path=sample.bmp\nbmp_width=8\n"
                                          "bmp_height=8\n[Hotspot 1]\nhotspot_left=0\nhotspot_top=0\n"
                                          "hotspot_width=4\nhotspot_height=4\nhotspot_path=Home\nhotspot_tip=\n"
                                          "hotspot_quit=1\nhotspot_type=dun\n");
    start();
    // With holdLaunches the fake keeps each launch's completion, so the test chooses when each
    // finishes and with what result.
    platform.holdLaunches = true;
    program.window().HotspotMouseUp(1, kLeftButton);
    program.window().HotspotMouseUp(1, kLeftButton);
    ASSERT_EQ(platform.heldLaunches.size(), 2u);
    FakeLauncherView& before = view();
    // Opens and saves without changing any box; the save still rebuilds the window, as the next
    // assertion requires.
    fill({});
    program.preferences().save();  // the window that launched is replaced meanwhile
    ASSERT_NE(&view(), &before);

    // The failing result is shown as a notice on the current window, the one made by the save.
    platform.heldLaunches[0]({false, "nmcli: Error."});
    EXPECT_EQ(view().notices, std::vector<std::string>{"Quorvanta can't connect to Home: nmcli: Error."});
    EXPECT_EQ(platform.endCount, 0);
    // The second launch succeeds, and because the hotspot has hotspot_quit=1 the program ends once
    // and closes the current window.
    platform.heldLaunches[1]({true, ""});
    EXPECT_EQ(platform.endCount, 1);
    EXPECT_TRUE(view().closed);
}

TEST_F(ControlPanelTest, ThePopupMenuShowsTheTreeWithItsMarks) {
    start();
    // menuItems returns a copy of the tree as it is now; later checks call it again to see marks
    // that have changed.
    std::vector<MenuItem> items = program.menuItems();
    // Seven top-level entries: Docking, Setup, a separator, About, Help, one more entry, and Quit.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].caption, "Docking..");
    // Under Docking: the dockable mark (set by default), the floating mark, a separator, and
    // always on top (set by default).
    ASSERT_EQ(items[0].children.size(), 4u);
    EXPECT_EQ(items[0].children[0].caption, "Dockable skin");
    EXPECT_TRUE(items[0].children[0].checked);
    EXPECT_FALSE(items[0].children[1].checked);
    EXPECT_TRUE(items[0].children[2].separator);
    EXPECT_EQ(items[0].children[3].caption, "Always on top");
    EXPECT_TRUE(items[0].children[3].checked);
    EXPECT_EQ(items[1].caption, "Setup..");
    const std::vector<MenuItem>& setup = items[1].children;
    ASSERT_EQ(setup.size(), 7u);
    EXPECT_EQ(setup[0].caption, "Preferences..");
    EXPECT_EQ(setup[1].caption, "Start at login");
    EXPECT_TRUE(setup[1].checkable);
    EXPECT_FALSE(setup[1].checked);
    EXPECT_TRUE(setup[2].separator);
    EXPECT_EQ(setup[3].caption, "Edit sample.qs in text editor..");
    EXPECT_EQ(setup[4].caption, "Edit sample.qs in skin editor..");
    EXPECT_TRUE(setup[5].separator);
    EXPECT_EQ(setup[6].caption, "Reload skin");
    // The loop covers every Setup entry, separators included: all of them are enabled.
    for (const MenuItem& item : setup) EXPECT_TRUE(item.enabled) << item.caption;
    EXPECT_TRUE(items[2].separator);
    EXPECT_EQ(items[3].caption, "About..");
    EXPECT_EQ(items[4].caption, "Help..");
    EXPECT_TRUE(items[4].enabled);
    EXPECT_EQ(items[6].caption, "Quit");

    // A right-button release on the face or a hotspot shows it; the chosen command runs.
    platform.menuAnswers = {std::string("mnufloating")};
    program.window().MouseUp(kRightButton);
    EXPECT_EQ(platform.menusShown.size(), 1u);
    // The chosen "mnufloating" turned docking off at once.
    EXPECT_FALSE(program.window().settings().skin_dock);
    program.window().HotspotMouseUp(1, kRightButton);
    EXPECT_EQ(platform.menusShown.size(), 2u);
}

// Each docking command and each always-on-top command changes the window at once and writes its
// key to this instance's section only.
TEST_F(ControlPanelTest, DockingAndAlwaysOnTopSwitchAtOnceAndWriteTheirKeys) {
    set("Skin 2", kKeySkinDock, "1");  // another instance's section stays as it is
    start();
    program.runMenuCommand("mnufloating");
    // A floating window does not run the edge watch, so its timer is off; docking again turns it
    // on.
    EXPECT_FALSE(view().timerEnabled);
    EXPECT_EQ(stored("Skin 1", kKeySkinDock), "0");
    // After mnufloating the Dockable mark is off and the floating mark is on.
    EXPECT_FALSE(program.menuItems()[0].children[0].checked);
    EXPECT_TRUE(program.menuItems()[0].children[1].checked);
    program.runMenuCommand("mnudocking");
    EXPECT_TRUE(view().timerEnabled);
    EXPECT_EQ(stored("Skin 1", kKeySkinDock), "1");

    program.runMenuCommand("mnualwaysontop");
    // Two always-on-top commands switch it off and then on again, and each writes its key.
    EXPECT_EQ(view().onTop(), false);
    EXPECT_EQ(stored("Skin 1", kKeyAlwaysVisible), "0");
    program.runMenuCommand("mnualwaysontop");
    EXPECT_EQ(view().onTop(), true);
    EXPECT_EQ(stored("Skin 1", kKeyAlwaysVisible), "1");
    // Skin 2 still holds the "1" written before start.
    EXPECT_EQ(stored("Skin 2", kKeySkinDock), "1");
}

// Three writes are attempted: two menu commands and a save. One message covers all three, the file
// keeps its bytes, and it keeps the mode the test gave it.
TEST_F(ControlPanelTest, AWriteProtectedSettingsFileIsNotReplacedAndThatIsSaidOnce) {
    start();
    const std::string path = SettingsFilePath(platform);
    // readFile takes a path under the fake platform's folder, while path is the absolute file name
    // the message shows.
    const std::string before = platform.readFile("quorvanta.ini");
    ::chmod(path.c_str(), 0444);
    program.runMenuCommand("mnufloating");
    program.runMenuCommand("mnualwaysontop");
    fill({{F::txtLip, "9"}});
    program.preferences().save();
    // Exactly one message, naming the file, however many writes failed.
    EXPECT_EQ(platform.messages, std::vector<std::string>{FillPlaceholder(kMsgNotWritten, "%FILE%", path)});
    EXPECT_EQ(platform.readFile("quorvanta.ini"), before);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0444));
}

// Saving the preferences and adding an instance each write several keys at once; a file that
// takes none of them is named, and keeps its bytes.
class UnwritableSettingsTest : public ControlPanelTest, public ::testing::WithParamInterface<bool> {};

// true runs a save of the preferences and false runs addInstance; both write several keys and must
// fail with one message and leave the file byte for byte as it was.
TEST_P(UnwritableSettingsTest, AWriteOfThePreferencesThatFailsIsSaid) {
    start();
    const std::string path = SettingsFilePath(platform);
    const std::string before = platform.readFile("quorvanta.ini");
    ::chmod(path.c_str(), 0444);
    if (GetParam()) {
        fill({{F::txtLip, "9"}});
        program.preferences().save();
    } else {
        // Reading still works on a write-protected file; rebuildWindow gives nullopt when the
        // rebuild succeeds.
        ASSERT_EQ(program.rebuildWindow(), std::nullopt);  // launcher 1 stands where its section says
        // other.qs exists, so the instance is refused only because the file cannot be written.
        dialog.texts[F::txtSkin2] = "other.qs";
        program.preferences().addInstance();
    }
    EXPECT_EQ(platform.messages, std::vector<std::string>{FillPlaceholder(kMsgNotWritten, "%FILE%", path)});
    EXPECT_EQ(platform.readFile("quorvanta.ini"), before);
}

// Runs the test once with true and once with false.
INSTANTIATE_TEST_SUITE_P(SaveOrAdd, UnwritableSettingsTest, ::testing::Bool());

// The platform's handler for a second start must act on whichever window exists when it is called,
// even after a save has replaced the first window.
TEST_F(ControlPanelTest, AStartWhileItRunsBringsOutTheWindowItHasNow) {
    start();
    // start registered a handler with the platform for later starts of the program.
    ASSERT_TRUE(platform.calledHandler);
    // The tests count 15 twips to a pixel: 1018 pixels on a 1024-pixel screen leaves 6 of sample's
    // 8 pixels showing, the window hidden.
    view().rect.left = 1018 * 15;  // hidden at the right edge
    // The cursor is far from the window, so only the handler can bring it out.
    platform.cursor = {100, 100};
    platform.calledHandler();
    // Shown against the right edge: 1024 - 8 = 1016 pixels, times 15.
    EXPECT_EQ(view().rect.left, (1024 - 8) * 15);

    fill({{F::txtSkin1, "other.qs"}});
    program.preferences().save();
    // The save made a second view; the handler must now move that one.
    ASSERT_EQ(factory.views.size(), 2u);
    view().rect.left = 1018 * 15;
    platform.calledHandler();
    // other.qs is 20 pixels wide, so shown means 1024 - 20 = 1004 pixels.
    EXPECT_EQ(view().rect.left, (1024 - 20) * 15);
}

TEST_F(ControlPanelTest, AboutSaysWhatTheProgramIsAndQuitEndsOnlyThisProgram) {
    start();
    program.runMenuCommand("mnuabout");
    ASSERT_EQ(platform.messages.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the message begins with the
    // name and version.
    EXPECT_EQ(platform.messages[0].rfind("Quorvanta 2.0", 0), 0u);
    const std::string before = platform.readFile("quorvanta.ini");
    // mnuclose closes the window and ends the program once, writing nothing to the settings file.
    program.runMenuCommand("mnuclose");
    EXPECT_TRUE(view().closed);
    EXPECT_EQ(platform.endCount, 1);
    EXPECT_EQ(platform.readFile("quorvanta.ini"), before);
}

// Stored animation flags 2 and 7 and direction 2 show as a grayed box, an unchecked box and the
// letter V; untouched boxes show the defaults, and txtSkin2 keeps what it held before open().
TEST_F(ControlPanelTest, OpeningFillsTheDialogFromTheStoredTexts) {
    set("Skin 1", kKeyAnimIn, "2");
    set("Skin 1", kKeyAnimOut, "7");
    set("Skin 1", kKeyAnimDirection, "2");
    start();
    // open() does not fill the second skin box, so the text set here must still be there
    // afterwards.
    dialog.texts[F::txtSkin2] = "kept.qs";
    program.preferences().open();
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.text(F::txtSkin1), "sample.qs");
    // Defaults from the settings file MakeINI wrote: lip 6, slide-out tolerance 20, delay 0.5.
    EXPECT_EQ(dialog.text(F::txtLip), "6");
    EXPECT_EQ(dialog.text(F::txtTolerenceOut), "20");
    EXPECT_EQ(dialog.text(F::txtDelay), "0.5");
    EXPECT_EQ(dialog.text(F::txtSkin2), "kept.qs");
    EXPECT_EQ(dialog.checks[PreferenceCheck::chkSlideIn], CheckState::grayed);
    EXPECT_EQ(dialog.checks[PreferenceCheck::chkSlideOut], CheckState::unchecked);  // 7 cannot be shown
    EXPECT_EQ(dialog.letter, "V");

    // Saved untouched: neither the grayed nor the unknown flag is written.
    program.preferences().save();
    // An untouched save keeps 2 and 7 as they were stored.
    EXPECT_EQ(stored("Skin 1", kKeyAnimIn), "2");
    EXPECT_EQ(stored("Skin 1", kKeyAnimOut), "7");
    // Set by the user, the box is written.
    program.preferences().open();
    dialog.checks[PreferenceCheck::chkSlideOut] = CheckState::checked;
    // checkChanged is what the dialog calls when the user clicks the box; after it, the save
    // writes the box as "1".
    program.preferences().checkChanged(PreferenceCheck::chkSlideOut);
    program.preferences().save();
    EXPECT_EQ(stored("Skin 1", kKeyAnimOut), "1");
}

// Each case opens the dialog, types its values and saves; the save must be refused with exactly
// one message, mark the expected boxes, leave the file unchanged and make no new window.
TEST_F(ControlPanelTest, SavingValidatesMarksAndWritesNothingWhenRefused) {
    start();
    struct Case {
        const char* what;
        std::vector<std::pair<F, const char*>> values;
        std::string message;
        std::vector<F> marked;
    };
    // Values out of range share this one message; a box that holds no number gets a message naming
    // the box and its text.
    const std::string incorrect = kMsgIncorrectValues;
    // The box that is no number is named, with what it holds.
    auto invalid = [](const char* field, const char* value) {
        return std::string(field) + " must be a number, not \"" + value + "\". Correct the marked box and save again.";
    };
    // The not-found message names the skins folder where the skin should be put.
    const std::string folder = platform.path("skins").string();
    auto notFound = [&](const std::string& name) {
        return "Quorvanta has no skin named \"" + name + "\". Put the skin in " + folder +
               ", or choose one with the ... button.";
    };
    // Skin names must match a file in the skins folder exactly: other case, a wildcard, a folder
    // part or an empty name all count as not found. The 16-bit limit is 32767: 32767.5 rounds past
    // it, and tolerances count in twips, so 2185 pixels is 2185 x 15 = 32775 twips, beyond it,
    // while 2184 x 15 = 32760 is not.
    const Case cases[] = {
        {"lip below 1", {{F::txtLip, "0.5"}}, incorrect, {F::txtLip}},
        {"speed 0", {{F::txtSpeed, "0"}}, incorrect, {F::txtSpeed}},
        {"negative tolerance and delay", {{F::txtTolerenceIn, "-1"}, {F::txtDelay, "-0.1"}}, incorrect,
         {F::txtTolerenceIn, F::txtDelay}},
        {"empty lip", {{F::txtLip, ""}}, invalid("Lip", ""), {F::txtLip}},
        {"a mark before a non-number stays", {{F::txtLip, "0"}, {F::txtTolerenceOut, "x"}},
         invalid("Slide-out tolerance", "x"), {F::txtLip, F::txtTolerenceOut}},
        {"skin in capitals", {{F::txtSkin1, "SAMPLE.QS"}}, notFound("SAMPLE.QS"), {}},
        {"skin with a wildcard", {{F::txtSkin1, "*.qs"}}, notFound("*.qs"), {}},
        {"skin with a folder", {{F::txtSkin1, "../skins/sample.qs"}}, notFound("../skins/sample.qs"), {}},
        {"empty skin", {{F::txtSkin1, ""}}, notFound(""), {}},
        // Values the launcher could not read back: beyond 16 bits, or a skin it cannot show.
        {"lip beyond 16 bits", {{F::txtLip, "40000"}}, incorrect, {F::txtLip}},
        {"speed rounding past 16 bits", {{F::txtSpeed, "32767.5"}}, incorrect, {F::txtSpeed}},
        {"delay beyond 16 bits", {{F::txtDelay, "32768"}}, incorrect, {F::txtDelay}},
        {"tolerances beyond 16 bits in twips", {{F::txtTolerenceOut, "2185"}, {F::txtTolerenceIn, "3000"}}, incorrect,
         {F::txtTolerenceOut, F::txtTolerenceIn}},
        {"a skin whose picture is missing", {{F::txtSkin1, "broken.qs"}},
         "Quorvanta can't show the skin " + platform.path("skins/broken.qs").string() + ": its picture " +
             platform.path("skins/gone.bmp").string() + " does not exist.", {}},
        {"a skin of no height", {{F::txtSkin1, "flat.qs"}},
         "Quorvanta can't show the skin " + platform.path("skins/flat.qs").string() +
             ": its bmp_width and bmp_height give a window of 20 x 0 pixels, which cannot be shown.", {}},
    };
    // One snapshot serves every case, since no refused save may change the file.
    const std::string before = platform.readFile("quorvanta.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks and messages are cleared before each case, so each case's checks see only its own.
        dialog.marks.clear();
        platform.messages.clear();
        // open() fills the dialog from the stored texts again, so values typed in an earlier case
        // do not carry over.
        program.preferences().open();
        for (auto [field, text] : c.values) dialog.setText(field, text);
        program.preferences().save();
        EXPECT_EQ(platform.messages, std::vector<std::string>{c.message});
        std::vector<F> marked;
        // std::map visits keys in order, so marked lists fields in the enum's order, and each
        // expected list is written in that order; a field whose mark was set to false is left out.
        for (auto [field, on] : dialog.marks) {
            if (on) marked.push_back(field);
        }
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(platform.readFile("quorvanta.ini"), before);
        // A refused save makes no new window: the first view is still the only one.
        EXPECT_EQ(factory.views.size(), 1u);
    }
    // Editing a marked box clears its mark.
    program.preferences().textChanged(F::txtLip);
    EXPECT_FALSE(dialog.marks[F::txtLip]);
}

// A save stores each box's text as typed, keeps the chain's counters, and at once replaces the
// window with one built from the new values, leaving the dialog open.
TEST_F(ControlPanelTest, ASaveWritesAsTypedAndRebuildsTheWindowAtOnce) {
    start();
    set(kOptionsSection, kKeyTotalSkins, "3");
    fill({{F::txtSkin1, "other.qs"}, {F::txtLip, "1.5"}, {F::txtTolerenceIn, "0"}, {F::txtTolerenceOut, "10"},
          {F::txtSpeed, "12"}, {F::txtDelay, "0"}});
    program.preferences().toggleDirection();  // H becomes V
    // Set straight into the fake without checkChanged; the save still writes AnimIn as "0".
    dialog.checks[PreferenceCheck::chkSlideIn] = CheckState::unchecked;
    program.preferences().save();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(stored("Skin 1", kKeySkinPath), "other.qs");
    // The text "1.5" is stored as typed, while the rebuilt window uses the whole number 2 (checked
    // below).
    EXPECT_EQ(stored("Skin 1", kKeySkinLip), "1.5");
    EXPECT_EQ(stored("Skin 1", kKeyToleranceOut), "10");
    EXPECT_EQ(stored("Skin 1", kKeyAnimIn), "0");
    EXPECT_EQ(stored("Skin 1", kKeyAnimSpeed), "12");
    // The toggle from H to V is stored as direction 2.
    EXPECT_EQ(stored("Skin 1", kKeyAnimDirection), "2");
    EXPECT_EQ(stored("Skin 1", kKeyDelay), "0");
    EXPECT_EQ(stored(kOptionsSection, kKeyTotalSkins), "3");
    EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "1");

    ASSERT_EQ(factory.views.size(), 2u);
    // The old window was closed before it was destroyed.
    EXPECT_TRUE(factory.fates[0].destroyed);
    EXPECT_TRUE(factory.fates[0].closedFirst);
    EXPECT_TRUE(factory.view(1).shown);
    EXPECT_EQ(factory.view(1).caption, "Quorvanta 2.0 (other.qs)");
    // other.qs is 20 pixels wide, 300 twips.
    EXPECT_EQ(factory.view(1).rect.width, 20 * 15);
    EXPECT_EQ(program.window().settings().skin_lip, 2);
    EXPECT_EQ(program.menu().texts.formlip, "1.5");
    EXPECT_TRUE(dialog.shown);  // the dialog stays open
    // The save starts no other launcher: no program launch is among the launches.
    EXPECT_TRUE(std::none_of(platform.launches.begin(), platform.launches.end(),
                             [](const Launch& l) { return l.kind == Launch::Kind::program; }));
}

// A rebuild that cannot read the new settings leaves the old window and the old menu texts in
// place and puts every key the save wrote back to its previous text.
TEST_F(ControlPanelTest, AFailedRebuildKeepsThePreviousWindowAndPutsBackWhatTheSaveWrote) {
    start();
    // A chain under way (instance 2 of 3 still to start), and a key the dialog does not show that
    // the rebuilt window cannot read.
    set(kOptionsSection, kKeyTotalSkins, "3");
    set(kOptionsSection, kKeyCurrentInstance, "2");
    set("Skin 1", kKeyEdge, "east");
    // Taken after the keys above are set, so the file must come back to exactly these bytes.
    const std::string before = platform.readFile("quorvanta.ini");
    fill({{F::txtSkin1, "other.qs"}, {F::txtLip, "9"}, {F::txtTolerenceIn, "4"}, {F::txtTolerenceOut, "10"},
          {F::txtSpeed, "12"}, {F::txtDelay, "3"}});
    program.preferences().toggleDirection();
    dialog.checks[PreferenceCheck::chkSlideIn] = CheckState::unchecked;
    dialog.checks[PreferenceCheck::chkSlideOut] = CheckState::checked;
    program.preferences().save();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Quorvanta kept its previous window, as the new settings cannot be used: the value "
                                    "of skin_edge cannot be read.");
    EXPECT_EQ(platform.endCount, 0);
    ASSERT_EQ(factory.views.size(), 2u);
    // The view the failed rebuild made is gone; view 0 is still alive and was never closed.
    EXPECT_TRUE(factory.fates[1].destroyed);  // the new window went
    EXPECT_FALSE(factory.view(0).closed);     // the old one stays
    // The window's settings and the menu texts still name the old skin and the old lip.
    EXPECT_EQ(program.window().settings().skin_path, "sample.qs");
    EXPECT_EQ(program.menu().mnunotepad, "Edit sample.qs in text editor..");
    EXPECT_EQ(program.menu().texts.skinpath, "sample.qs");
    EXPECT_EQ(program.menu().texts.formlip, "6");
    // Every key the save wrote has its text back, the counters included.
    EXPECT_EQ(platform.readFile("quorvanta.ini"), before);
}

// Three instances in three child processes save at the same moment, three rounds over; each must
// write only its own section and rebuild from that section, with the chain's counters kept.
TEST_F(ControlPanelTest, InstancesSavingAtOnceEachKeepTheirOwnSection) {
    // Three instances of one chain, each in a process of its own, press "Save changes" at the same
    // moment; a large file makes every write slow enough for the saves to overlap.
    platform.writeFile("quorvanta.ini",
                       platform.readFile("quorvanta.ini") + "; " + std::string(1 << 20, 'x') + "\r\n");
    const char* skins[] = {"one.qs", "two.qs", "three.qs"};
    set(kOptionsSection, kKeyTotalSkins, "3");
    for (int n = 1; n <= 3; ++n) {
        platform.writeFile(std::string("skins/") + skins[n - 1],
                           "[Init Skin]\nlauncher_build=18\nbmp_path=sample.bmp\nbmp_width=8\nbmp_height=8\n");
        set(InstanceSectionName(n), kKeySkinPath, "sample.qs");
        // Each section gets every default key, with sample.qs as its skin, so every instance
        // starts from the same values.
        for (const DefaultSetting& setting : kDefaultInstanceSettings) {
            if (std::string(setting.key) != kKeySkinPath) set(InstanceSectionName(n), setting.key, setting.value);
        }
    }
    std::vector<std::unique_ptr<FakePreferencesView>> dialogs;
    std::vector<std::unique_ptr<LauncherProgram>> instances;
    // Each start in the chain must take the next instance number, 1, 2 and then 3.
    for (int n = 1; n <= 3; ++n) {  // the start chain, one instance after the other
        dialogs.push_back(std::make_unique<FakePreferencesView>());
        instances.push_back(std::make_unique<LauncherProgram>(platform, factory, *dialogs.back()));
        ASSERT_TRUE(instances.back()->start());
        ASSERT_EQ(instances.back()->currentInstance(), n);
    }
    // After the chain has run, current instance is back to 1.
    ASSERT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "1");

    for (int round = 0; round < 3; ++round) {
        int go[2];
        // The pipe is a start gate: each child blocks reading it until the parent has closed both
        // ends.
        ASSERT_EQ(::pipe(go), 0);
        std::vector<ChildProcess> children;
        for (int n = 1; n <= 3; ++n) {
            // n is captured by value so each child keeps its own instance number; the rest is
            // shared by reference.
            children.emplace_back([&, n] {
                ::close(go[1]);
                char byte;
                (void)::read(go[0], &byte, 1);  // returns once the parent closes its end
                // Instance n is element n - 1 of the vector.
                LauncherProgram& instance = *instances[std::size_t(n - 1)];
                instance.preferences().open();
                // (n + round) % 3 gives every instance a skin different from last round's: in
                // round 0, instance 1 takes two.qs, 2 takes three.qs and 3 takes one.qs.
                dialogs[std::size_t(n - 1)]->setText(F::txtSkin1, skins[(n + round) % 3]);
                instance.preferences().save();
                // The rebuilt window must have read this instance's own section.
                return instance.window().settings().SkinDock == InstanceSectionName(n) ? 0 : 1;
            });
        }
        ::close(go[0]);
        ::close(go[1]);
        for (ChildProcess& child : children) {
            // A child exits with 1 when its rebuilt window's SkinDock differs from its own
            // section's name.
            EXPECT_EQ(child.exitCode(), 0)
                << "round " << round << ": an instance rebuilt its window from another instance's section";
        }
        for (int n = 1; n <= 3; ++n) {
            // Each section must hold exactly the skin its own instance typed in this round.
            EXPECT_EQ(stored(InstanceSectionName(n), kKeySkinPath), skins[(n + round) % 3]) << "round " << round;
        }
        EXPECT_EQ(stored(kOptionsSection, kKeyTotalSkins), "3") << "round " << round;
        EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "1") << "round " << round;
    }
}

// The box gets only the file name of the chosen file, and the filter the user picked is offered
// first next time.
TEST_F(ControlPanelTest, BrowsingPutsTheFileNameInTheBoxAndRemembersTheFilter) {
    start();
    dialog.texts[F::txtSkin2] = "before.qs";
    // The second field is the filter the user picked; the next request must offer it.
    platform.dialogAnswers = {FileDialogAnswer{"/home/user/Downloads/nice.qs", 1}};
    program.preferences().browse(F::txtSkin2);
    EXPECT_EQ(dialog.text(F::txtSkin2), "nice.qs");
    ASSERT_EQ(platform.dialogRequests.size(), 1u);
    EXPECT_EQ(platform.dialogRequests[0].title, "Open skin..");
    EXPECT_EQ(platform.dialogRequests[0].filters.size(), 2u);
    // The first request offers filter 0 and opens in the skins folder.
    EXPECT_EQ(platform.dialogRequests[0].filterIndex, 0);
    EXPECT_EQ(platform.dialogRequests[0].folder, platform.path("skins").string());

    dialog.texts[F::txtSkin1] = "kept.qs";
    // No answer is queued for this request, so the fake returns none and the box keeps its text.
    program.preferences().browse(F::txtSkin1);  // cancelled
    EXPECT_EQ(dialog.text(F::txtSkin1), "kept.qs");
    EXPECT_EQ(platform.dialogRequests[1].filterIndex, 1);  // the filter chosen last time
}

// addInstance refuses an empty or unknown skin; a valid one gets its own section with defaults and
// a place, and raises the counters; a new launcher is started after the last section, and a start
// that fails is reported.
TEST_F(ControlPanelTest, AddingAnInstanceWritesItsSectionAndStartsItAfterTheLastOne) {
    start();
    dialog.texts[F::txtSkin2] = "";
    program.preferences().addInstance();
    // An empty box gets kMsgNoSkinForInstance; an unknown name gets the no-skin-named message.
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgNoSkinForInstance});
    dialog.texts[F::txtSkin2] = "missing.qs";
    program.preferences().addInstance();
    EXPECT_NE(platform.messages.back().find("no skin named \"missing.qs\""), std::string::npos);
    // A refused instance launches nothing and leaves total skins at 1.
    EXPECT_TRUE(platform.launches.empty());
    EXPECT_EQ(stored(kOptionsSection, kKeyTotalSkins), "1");

    // Stands for a dialog the user has open, so close() has something to hide (checked below).
    dialog.shown = true;
    dialog.texts[F::txtSkin2] = "other.qs";
    platform.messages.clear();
    program.preferences().addInstance();
    EXPECT_EQ(stored(kOptionsSection, kKeyTotalSkins), "2");
    // Current instance 2 points at the new section.
    EXPECT_EQ(stored(kOptionsSection, kKeyCurrentInstance), "2");
    EXPECT_EQ(stored("Skin 2", kKeySkinPath), "other.qs");
    // other.qs is 20 pixels wide: 1024 - 20 = 1004.
    EXPECT_EQ(stored("Skin 2", kKeySkinX), "1004");  // against the right edge of the 1024-pixel screen
    // The new section takes the default delay, 0.5.
    EXPECT_EQ(stored("Skin 2", kKeyDelay), "0.5");
    program.preferences().open();  // there are two now: the dialog says whose settings it shows
    EXPECT_EQ(dialog.caption, "Quorvanta Preferences \u2014 launcher 1");
    program.preferences().close();
    // By the time the dialog is closed, the launcher in the program folder has been launched once
    // more.
    EXPECT_EQ(platform.launches.back(), (Launch{Launch::Kind::program, platform.programFolder() + "/quorvanta"}));
    // The box is empty again, ready for another skin.
    EXPECT_EQ(dialog.text(F::txtSkin2), "");
    EXPECT_TRUE(platform.messages.empty());

    EXPECT_FALSE(dialog.shown);

    // From instance 1 of 3, the new one is number 4: no section is overwritten.
    set(kOptionsSection, kKeyTotalSkins, "3");
    set("Skin 3", kKeySkinPath, "third.qs");
    // With 3 sections already, the new one becomes Skin 4 and Skin 3 keeps third.qs.
    dialog.texts[F::txtSkin2] = "sample.qs";
    program.preferences().addInstance();
    EXPECT_EQ(stored(kOptionsSection, kKeyTotalSkins), "4");
    EXPECT_EQ(stored("Skin 4", kKeySkinPath), "sample.qs");
    EXPECT_EQ(stored("Skin 3", kKeySkinPath), "third.qs");

    // A launcher that cannot be started is said; its section stays for the next start.
    platform.launchResults = {{false, "it failed."}};
    dialog.texts[F::txtSkin2] = "other.qs";
    program.preferences().addInstance();
    EXPECT_EQ(stored("Skin 5", kKeySkinPath), "other.qs");
    EXPECT_EQ(platform.messages.back(), "Quorvanta can't start " + platform.programFolder() + "/quorvanta: it failed.");
}

// The new 20 x 10 launcher comes up 8 pixels past the farthest launcher already on launcher 1's
// edge and monitor; a corner's launcher sends it along the side, a floating one puts it beside,
// and a monitor edge turns it the other way.
TEST_F(ControlPanelTest, ANewLauncherComesUpWhereItCanBeSeenAlongTheCurrentOnesEdge) {
    // Launcher 1 shows sample.qs (8 x 8 pixels); the new one shows other.qs (20 x 10).
    struct Case {
        const char* what;
        const char* dock;
        const char* edge;
        int x, y;                   // launcher 1's place
        std::vector<std::array<int, 3>> others;  // launchers docked already: edge, x, y (sample.qs)
        std::array<int, 4> placed;  // the new one's dock flag, edge, x and y
    };
    // The monitors are 1024 x 600, and 800 x 600 right of it.
    const Case cases[] = {
        {"below the first on the right edge", "1", "3", 1016, 200, {}, {1, 3, 1004, 216}},
        {"below the lowest there", "1", "3", 1016, 200, {{3, 1016, 300}, {7, 0, 500}}, {1, 3, 1004, 316}},
        {"along the top edge", "1", "1", 100, 0, {{1, 300, 0}}, {1, 1, 316, 0}},
        {"along the bottom edge", "1", "5", 100, 592, {}, {1, 5, 116, 590}},
        {"a top corner's: down its side", "1", "2", 1016, 0, {}, {1, 3, 1004, 16}},
        {"a bottom corner's: up its side", "1", "6", 0, 592, {{7, 0, 300}}, {1, 7, 0, 282}},
        {"at the far end of a full edge", "1", "7", 0, 590, {}, {1, 7, 0, 590}},
        {"floating: beside it", "0", "3", 100, 50, {}, {0, 3, 116, 50}},
        {"on the right edge of the other monitor, past those there only", "1", "3", 1816, 100,
         {{3, 1016, 300}, {3, 1816, 200}}, {1, 3, 1804, 216}},
        {"floating at the other monitor's right edge: left of it", "0", "3", 1810, 50, {}, {0, 3, 1782, 50}},
        {"floating on the other monitor: beside it there", "0", "3", 1100, 50, {}, {0, 3, 1116, 50}},
        {"on the left edge of the other monitor", "1", "7", 1024, 100, {}, {1, 7, 1024, 116}},
    };
    // Matches the height of both monitors.
    platform.screenHeightPixels = 600;
    // Every view made from now on sees both monitors, the second starting at x 1024.
    factory.monitors = {{0, 0, 1024, 600}, {1024, 0, 800, 600}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new settings file, so no section added by an earlier case is
        // counted.
        std::filesystem::remove(SettingsFilePath(platform));  // the file this case describes, alone
        ASSERT_TRUE(MakeINI(platform));
        set(kOptionsSection, kKeyTotalSkins, std::to_string(1 + c.others.size()).c_str());
        set("Skin 1", kKeySkinDock, c.dock);
        set("Skin 1", kKeyEdge, c.edge);
        set("Skin 1", kKeySkinX, std::to_string(c.x).c_str());
        set("Skin 1", kKeySkinY, std::to_string(c.y).c_str());
        // Skin 1 is launcher 1, so the other launchers take sections from 2; after the loop n is
        // the number the new section must get.
        int n = 2;
        for (const auto& [edge, x, y] : c.others) {
            const std::string section = "Skin " + std::to_string(n++);
            set(section, kKeySkinPath, "sample.qs");
            set(section, kKeySkinDock, "1");
            set(section, kKeyEdge, std::to_string(edge).c_str());
            set(section, kKeySkinX, std::to_string(x).c_str());
            set(section, kKeySkinY, std::to_string(y).c_str());
        }
        // Makes launcher 1 read this case's section before the new one is placed.
        ASSERT_EQ(program.rebuildWindow(), std::nullopt);  // launcher 1 stands where its section says
        dialog.texts[F::txtSkin2] = "other.qs";
        program.preferences().addInstance();
        const std::string added = "Skin " + std::to_string(n);
        // Reads back dock flag, edge, x and y in the order of the case's placed array.
        const std::array<int, 4> placed = {std::stoi(stored(added, kKeySkinDock)), std::stoi(stored(added, kKeyEdge)),
                                           std::stoi(stored(added, kKeySkinX)), std::stoi(stored(added, kKeySkinY))};
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(stored(added, kKeySkinPath), "other.qs");
    }
}

// Another language's word order needs each message translated whole, its values put in after:
// with every marked text in braces, a message glued from fragments shows braces inside it.
TEST_F(ControlPanelTest, EveryTextTheLauncherShowsIsTranslatedWholeBeforeItsValuesGoIn) {
    // Wraps each text passed to translation in braces, so a message put together from several
    // translated pieces shows braces inside it.
    platform.translation = [](const char* text) { return "{" + std::string(text) + "}"; };
    const std::string path = SettingsFilePath(platform);
    set("Skin 1", kKeySkinLip, "ten");
    LauncherProgram translated{platform, factory, dialog};
    ASSERT_TRUE(translated.start());
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"{In " + path + ", section [Skin 1], the value of skin_lip is \"ten\", which is "
                                       "not a number Quorvanta can use. Quorvanta uses 6 instead; the file keeps its "
                                       "text until the preferences are saved.}"});

    // Every caption of the menu, the skin's own entries with its name in them.
    std::vector<MenuItem> items = translated.menuItems();
    for (std::size_t n = 0; n < items.size(); ++n) {
        // Appends each entry's children to the list, so the index loop also reaches every nested
        // entry.
        for (const MenuItem& child : items[n].children) items.push_back(child);
        if (items[n].separator) continue;
        EXPECT_TRUE(items[n].caption.starts_with('{') && items[n].caption.ends_with('}')) << items[n].caption;
    }
    // The skin's name goes into one translated caption, not beside it.
    EXPECT_EQ(items[1].children[3].caption, "{Edit sample.qs in text editor..}");

    const std::string skin = platform.path("skins/sample.qs").string();
    const std::string broken = platform.path("skins/broken.qs").string();
    const std::string gone = platform.path("skins/gone.bmp").string();
    // Each step's action and the messages and notices it must give, compared whole.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> messages, notices;
    };
    const Step steps[] = {
        {"a launch that failed",
         [&] {
             // The launch's own reason is given already in braces, so only the launcher's sentence
             // around it is translated here.
             platform.launchResults = {LaunchResult{false, "{it failed.}"}};
             translated.runMenuCommand("mnunotepad");
         },
         {},
         {"{Quorvanta can't open " + skin + " in a text editor: {it failed.}}"}},
        {"a box that holds no number",
         [&] {
             translated.preferences().open();
             dialog.setText(F::txtLip, "ten");
             translated.preferences().save();
         },
         {"{{Lip} must be a number, not \"ten\". Correct the marked box and save again.}"},
         {}},
        {"a skin whose picture is missing",
         [&] {
             translated.preferences().open();
             dialog.setText(F::txtSkin1, "broken.qs");
             translated.preferences().save();
         },
         {"{Quorvanta can't show the skin " + broken + ": {its picture " + gone + " does not exist.}}"},
         {}},
        {"the about box", [&] { translated.runMenuCommand("mnuabout"); },
         {std::string("{") + kAboutText + "}"}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        platform.messages.clear();
        view().notices.clear();
        step.act();
        EXPECT_EQ(platform.messages, step.messages);
        EXPECT_EQ(view().notices, step.notices);
    }
    // With one launcher the caption has no launcher number.
    EXPECT_EQ(dialog.caption, "{Quorvanta Preferences}");
    // The login start's entry, the user's own, says what it is in the user's language.
    translated.runMenuCommand("mnustartatlogin");
    EXPECT_NE(platform.readFile("config/autostart/quorvanta.desktop")
                  .find("\nComment={Open programs, folders and web pages from a skinned launcher}\n"),
              std::string::npos);
}

// Each command launches the right thing once; a failure is shown as a notice on the window, never
// as a message, and neither ends the program nor closes the window.
TEST_F(ControlPanelTest, TheSetupAndHelpCommandsOpenTheSkinAndTheManualAndSayWhatFailed) {
    start();
    const std::string skin = platform.path("skins/sample.qs").string();
    // The skin editor program sits in the program folder; the skin path is passed to it after
    // "--".
    const std::string editor = platform.path("editor").string();
    const std::string manual = platform.path("docs/readme.html").string();
    struct Row {
        const char* command;
        Launch launch;
        std::string failure;
    };
    const Row rows[] = {
        {"mnunotepad", {Launch::Kind::textEditor, skin}, "Quorvanta can't open " + skin + " in a text editor: it failed."},
        {"mnuskineditor", {Launch::Kind::program, editor, {"--", skin}}, "Quorvanta can't start " + editor + ": it failed."},
        {"mnuhelp", {Launch::Kind::document, manual}, "Quorvanta can't open " + manual + ": it failed."},
    };
    // All three commands run first with launches that work, then with launches that fail.
    for (bool works : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.command) + (works ? "" : ", failing"));
            platform.launches.clear();
            view().notices.clear();
            // One result is queued for the single launch each command makes.
            platform.launchResults = {works ? LaunchResult() : LaunchResult{false, "it failed."}};
            program.runMenuCommand(row.command);
            EXPECT_EQ(platform.launches, std::vector<Launch>{row.launch});
            EXPECT_EQ(view().notices, works ? std::vector<std::string>{} : std::vector<std::string>{row.failure});
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(platform.endCount, 0);
            EXPECT_FALSE(view().closed);
        }
    }
}

// Two monitors side by side, the left 640 x 800 and the right 640 x 600, and a 20-pixel-wide skin:
// reloading must keep the window on the left monitor so it hides into that monitor's right edge
// again.
TEST_F(ControlPanelTest, ReloadSkinKeepsADockedWindowHiddenAtASharedEdgeOnItsOwnMonitor) {
    factory.monitors = {{0, 0, 640, 800}, {640, 0, 640, 600}};
    platform.writeFile("skins/sample.qs",
                       "[Init Skin]\nlauncher_build=18\nbmp_path=other.bmp\nbmp_width=20\nbmp_height=10\n");
    start();
    view().rect.left = 400 * 15;
    platform.cursor = {100, 100};
    program.window().TimerTick();
    // 634 = 640 - 6, the default lip showing; the window's middle, at 644, is past 640.
    ASSERT_EQ(view().leftPixels(), 634);  // hidden into the left monitor's right edge, its middle beyond
    program.runMenuCommand("mnureload");
    ASSERT_EQ(factory.views.size(), 2u);
    // 620 = 640 - 20: the reloaded window stands wholly on the left monitor.
    EXPECT_EQ(view().leftPixels(), 620);  // whole on the left monitor
    program.window().TimerTick();
    // The next tick hides it into the left monitor's right edge again.
    EXPECT_EQ(view().leftPixels(), 634);
}

// Reloading reads the skin file again, keeps the window where the user left it and its docking as
// stored; a skin that cannot be shown leaves the current window and its launch table.
TEST_F(ControlPanelTest, ReloadSkinReadsTheSkinAgainInPlaceOrKeepsTheWindowItCannotReplace) {
    set("Skin 1", kKeySkinDock, "0");
    start();
    // Moved since start, so the reload must keep this place, not the stored one.
    view().rect.left = 100 * 15;  // dragged elsewhere since the start
    view().rect.top = 50 * 15;
    const std::string settingsBefore = platform.readFile("quorvanta.ini");
    platform.writeFile("skins/sample.qs",
                       "[Init Skin]\nlauncher_build=18\nbmp_path=other.bmp\nbmp_width=20\nbmp_height=10\n"
                       "[Hotspot 1]\nhotspot_left=2\nhotspot_top=3\nhotspot_width=4\nhotspot_height=5\n"
                       "hotspot_path=/bin/true\nhotspot_tip=New\nhotspot_quit=0\nhotspot_type=file\n");
    program.runMenuCommand("mnureload");
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_EQ(factory.views.size(), 2u);
    // The first window was closed before it was destroyed.
    EXPECT_TRUE(factory.fates[0].closedFirst);
    FakeLauncherView& reloaded = factory.view(1);
    EXPECT_TRUE(reloaded.shown);
    EXPECT_EQ(reloaded.rect.left, 100 * 15);
    EXPECT_EQ(reloaded.rect.top, 50 * 15);
    EXPECT_EQ(reloaded.rect.width, 20 * 15);
    EXPECT_EQ(reloaded.rect.height, 10 * 15);
    EXPECT_EQ(reloaded.hotspots.at(1).tip, "New");
    EXPECT_FALSE(reloaded.timerEnabled);  // still floating
    // Entry 1 of the launch table is hotspot 1 from the reloaded skin.
    EXPECT_EQ(program.window().launchTable()[1].hotspot_path, "/bin/true");
    // Neither the settings nor the start chain are touched.
    EXPECT_EQ(platform.readFile("quorvanta.ini"), settingsBefore);
    // Reloading launches nothing.
    EXPECT_TRUE(platform.launches.empty());

    platform.writeFile("skins/sample.qs",
                       "[Init Skin]\nlauncher_build=18\nbmp_path=gone.bmp\nbmp_width=20\nbmp_height=10\n");
    program.runMenuCommand("mnureload");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].rfind("Quorvanta kept the skin it shows", 0), 0u);
    EXPECT_NE(platform.messages[0].find("gone.bmp does not exist."), std::string::npos);
    EXPECT_EQ(platform.endCount, 0);
    EXPECT_FALSE(reloaded.closed);
    // The window that stays is still the one the program uses.
    EXPECT_EQ(&program.view(), &reloaded);
    EXPECT_EQ(program.window().launchTable()[1].hotspot_path, "/bin/true");
    EXPECT_EQ(platform.readFile("quorvanta.ini"), settingsBefore);
}

// The login command writes the autostart entry or removes it; its mark reads whether the file
// exists, whoever wrote it, and a write that fails is said and leaves the mark off.
TEST_F(ControlPanelTest, StartAtLoginWritesAndRemovesTheAutostartEntryAndItsMarkFollowsTheFile) {
    start();
    const std::filesystem::path entry = platform.folder / "config/autostart/quorvanta.desktop";
    // Reads the menu again on each call, so the mark reflects the file as it is now.
    auto marked = [&] { return program.menuItems()[1].children[1].checked; };
    program.runMenuCommand("mnustartatlogin");
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_EQ(platform.readFile("config/autostart/quorvanta.desktop"),
              "[Desktop Entry]\nType=Application\nName=Quorvanta\n"
              "Comment=Open programs, folders and web pages from a skinned launcher\n"
              "Exec=\"" + platform.programFolder() + "/quorvanta\"\nIcon=quorvanta\nTerminal=false\n");
    EXPECT_TRUE(marked());
    program.runMenuCommand("mnustartatlogin");
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_FALSE(marked());
    EXPECT_TRUE(platform.messages.empty());

    // An entry put there by other means shows as set, and goes.
    platform.writeFile("config/autostart/quorvanta.desktop", "[Desktop Entry]\n");
    EXPECT_TRUE(marked());
    program.runMenuCommand("mnustartatlogin");
    EXPECT_FALSE(std::filesystem::exists(entry));

    // A folder that cannot be made: said, and nothing checked.
    std::filesystem::remove_all(platform.folder / "config/autostart");
    // A plain file where the folder belongs means the folder cannot be made.
    platform.writeFile("config/autostart", "not a folder");
    program.runMenuCommand("mnustartatlogin");
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Quorvanta could not write " + entry.string() +
                                                          ", so it will not start at login."});
    EXPECT_FALSE(marked());
}

TEST_F(ControlPanelTest, StartAtLoginRefusesAProgramPathNoEntryCanHold) {
    start();
    const std::filesystem::path entry = platform.folder / "config/autostart/quorvanta.desktop";
    // The program path now ends in a folder named with the bell control character, so no entry can
    // be written for it.
    platform.program = platform.folder / "bell\a";  // the launcher moved to a folder so named
    program.runMenuCommand("mnustartatlogin");
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Quorvanta could not write " + entry.string() +
                                                          ", so it will not start at login."});
    EXPECT_FALSE(program.menuItems()[1].children[1].checked);
}

// The Exec line of the entry for each program path, or nothing where no entry can hold the path.
// (The entries written are checked with the desktop's own readers in qt_platform_test.)
TEST(DesktopExec, TheEntryNamesAnyProgramPathDesktopsCanReadAndNoOther) {
    // Each row pairs a program path with the Exec text the entry must hold, or nullopt where
    // AutostartEntry must give no entry.
    const std::pair<std::string, std::optional<std::string>> rows[] = {
        {"/usr/bin/quorvanta", R"("/usr/bin/quorvanta")"},
        {"/opt/a\tb\nc\rd/quorvanta", R"("/opt/a\tb\nc\rd/quorvanta")"},
        {"/opt/caf\xc3\xa9 \xf0\x9f\x98\x80/quorvanta", "\"/opt/caf\xc3\xa9 \xf0\x9f\x98\x80/quorvanta\""},
        {"/opt/next\xc2\x85line/quorvanta", "\"/opt/next\xc2\x85line/quorvanta\""},  // U+0085 is text
        {"/opt/a=b/quorvanta", R"("/opt/a=b/quorvanta")"},
        // GIO looks for the program before it undoes the doubling of "%": it finds none.
        {"/opt/100%/quorvanta", std::nullopt},
        {"/opt/a %s/quorvanta", std::nullopt},
        // Not UTF-8: Latin-1, an overlong "/", a truncated sequence, a surrogate, past U+10FFFF.
        {"/opt/caf\xe9/quorvanta", std::nullopt},
        {"/opt/\xc0\xaf/quorvanta", std::nullopt},
        {"/opt/\xe2\x82/quorvanta", std::nullopt},
        {"/opt/\xed\xa0\x80/quorvanta", std::nullopt},
        {"/opt/\xf4\x90\x80\x80/quorvanta", std::nullopt},
        // Control characters without an escape.
        {"/opt/a\x01" "b/quorvanta", std::nullopt},
        {"/opt/a\x1b[1m/quorvanta", std::nullopt},
        {"/opt/a\x7f/quorvanta", std::nullopt},
    };
    for (const auto& [path, exec] : rows) {
        // Either the whole entry's text or nullopt.
        const std::optional<std::string> entry = AutostartEntry(path);
        if (!exec) {
            EXPECT_EQ(entry, std::nullopt) << path;
            continue;
        }
        ASSERT_TRUE(entry) << path;
        // "\nExec=" is 6 characters, so the value starts at at + 6 and runs to the next newline.
        const std::size_t at = entry->find("\nExec=");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(entry->substr(at + 6, entry->find('\n', at + 1) - at - 6), *exec) << path;
    }
}

TEST(DesktopExec, AnyPathReadsBackAsOneArgument) {
    const std::pair<const char*, const char*> rows[] = {
        {"/usr/bin/quorvanta", R"("/usr/bin/quorvanta")"},
        {"/opt/my apps/q", R"("/opt/my apps/q")"},
        {R"(/a"b)", R"("/a\\"b")"},
        {"/a$HOME", R"("/a\\$HOME")"},
        {"/a`b", R"("/a\\`b")"},
        {R"(/a\b)", R"("/a\\\\b")"},
        {"/100%/q", R"("/100%%/q")"},
        {"/a\nb\tc", R"("/a\nb\tc")"},
    };
    for (auto [path, exec] : rows) EXPECT_EQ(DesktopExecArgument(path), exec) << path;
}

// The same program folder laid out as an installed tree: settings and new skins per user,
// the rest found from the executables' folder.
class InstalledLayoutTest : public ControlPanelTest {
protected:
    // Replaces the base fixture's setup: no settings file is made in advance, and only sample.qs
    // is written before makeInstalled; the user's config and skins folders are made empty.
    void SetUp() override {
        platform.writeFile("skins/sample.qs",
                           "[Init Skin]\nlauncher_build=18\nbmp_path=sample.bmp\nbmp_width=8\nbmp_height=8\n");
        platform.writeBitmap("skins/sample.bmp", 8, 8);
        platform.makeInstalled();
        std::filesystem::create_directories(platform.folder / "config/quorvanta");
        std::filesystem::create_directories(platform.folder / "data/quorvanta/skins");
    }
    // dynamic_pointer_cast gives null when the view's region is not a FakeRegion or there is none,
    // and then the text is empty.
    std::string regionBitmap() {
        auto region = std::dynamic_pointer_cast<const testing::FakeRegion>(view().region);
        return region ? region->bitmapPath : std::string();
    }
};

// In an installed layout the settings file lives in the user's config folder and none is made
// beside the program; a skin in the user's skins folder is accepted, and one named like an
// installed skin is used in its place.
TEST_F(InstalledLayoutTest, SettingsAreTheUsersAndTheUsersSkinsComeFirst) {
    start();
    EXPECT_TRUE(platform.messages.empty());  // a new user's first start: nothing to alarm anyone about
    EXPECT_EQ(SettingsFilePath(platform), platform.path("config/quorvanta/quorvanta.ini").string());
    EXPECT_EQ(stored("Skin 1", kKeySkinPath), "sample.qs");
    EXPECT_FALSE(std::filesystem::exists(platform.path("bin/quorvanta.ini")));
    // The installed skin's picture is found under share/quorvanta/skins.
    EXPECT_EQ(regionBitmap(), platform.path("share/quorvanta/skins/sample.bmp").string());

    // A skin of the user's own, picture beside it, is accepted by the preferences and shown.
    platform.writeFile("data/quorvanta/skins/mine.qs",
                       "[Init Skin]\nlauncher_build=18\nbmp_path=mine.bmp\nbmp_width=30\nbmp_height=20\n");
    platform.writeBitmap("data/quorvanta/skins/mine.bmp", 30, 20);
    platform.messages.clear();
    fill({{F::txtSkin1, "mine.qs"}});
    program.preferences().save();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(regionBitmap(), platform.path("data/quorvanta/skins/mine.bmp").string());

    // The user's copy of an installed skin takes its place.
    platform.writeFile("data/quorvanta/skins/sample.qs",
                       "[Init Skin]\nlauncher_build=18\nbmp_path=mine.bmp\nbmp_width=30\nbmp_height=20\n");
    // sample.qs now exists in the user's folder too, with a 30 x 20 picture; the save must show
    // that one.
    fill({{F::txtSkin1, "sample.qs"}});
    program.preferences().save();
    EXPECT_EQ(regionBitmap(), platform.path("data/quorvanta/skins/mine.bmp").string());
    EXPECT_EQ(view().rect.width, 30 * 15);
}

// A hotspot path with a colon in its name is launched as a file under the name as written, found
// in the installed data folder.
TEST_F(InstalledLayoutTest, AFileNamedLikeAnAddressIsLookedForInTheInstalledDataFolder) {
    platform.writeFile("share/quorvanta/skins/sample.qs",
                       "[Init Skin]\nlauncher_build=18\nbmp_path=sample.bmp\nbmp_width=8\nbmp_height=8\n"
                       "[Hotspot 1]\nhotspot_left=0\nhotspot_top=0\nhotspot_width=4\nhotspot_height=4\n"
                       "hotspot_path=notes:2024.txt\nhotspot_tip=\nhotspot_quit=0\nhotspot_type=file\n");
    platform.writeFile("share/quorvanta/notes:2024.txt", "a file whose name looks like an address");
    start();
    platform.launches.clear();
    program.window().HotspotMouseUp(1, kLeftButton);
    EXPECT_EQ(platform.launches, (std::vector<Launch>{{Launch::Kind::file, "notes:2024.txt"}}));
}

// The skin editor, the manual and the launcher itself are found from the executables' folder, bin,
// and the documentation folder under share.
TEST_F(InstalledLayoutTest, ProgramsAndTheManualAreFoundFromTheExecutablesFolder) {
    start();
    const std::string skin = platform.path("share/quorvanta/skins/sample.qs").string();
    program.runMenuCommand("mnuskineditor");
    program.runMenuCommand("mnuhelp");
    dialog.texts[F::txtSkin2] = "sample.qs";
    program.preferences().addInstance();
    program.runMenuCommand("mnustartatlogin");
    // Three launches in this order; start at login writes the entry and launches nothing.
    EXPECT_EQ(platform.launches,
              (std::vector<Launch>{{Launch::Kind::program, platform.path("bin/quorvanta-editor").string(), {"--", skin}},
                                   {Launch::Kind::document, platform.path("share/doc/quorvanta/readme.html").string()},
                                   {Launch::Kind::program, platform.path("bin/quorvanta").string()}}));
    // The entry's Exec line names the installed launcher in quotes.
    EXPECT_NE(platform.readFile("config/autostart/quorvanta.desktop").find(
                  "\nExec=\"" + platform.path("bin/quorvanta").string() + "\"\n"),
              std::string::npos);
}

}  // namespace
}  // namespace quorvanta

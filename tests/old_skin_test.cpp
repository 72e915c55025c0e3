// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <fstream>
#include <sstream>

#include "editor_constants.h"
#include "fake_platform.h"
#include "pipe_watch.h"
#include "old_skin.h"
#include "skin_editor.h"

namespace quorvanta {
namespace {
using testing::FakePlatform;
using testing::Launch;

// Each field is cut or blank-padded to exactly its size: Field("10", 3) gives "10 ".
std::string Field(const std::string& text, std::size_t size) {
    std::string field = text.substr(0, size);
    field.resize(size, ' ');
    return field;
}

// One record is 410 bytes: a 200-byte bitmap name, four number fields of 3, 3, 2 and 2 bytes, and
// a 200-byte path.
std::string Record(const std::string& bitmap, const std::string& left, const std::string& top,
                   const std::string& width, const std::string& height, const std::string& path) {
    return Field(bitmap, 200) + Field(left, 3) + Field(top, 3) + Field(width, 2) + Field(height, 2) + Field(path, 200);
}

// Every read here allows up to 40 slots.
std::vector<OldSkinRecord> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadOldSkin(in, 40);
}

// The blank record after the last one is read past the end, and it stays in the result as the
// entry that ends the list.
TEST(ReadOldSkin, TakesRecordsUntilTheListEnds) {
    const std::string three = Record("face.bmp", "10", "20", "30", "40", "/bin/a") +
                              Record("face.bmp", "11", "21", "31", "41", "/bin/b") +
                              Record("face.bmp", "999", "0", "99", "1", "C:\\\xe9t\xe9\\x.exe");
    std::vector<OldSkinRecord> records = Read(three);
    ASSERT_EQ(records.size(), 4u);  // three and the read past the end
    EXPECT_EQ(records[0].bitmap, "face.bmp");
    EXPECT_EQ(records[0].numbers[3], 40.0f);
    EXPECT_EQ(records[1].path, "/bin/b");
    EXPECT_EQ(records[2].numbers[0], 999.0f);
    EXPECT_EQ(records[2].path, "C:\\\xe9t\xe9\\x.exe");  // bytes pass through
    EXPECT_EQ(records[3].bitmap, "");
    EXPECT_FALSE(records[3].numbers[0]);

    // A blank bitmap name with valid numbers ends the list after that record.
    records = Read(Record("face.bmp", "1", "2", "3", "4", "a") + Record("", "5", "6", "7", "8", "b") +
                   Record("face.bmp", "1", "1", "1", "1", "c"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].path, "b");

    // A truncated last record reads as if padded with blanks.
    std::string cut = Record("face.bmp", "1", "2", "3", "4", "/a/long/path");
    // 820 bytes are two whole records. Adding 215 bytes of the cut record gives 200 for the name,
    // 10 for the numbers and 5 path bytes, "/a/lo". The truncated record is followed by the blank
    // one read past the end.
    records = Read(three.substr(0, 820) + cut.substr(0, 215));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].path, "/a/lo");
    EXPECT_EQ(records[3].bitmap, "");

    // Numbers wider than their fields are cut by the fields' places: each field takes its bytes.
    records = Read(Field("face.bmp", 200) + "1234567890" + Field("x", 200) +
                   Field("face.bmp", 200) + "12 3 4 5 6" + Field("y", 200));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].numbers, (std::array<std::optional<float>, 4>{123, 456, 78, 90}));
    EXPECT_FALSE(records[1].numbers[1]);  // its top field, "3 4", is no number

    // Even empty input yields one entry, the blank record read past the end.
    EXPECT_EQ(Read("").size(), 1u);
    // The fixed seed makes the noise the same on every run. Its 5000 bytes hold 12 whole 410-byte
    // records and 80 bytes of a 13th, which is where the bound of 13 comes from.
    std::mt19937 random(7);
    std::string noise(5000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    EXPECT_LE(Read(noise).size(), 13u);

    std::string many;
    for (int n = 0; n < 50; ++n) many += Record("f.bmp", "1", "1", "1", "1", "p");
    // Fifty records are offered, and only as many as the 40 slots passed to ReadOldSkin come back.
    EXPECT_EQ(Read(many).size(), 40u);  // no slot beyond the fortieth
}

// importFile queues the dialog's answer before running the import command. The command takes that
// answer when it asks for a file, so the order of these two steps matters.
class OldImportTest : public ::testing::Test {
protected:
    void importFile(const std::string& name) {
        platform.dialogAnswers.push_back(FileDialogAnswer{platform.path(name).string(), 0});
        editor.runCommand("mnuimportv3");
    }
    FakePlatform platform;
    // Members are initialised in declaration order, so platform exists before the editor is given
    // it.
    SkinEditor editor{platform};
};

// The fixture is read in binary mode so its bytes arrive unchanged. The 64x232 bitmap is written
// beside it under the name the skin refers to.
TEST_F(OldImportTest, TheSampleImportsIntoTheFirstSlotsReadyForSaveAs) {
    platform.writeBitmap("old/sample.bmp", 64, 232);
    std::ifstream fixture(std::string(QUORVANTA_TEST_DATA) + "/skn/sample.skn", std::ios::binary);
    platform.writeFile("old/sample.skn", std::string(std::istreambuf_iterator<char>(fixture), {}));
    importFile("old/sample.skn");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.dialogRequests[0].title, "Import pre-1.0 skin..");
    // Slot 3 is shown and slot 4 is not, which agrees with a total of three counted from slot 1.
    EXPECT_EQ(editor.screen().total, "3");
    const auto& slots = editor.document().hotspot;
    EXPECT_TRUE(slots[3].shown);
    EXPECT_FALSE(slots[4].shown);
    EXPECT_EQ(slots[2].top, 112 * 15);
    EXPECT_EQ(slots[2].tempPath, "https://www.debian.org/");
    // The old format has no tip or type, so both are left empty.
    EXPECT_EQ(slots[1].temptip, "");
    EXPECT_EQ(slots[1].temphotspottype, "");
    // Only the picture's file name is kept, not the folder it was imported from.
    EXPECT_EQ(editor.document().bmppath, "sample.bmp");
    EXPECT_TRUE(editor.document().skinShown);
    EXPECT_EQ(editor.document().selected, 1);
    const EditorScreen& s = editor.screen();
    // A fresh import has no file of its own yet, so Save As is offered and Save is not.
    EXPECT_TRUE(s.saveAsEnabled);
    EXPECT_FALSE(s.saveEnabled);
    EXPECT_FALSE(s.importBmpEnabled);
    EXPECT_TRUE(s.importOldEnabled);

    // The saved file uses CRLF lines, and the imported hotspot gets hotspot_quit=0 and an empty
    // type.
    platform.dialogAnswers.push_back(FileDialogAnswer{platform.path("old/new.qs").string(), 0});
    editor.runCommand("mnusaveas");
    const std::string saved = platform.readFile("old/new.qs");
    EXPECT_NE(saved.find("[Hotspot 3]\r\nhotspot_left=22\r\nhotspot_top=172\r\n"), std::string::npos);
    EXPECT_NE(saved.find("hotspot_quit=0\r\nhotspot_type=\r\n"), std::string::npos);
}

// A missing picture gives one message, but the hotspots still come in. The second record's blank
// name ends the list, yet that record is still placed in slot 2 and shown. The total stays at 1,
// because only the named record is counted.
TEST_F(OldImportTest, AMissingPictureIsReportedAndTheHotspotsComeInAllTheSame) {
    platform.writeFile("old/lost.skn", Record("gone.bmp", "10", "10", "20", "20", "a") +
                                           Record("", "30", "30", "20", "20", "b"));
    importFile("old/lost.skn");
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgOldSkinBitmap});
    EXPECT_EQ(editor.screen().total, "1");
    EXPECT_TRUE(editor.document().hotspot[2].shown);  // the blank-named record: shown, not counted
    EXPECT_EQ(editor.document().hotspot[2].tempPath, "b");

    platform.messages.clear();
    // No answer is queued this time, so the dialog counts as cancelled. It is still asked for,
    // which is why there are two requests, and the document is left as it was.
    editor.runCommand("mnuimportv3");  // cancelled: nothing changes
    EXPECT_EQ(platform.dialogRequests.size(), 2u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(editor.screen().total, "1");
    EXPECT_EQ(editor.document().hotspotcount, 1);
    EXPECT_TRUE(editor.document().hotspot[1].shown);
    EXPECT_EQ(editor.document().bmppath, "gone.bmp");

    // 777 bytes of one filler byte give no usable record. The picture message appears again and
    // the total drops to 0.
    platform.writeFile("old/noise.skn", std::string(777, '\x7f'));
    importFile("old/noise.skn");
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgOldSkinBitmap});
    EXPECT_EQ(editor.screen().total, "0");
}

// PipeWatch makes a named pipe in the skin's place. readerSeen() staying false shows the import
// never opened it for reading, which could have blocked.
TEST_F(OldImportTest, APipeInThePlaceOfAnOldSkinIsNotOpened) {
    std::filesystem::create_directories(platform.path("old"));
    testing::PipeWatch watch(platform.path("old/pipe.skn").string());
    ASSERT_TRUE(watch.made);
    importFile("old/pipe.skn");
    EXPECT_FALSE(watch.readerSeen());
    EXPECT_EQ(editor.screen().total, "0");
}

// Help opens docs/readme.html from the program folder as a document. When the launch result
// reports failure, help shows kMsgNoHelp instead. The About panel stays up until aboutClicked() is
// called.
TEST_F(OldImportTest, HelpOpensThePageBesideTheProgramAndAboutShowsUntilClicked) {
    editor.runCommand("mnuhelp");
    EXPECT_EQ(platform.launches, (std::vector<Launch>{{Launch::Kind::document, platform.programFolder() + "/docs/readme.html"}}));
    EXPECT_TRUE(platform.messages.empty());
    platform.launchResults = {{false, "it failed."}};
    editor.runCommand("mnuhelp");
    EXPECT_EQ(platform.messages, std::vector<std::string>{kMsgNoHelp});

    editor.runCommand("mnuabout");
    EXPECT_TRUE(editor.screen().aboutShown);
    editor.aboutClicked();
    EXPECT_FALSE(editor.screen().aboutShown);
}

}  // namespace
}  // namespace quorvanta

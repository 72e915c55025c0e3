// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fake_platform.h"
#include "files.h"
#include "profile_store.h"
#include "storage_constants.h"
#include "text.h"
#include "test_files.h"
#include "unwritable_folder.h"

namespace quorvanta {
namespace {
namespace fs = std::filesystem;
using testing::NamesIn;
using testing::Utf16;

// One write is applied to the given bytes and the resulting bytes are returned. The padding test
// also uses this as the reference result.
std::string Written(std::string before, const char* section, const char* key, const char* value) {
    ProfileText text(std::move(before));
    text.write(section, key, value);
    return text.bytes();
}

struct WriteCase {
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// A translated message may put its placeholders in any order; a value read from a file or a path
// that holds a placeholder's name stays as it is.
TEST(Messages, EveryPlaceholderIsFilledOnceFromTheMessageAlone) {
    // Only the message's own text is scanned. So "%KEY%" inside the FILE value, and "%FILE%" as
    // the VALUE, are copied literally, while both %KEY% in the message are filled. A lone "%" that
    // starts no placeholder stays.
    EXPECT_EQ(FillPlaceholders("%KEY% in %FILE%: %VALUE% (%KEY%)", {{"%FILE%", "a%KEY%.ini"}, {"%KEY%", "skin_x"},
                                                                     {"%VALUE%", "%FILE%"}}),
              "skin_x in a%KEY%.ini: %FILE% (skin_x)");
    EXPECT_EQ(FillPlaceholders("100% sure, %NAME%", {{"%NAME%", "ok"}}), "100% sure, ok");
}

// New lines take the file's existing ending, LF or lone CR, and CRLF when there is none to copy. A
// missing final newline is added before anything is appended. A new key goes after the section's
// last non-blank line, comments included, and before trailing blank lines. Names match
// case-insensitively but keep their stored spelling. A changed line becomes plain key=value, while
// an unchanged value leaves its line untouched. Only the first of duplicate sections or keys is
// used.
TEST(ProfileText, WritesChangeOnlyTheLineConcerned) {
    const WriteCase cases[] = {
        {"LF file keeps LF", "[S]\na=1\n", "S", "b", "2", "[S]\na=1\nb=2\n"},
        {"lone CR file keeps CR", "[S]\ra=1\r", "S", "b", "2", "[S]\ra=1\rb=2\r"},
        {"new section in an LF file", "[S]\na=1\n", "T", "b", "2", "[S]\na=1\n[T]\nb=2\n"},
        {"missing final newline before a new section", "[S]\na=1", "T", "b", "2", "[S]\na=1\n[T]\nb=2\n"},
        {"missing final newline before a new key", "[S]\r\na=1", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
        {"header alone at the end", "[S]", "S", "a", "1", "[S]\r\na=1\r\n"},
        {"new key before the blank lines that end a section", "[S]\n; note\na=1\n\n  \n[T]\n", "S", "b", "2",
         "[S]\n; note\na=1\nb=2\n\n  \n[T]\n"},
        {"comment as the last line of a section", "[S]\na=1\n; end\n\n[T]\n", "S", "b", "2",
         "[S]\na=1\n; end\nb=2\n\n[T]\n"},
        {"existing key keeps its place and spelling, line becomes key=value", "[S]\n  Key  =  old  \nz=1\n", "s",
         "KEY", "new", "[S]\nKey=new\nz=1\n"},
        {"same value leaves spacing alone", "[S]\n key = same \n", "S", "key", "same", "[S]\n key = same \n"},
        {"only the first of duplicate sections is written", "[S]\na=1\n[T]\n[S]\nb=1\n", "S", "b", "2",
         "[S]\na=1\nb=2\n[T]\n[S]\nb=1\n"},
        {"first of duplicate keys is rewritten", "[S]\na=1\na=2\n", "S", "a", "3", "[S]\na=3\na=2\n"},
        {"keys before any section are not in a section", "a=0\n[S]\n", "S", "a", "1", "a=0\n[S]\na=1\n"},
        {"header with blanks and text after the bracket", "  [ S ] x\na=1\n", "S", "a", "2", "  [ S ] x\na=2\n"},
        {"bytes outside ASCII pass through", "[S]\nname=caf\xe9\n\xff\n", "S", "name", "\xe9t\xe9",
         "[S]\nname=\xe9t\xe9\n\xff\n"},
        {"empty file", "", "S", "a", "1", "[S]\r\na=1\r\n"},
        {"UTF-8 mark kept, first header found", "\xEF\xBB\xBF[S]\na=1\n", "S", "b", "2",
         "\xEF\xBB\xBF[S]\na=1\nb=2\n"},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", "S", "a", "1", "\xEF\xBB\xBF[S]\r\na=1\r\n"},
    };
    // The case description is streamed into each failure.
    for (const WriteCase& c : cases) {
        EXPECT_EQ(Written(c.before, c.section, c.key, c.value), c.after) << c.what;
    }
}

// Lines split on CR, CRLF and LF alike. Only the first section matching case-insensitively is
// searched, so b in the second [s] is not found. "[T]x" still opens T, while "[bad" opens nothing,
// so d stays in T. Values are trimmed and lose their surrounding quotes. A line containing "=" is
// a key even when it starts with ";".
TEST(ProfileText, ReadsByTheFirstSectionAndKeyOfAName) {
    ProfileText text("k=outside\r[S]\r\n; a=comment\nA = 1\na=2\n[s]\nb=3\n[T]x\n c = \"q\" \n[bad\nd=4\n");
    EXPECT_EQ(text.read("S", "a"), "1");
    EXPECT_EQ(text.read("S", "b"), std::nullopt);  // b is in the second [s]
    EXPECT_EQ(text.read("T", "c"), "q");
    EXPECT_EQ(text.read("T", "d"), "4");  // a line "[bad" without "]" is no header
    EXPECT_EQ(text.read("S", "k"), std::nullopt);
    EXPECT_EQ(text.read("S", "; a"), "comment");  // no comment syntax: a line with "=" is a key
}

// The UTF-8 mark is skipped before the first line, so "a=1" ahead of any header belongs to no
// section. All three Utf16 variants are detected as wide text, and none of them yields a key.
TEST(ProfileText, AUtf8MarkIsNoPartOfTheFirstLineAndWideTextHoldsNoKeys) {
    EXPECT_EQ(ProfileText("\xEF\xBB\xBF[S]\na=1\n").read("S", "a"), "1");
    EXPECT_EQ(ProfileText("\xEF\xBB\xBF" "a=1\n[S]\n").read("S", "a"), std::nullopt);
    for (const std::string& wide : {Utf16("[S]\r\na=1\r\n"), Utf16("[S]\r\na=1\r\n", true),
                                    Utf16("[S]\r\na=1\r\n", false, false)}) {
        EXPECT_TRUE(IsWideText(wide));
        EXPECT_EQ(ProfileText(wide).read("S", "a"), std::nullopt);
    }
    EXPECT_FALSE(IsWideText("[S]\r\n"));
    EXPECT_FALSE(IsWideText("\xEF\xBB\xBF[S]"));
}

class ProfileFileTest : public ::testing::Test {
protected:
    // The folder name carries the process id, so separate runs each get their own folder. Every
    // test's folder is removed again in TearDown.
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("quorvanta-profile-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        m_path = (m_folder / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }
    void put(const std::string& bytes) { std::ofstream(m_path, std::ios::binary) << bytes; }
    // A changed inode shows the file was replaced by a new one; an unchanged inode shows it was
    // left alone or rewritten in place.
    ino_t inode() const {
        struct stat st {};
        ::stat(m_path.c_str(), &st);
        return st.st_ino;
    }

    std::vector<std::string> entries() const { return NamesIn(m_folder); }

    fs::path m_folder;
    std::string m_path;
};

// The new file is renamed into place, yet it keeps the old 0640 mode. The folder ends with exactly
// one entry, so no temporary file remains.
TEST_F(ProfileFileTest, WriteReplacesTheFileAndLeavesNoTemporaryFile) {
    put("[S]\r\na=1\r\n");
    ::chmod(m_path.c_str(), 0640);
    ino_t before = inode();
    EXPECT_TRUE(WriteProfileString(m_path, "S", "a", "2"));
    EXPECT_NE(inode(), before);  // a new file renamed into place, not rewritten in place
    EXPECT_EQ(ReadFileBytes(m_path), "[S]\r\na=2\r\n");
    EXPECT_EQ(fs::status(m_path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

// Spacing differs but the value matches, so nothing is written: same inode, same bytes.
TEST_F(ProfileFileTest, WritingTheStoredValueLeavesTheFileUntouched) {
    put("[S]\na = 1\n");
    ino_t before = inode();
    EXPECT_TRUE(WriteProfileString(m_path, "S", "a", "1"));
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(ReadFileBytes(m_path), "[S]\na = 1\n");
}

// The file the link points at is replaced, and the link itself stays a link.
TEST_F(ProfileFileTest, WriteThroughASymbolicLinkKeepsTheLink) {
    put("[S]\na=1\n");
    const std::string link = (m_folder / "link.ini").string();
    fs::create_symlink(m_path, link);
    EXPECT_TRUE(WriteProfileString(link, "S", "a", "2"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadProfileString(m_path, "S", "a"), "2");
}

// Passing true starts from empty text, so [Old] is dropped. Both writes land in one file with CRLF
// lines, as in an empty file.
TEST_F(ProfileFileTest, EditStartingEmptyReplacesTheWholeFileInOneStep) {
    put("[Old]\nx=1\n");
    EXPECT_TRUE(EditProfileFile(m_path, true, [](ProfileText& text) {
        text.write("A", "a", "1");
        text.write("B", "b", "2");
    }));
    EXPECT_EQ(ReadFileBytes(m_path), "[A]\r\na=1\r\n[B]\r\nb=2\r\n");
}

// A failed read gives the default "", and the pipe is still a pipe afterwards.
TEST_F(ProfileFileTest, SomethingThatCannotBeReadIsNeitherWaitedForNorReplaced) {
    // A pipe in the file's place: reading it would block, replacing it would lose what it is.
    ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0);
    EXPECT_EQ(ReadProfileString(m_path, "S", "a"), "");
    EXPECT_FALSE(WriteProfileString(m_path, "S", "b", "2"));
    EXPECT_TRUE(fs::is_fifo(m_path));
}

// None of these modes has the owner write bit. The mode is set back to 0644 at the end of each
// pass so that put() can open the file on the next pass.
TEST_F(ProfileFileTest, AFileThatMayNotBeWrittenIsLeftAsItIs) {
    // The mode bits decide, also for the superuser, whom the system would let write anyway.
    const std::string before = "[S]\r\na=1\r\n";
    for (mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        put(before);
        ::chmod(m_path.c_str(), mode);
        const ino_t inodeBefore = inode();
        EXPECT_FALSE(WriteProfileString(m_path, "S", "a", "2"));
        EXPECT_FALSE(EditProfileFile(m_path, true, [](ProfileText& text) { text.write("T", "b", "1"); }));
        EXPECT_TRUE(WriteProfileString(m_path, "S", "a", "1"));  // a write that changes nothing needs no permission
        EXPECT_EQ(ReadFileBytes(m_path), before);
        EXPECT_EQ(inode(), inodeBefore);
        ::chmod(m_path.c_str(), 0644);
    }
}

// The bytes after the refused write match exactly, so nothing was appended or converted.
TEST_F(ProfileFileTest, AWideTextFileIsNeitherReadNorAppendedTo) {
    const std::string wide = Utf16("[S]\r\na=1\r\n");
    put(wide);
    EXPECT_EQ(ReadProfileString(m_path, "S", "a"), "");
    EXPECT_FALSE(WriteProfileString(m_path, "S", "a", "2"));
    EXPECT_EQ(ReadFileBytes(m_path), wide);
}

// The relative target is taken from the link's folder, so settings.ini is created in m_folder. A
// link to itself has nothing behind it, so that write fails.
TEST_F(ProfileFileTest, ADanglingLinkStaysALinkAndALoopIsNotReplaced) {
    const std::string link = (m_folder / "link.ini").string();
    fs::create_symlink("settings.ini", link);  // relative, to a file not made yet
    EXPECT_TRUE(WriteProfileString(link, "S", "a", "1"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(m_path), "[S]\r\na=1\r\n");

    const std::string loop = (m_folder / "loop.ini").string();
    fs::create_symlink("loop.ini", loop);
    EXPECT_FALSE(WriteProfileString(loop, "S", "a", "1"));
    EXPECT_TRUE(fs::is_symlink(loop));
}

// "theirs" is another user's folder that anyone may write to. "open" is sticky, as 01777 makes it.
// Only the user's own link in the sticky folder is followed. After each case, the user's file and
// the other user's file are unchanged and new.ini was never created. put() then restores the text
// for the next case.
TEST_F(ProfileFileTest, AWriteFollowsNoLinkAnotherUserCouldHavePutAndWritesNoFileOfTheirs) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving folders, links and files to another user needs root";
    constexpr uid_t kOther = testing::UnwritableFolder::kNobody;
    const std::string before = "[S]\r\na=1\r\n";
    put(before);
    const fs::path theirs = m_folder / "theirs";  // another user's, which the user may write to
    const fs::path open = m_folder / "open";      // the user's, where anyone may add files, as in /tmp
    fs::create_directories(theirs);
    fs::create_directories(open);
    ASSERT_EQ(::chown(theirs.c_str(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(open.c_str(), 01777), 0);
    fs::create_symlink(m_path, theirs / "quorvanta.ini");
    fs::create_symlink(m_folder / "new.ini", theirs / "new.ini");
    fs::create_symlink(m_folder, theirs / "folder");
    fs::create_symlink(m_path, open / "theirs.ini");
    ASSERT_EQ(::lchown((open / "theirs.ini").c_str(), kOther, kOther), 0);
    fs::create_symlink(m_path, open / "mine.ini");
    const fs::path othersFile = m_folder / "others.ini";
    std::ofstream(othersFile) << before;
    ASSERT_EQ(::chown(othersFile.c_str(), kOther, kOther), 0);

    struct Case {
        const char* what;
        fs::path path;
        bool written;
    };
    const Case cases[] = {
        {"a link in another user's folder, to a file of the user's", theirs / "quorvanta.ini", false},
        {"a dangling link in another user's folder, into a folder of the user's", theirs / "new.ini", false},
        {"a folder link in another user's folder, to a folder of the user's", theirs / "folder/settings.ini", false},
        {"another user's link in a folder open to all", open / "theirs.ini", false},
        {"a file another user owns, in a folder of the user's", othersFile, false},
        {"the user's own link in a folder open to all", open / "mine.ini", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WriteProfileString(c.path.string(), "S", "a", "2"), c.written);
        EXPECT_EQ(ReadFileBytes(m_path), c.written ? "[S]\r\na=2\r\n" : before);
        EXPECT_EQ(ReadFileBytes(othersFile.string()), before);
        EXPECT_FALSE(fs::exists(m_folder / "new.ini"));
        put(before);
    }

    // Refused, the write is reported as any write that fails.
    testing::FakePlatform platform;
    const std::string link = (theirs / "quorvanta.ini").string();
    EXPECT_FALSE(platform.storage().WritePrivateProfileString("S", "a", "2", link));
    EXPECT_EQ(platform.messages, std::vector<std::string>{FillPlaceholder(kMsgNotWritten, "%FILE%", link)});
    EXPECT_EQ(ReadFileBytes(m_path), before);
}

// A shared program folder, or a file system without owners (a FAT stick mounted for everyone),
// shows the settings as the superuser's: the user may still write them.
TEST_F(ProfileFileTest, AFileOfTheSuperusersThatTheUserMayWriteIsWritten) {
    // The lambda's 0 for success or 1 for failure is what RunAsWriter returns. The file's 0666
    // mode and the folder's 0777 let the other user write a file they do not own.
    if (::geteuid() != 0) GTEST_SKIP() << "writing as another user needs root";
    put("[S]\r\na=1\r\n");
    ASSERT_EQ(::chmod(m_path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(m_folder.c_str(), 0777), 0);
    EXPECT_EQ(testing::UnwritableFolder::RunAsWriter([&] { return WriteProfileString(m_path, "S", "a", "2") ? 0 : 1; }),
              0);
    EXPECT_EQ(ReadProfileString(m_path, "S", "a"), "2");
}

// Only names of the form ".settings.ini." plus six characters are the file's own temporaries, as
// Ab12Cd and zZ9900 are, and those go. A different file name, five characters, an extra suffix or
// no leading dot keeps a file in place. The expected list is sorted before comparing.
TEST_F(ProfileFileTest, AWriteRemovesTheTemporariesOfItsOwnFileThatAKilledWriterLeft) {
    put("[S]\r\na=1\r\n");
    const std::vector<std::string> others = {".other.ini.Ab12Cd", ".settings.ini.Ab12C", ".settings.ini.Ab12Cd.x",
                                             "settings.ini.Ab12Cd"};
    for (const std::string& name : others) std::ofstream(m_folder / name) << "x";
    std::ofstream(m_folder / ".settings.ini.Ab12Cd") << "[S]\r\na=";  // cut short by the kill
    std::ofstream(m_folder / ".settings.ini.zZ9900") << "";
    EXPECT_TRUE(WriteProfileString(m_path, "S", "a", "2"));
    std::vector<std::string> expected = others;
    expected.push_back("settings.ini");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
}

// The folder takes no new file, so the write must go into the file itself: same inode, 0664 kept,
// no other entry. The first write grows the file. The second replaces 100 x's with one y, so the
// exact result also proves no tail of the longer version remains.
TEST_F(ProfileFileTest, AFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    put("[S]\r\na=1\r\nlong=" + std::string(100, 'x') + "\r\n");
    ::chmod(m_path.c_str(), 0664);
    const ino_t before = inode();
    testing::UnwritableFolder folder(m_folder, m_path);
    ASSERT_TRUE(folder.ready());
    // Longer, then shorter: no byte of an earlier version may stay behind.
    EXPECT_EQ(testing::UnwritableFolder::RunAsWriter([&] {
                  const bool ok = WriteProfileString(m_path, "S", "b", "2") &&
                                  WriteProfileString(m_path, "S", "long", "y");
                  return ok ? 0 : 1;
              }),
              0);
    EXPECT_EQ(ReadFileBytes(m_path), "[S]\r\na=1\r\nlong=y\r\nb=2\r\n");
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(fs::status(m_path).permissions() & fs::perms::all, fs::perms(0664));
    EXPECT_EQ(entries(), std::vector<std::string>{"settings.ini"});

    // Where the file may not be written either, nothing is.
    ::chmod(m_path.c_str(), 0444);
    EXPECT_EQ(
        testing::UnwritableFolder::RunAsWriter([&] { return WriteProfileString(m_path, "S", "c", "3") ? 0 : 1; }),
        1);
    EXPECT_EQ(ReadProfileString(m_path, "S", "c"), "");
}

// Each text is padded with 1 and with 40 padding bytes. The padded text must read like the
// unpadded one for every key, whether parsed directly or read from the file. The next write must
// give exactly what writing to the unpadded text gives, so the padding disappears with that
// change.
TEST_F(ProfileFileTest, ThePaddingOfAnInterruptedRewriteReadsAsBlanksAndGoesWithTheNextChange) {
    // A writer killed before it cut a file it shrank in place left the new text padded to the old length.
    const char* texts[] = {"[S]\r\na=1\r\n[T]\r\nb=2\r\n", "[S]\na=1", "[S]\ra=1\r", "\xEF\xBB\xBF[S]\na=\"q\"\n",
                           "[S]\r\na=", "[S]", ""};
    const std::pair<const char*, const char*> keys[] = {{"S", "a"}, {"T", "b"}, {"S", "c"}};
    for (const char* text : texts) {
        for (std::size_t length : {1, 40}) {
            SCOPED_TRACE(::testing::Message() << '"' << text << "\" + " << length);
            const std::string padded = text + std::string(length, kRewritePadding);
            for (const auto& [section, key] : keys) {
                EXPECT_EQ(ProfileText(padded).read(section, key), ProfileText(text).read(section, key)) << key;
            }
            put(padded);
            EXPECT_EQ(ReadProfileString(m_path, "S", "a"), ProfileText(text).read("S", "a").value_or(""));
            EXPECT_TRUE(WriteProfileString(m_path, "S", "c", "3"));
            EXPECT_EQ(ReadFileBytes(m_path), Written(text, "S", "c", "3"));
        }
    }
}

// Reading a folder or a missing file gives the default, the read creates no file, and a write
// aimed at a folder fails.
TEST_F(ProfileFileTest, ReadingAFolderOrAMissingFileGivesTheDefault) {
    EXPECT_EQ(ReadProfileString(m_folder.string(), "S", "a"), "");
    EXPECT_EQ(ReadProfileString((m_folder / "none.ini").string(), "S", "a"), "");
    EXPECT_FALSE(fs::exists(m_folder / "none.ini"));
    EXPECT_FALSE(WriteProfileString(m_folder.string(), "S", "a", "1"));
}

}  // namespace
}  // namespace quorvanta

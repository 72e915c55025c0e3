// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "files.h"
#include "profile_store.h"
#include "test_files.h"
#include "unwritable_folder.h"

namespace quorvanta {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::ChildProcess;

// Whether the process has a temporary file of the named file open, that is, is inside a write.
bool HasTemporaryOpen(pid_t pid, const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code linkEc;
        if (fs::read_symlink(it->path(), linkEc).filename().string().rfind("." + name + ".", 0) == 0) {
            return true;
        }
    }
    return false;
}

// From here on the process is killed as it calls ftruncate, the step that cuts a file rewritten in
// place to its new length; false when the system does not allow it.
bool DieAtTheCut() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_ftruncate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Version i of a file: one value of a single repeated letter whose length changes from version to
// version, then an end line. A torn file shows a mix of letters, a wrong length or no end line.
char LetterOf(int version) {
    return static_cast<char>('a' + version % 26);
}
std::string ValueOf(int version, std::size_t base) {
    return std::string(base + std::size_t(version % 7) * 997, LetterOf(version));
}
std::string VersionOf(int version, std::size_t base) {
    return "[S]\r\nv=" + ValueOf(version, base) + "\r\nend=1\r\n";
}

// Whether value is a whole ValueOf(_, base).
bool IsWholeValue(const std::string& value, std::size_t base) {
    if (value.empty() || value[0] < 'a' || value[0] > 'z') return false;
    for (int version = value[0] - 'a'; version < 26 * 7; version += 26) {
        if (value == ValueOf(version, base)) return true;
    }
    return false;
}

// Whether bytes are one whole VersionOf(_, base).
bool IsWholeVersion(const std::string& bytes, std::size_t base) {
    const std::string head = "[S]\r\nv=", tail = "\r\nend=1\r\n";
    if (bytes.size() < head.size() + tail.size() || bytes.compare(0, head.size(), head) != 0 ||
        bytes.compare(bytes.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    return IsWholeValue(bytes.substr(head.size(), bytes.size() - head.size() - tail.size()), base);
}

class ProfileStress : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("quorvanta-stress-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        m_path = (m_folder / "quorvanta.ini").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The files beside the settings file: temporaries that writers left behind.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names = testing::NamesIn(m_folder);
        std::erase(names, fs::path(m_path).filename().string());
        return names;
    }

    // How long one write of a version takes here, so that kills can be timed to land inside writes.
    std::chrono::microseconds writeTime(std::size_t base) {
        const Clock::time_point start = Clock::now();
        for (int version = 1; version <= 4; ++version) {
            WriteProfileString(m_path, "S", "v", ValueOf(version, base));
        }
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start) / 4;
    }

    fs::path m_folder;
    std::string m_path;
};

TEST_F(ProfileStress, ConcurrentWritersLoseNoKey) {
    constexpr int kWriters = 6;
    constexpr int kKeysEach = 40;
    auto sectionOf = [](int w) { return (w % 2 == 0) ? std::string("Shared") : "Skin " + std::to_string(w); };
    std::vector<ChildProcess> children;
    for (int w = 0; w < kWriters; ++w) {
        // Half the writers share a section, so inserts into one section race too.
        children.emplace_back([&, w] {
            for (int k = 0; k < kKeysEach; ++k) {
                WriteProfileString(m_path, sectionOf(w), "w" + std::to_string(w) + "_" + std::to_string(k),
                                   std::to_string(k));
            }
            return 0;
        });
    }
    for (ChildProcess& child : children) ASSERT_EQ(child.exitCode(), 0);
    for (int w = 0; w < kWriters; ++w) {
        for (int k = 0; k < kKeysEach; ++k) {
            EXPECT_EQ(
                ReadProfileString(m_path, sectionOf(w), "w" + std::to_string(w) + "_" + std::to_string(k)),
                std::to_string(k))
                << "writer " << w << " key " << k;
        }
    }
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(ProfileStress, AWriterKilledAtAnyMomentLeavesAWholeFileAndTheNextWriteItsTemporary) {
    const std::size_t kBase = 200000;
    ASSERT_TRUE(ReplaceFileContent(m_path, VersionOf(0, kBase)));
    const auto window = writeTime(kBase) * 3;

    std::mt19937 random(12345);
    int roundsThatSawAWrite = 0;
    std::size_t mostLeftovers = 0;
    for (int round = 0; round < 25; ++round) {
        const std::string before = *ReadFileBytes(m_path);
        ChildProcess writer([&] {
            for (int version = round;; ++version) {
                WriteProfileString(m_path, "S", "v", ValueOf(version, kBase));
            }
            return 0;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (window.count() + 1)));
        writer.kill();

        std::optional<std::string> bytes = ReadFileBytes(m_path);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(IsWholeVersion(*bytes, kBase)) << "round " << round;
        if (*bytes != before) ++roundsThatSawAWrite;
        // Each writer clears what the one killed before it left: at most the last one's stays.
        mostLeftovers = std::max(mostLeftovers, leftovers().size());
        ASSERT_LE(leftovers().size(), 1u) << "round " << round;
    }
    EXPECT_GT(roundsThatSawAWrite, 0);  // the writers did get to replace the file
    ASSERT_TRUE(WriteProfileString(m_path, "S", "end", "2"));
    EXPECT_EQ(leftovers(), std::vector<std::string>{})
        << "at most " << mostLeftovers << " were left by a kill";
}

TEST_F(ProfileStress, WritersKilledWhileOthersWriteCostTheOthersNothing) {
    const std::size_t kBase = 100000;
    ASSERT_TRUE(ReplaceFileContent(m_path, VersionOf(0, kBase)));

    constexpr int kWriters = 3;
    constexpr int kKeysEach = 30;
    std::vector<ChildProcess> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (int k = 0; k < kKeysEach; ++k) {
                if (!WriteProfileString(m_path, "W" + std::to_string(w), "k" + std::to_string(k),
                                        std::to_string(k))) {
                    return 1;
                }
            }
            return 0;
        });
    }
    // Meanwhile writers of the long value are killed one after another, each once it has its
    // temporary file open, so that it dies holding the lock and leaves the temporary behind.
    int killedMidWrite = 0;
    for (int round = 0; round < 12; ++round) {
        ChildProcess victim([&] {
            for (int version = round;; ++version) {
                WriteProfileString(m_path, "S", "v", ValueOf(version, kBase));
            }
            return 0;
        });
        // Killed the moment its temporary is seen: on a file system without real syncs (tmpfs) the
        // file is open for so short a time that a second look would rarely find it again.
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
        bool seen = false;
        while (!(seen = HasTemporaryOpen(victim.pid(), "quorvanta.ini")) && Clock::now() < limit)
            std::this_thread::yield();
        victim.kill();
        if (seen) ++killedMidWrite;
    }
    EXPECT_GT(killedMidWrite, 0);
    for (ChildProcess& writer : writers) ASSERT_EQ(writer.exitCode(), 0);

    const std::string bytes = *ReadFileBytes(m_path);
    const ProfileText text(bytes);
    for (int w = 0; w < kWriters; ++w) {
        for (int k = 0; k < kKeysEach; ++k) {
            EXPECT_EQ(text.read("W" + std::to_string(w), "k" + std::to_string(k)), std::to_string(k))
                << "writer " << w << " key " << k;
        }
    }
    const std::size_t value = bytes.find("\r\nv=") + 4;  // read from the bytes: a key's read is cut at 199
    EXPECT_TRUE(IsWholeValue(bytes.substr(value, bytes.find("\r\n", value) - value), kBase));
    EXPECT_EQ(text.read("S", "end"), "1");
    ASSERT_TRUE(WriteProfileString(m_path, "S", "end", "2"));
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(ProfileStress, AWriterKilledBeforeItCutsAFileItShrankInPlaceLeavesTheNewSettings) {
    // The end of the old file holds a section that the new one has not.
    const std::string before = "[S]\r\na=1\r\nlong=" + std::string(2000, 'x') + "\r\n[T]\r\nb=2\r\n";
    ASSERT_TRUE(ReplaceFileContent(m_path, before));
    testing::UnwritableFolder folder(m_folder, m_path);
    ASSERT_TRUE(folder.ready());
    constexpr int kNoFilter = 3;
    const int written = ChildProcess(testing::UnwritableFolder::AsWriter([&] {
                            if (!DieAtTheCut()) return kNoFilter;
                            EditProfileFile(m_path, true, [](ProfileText& text) { text.write("S", "a", "2"); });
                            return 0;
                        })).exitCode();
    if (written == kNoFilter) GTEST_SKIP() << "this system does not let a test stop a process at a system call";
    ASSERT_EQ(written, -1) << "the writer should have died as it cut the file";

    const std::string after = "[S]\r\na=2\r\n";
    const std::string bytes = *ReadFileBytes(m_path);
    ASSERT_EQ(bytes.size(), before.size());
    EXPECT_EQ(bytes.substr(0, after.size()), after);
    const ProfileText text(bytes);
    EXPECT_EQ(text.read("S", "a"), "2");
    EXPECT_EQ(text.read("S", "long"), std::nullopt);
    EXPECT_EQ(text.read("T", "b"), std::nullopt);

    EXPECT_EQ(testing::UnwritableFolder::RunAsWriter([&] { return WriteProfileString(m_path, "S", "c", "3") ? 0 : 1; }),
              0);
    EXPECT_EQ(ReadFileBytes(m_path), after + "c=3\r\n");  // the padding is gone
}

// Readers in other processes, reading as the launcher does, while one process writes version after
// version: whether the file is replaced or, in a folder that takes no new file, rewritten in place.
class ProfileReaders : public ProfileStress, public ::testing::WithParamInterface<bool> {};

TEST_P(ProfileReaders, NeverSeeAPartlyWrittenFile) {
    const bool inPlace = GetParam();
    const std::size_t kBase = 60000;
    constexpr int kVersions = 60;
    ASSERT_TRUE(ReplaceFileContent(m_path, VersionOf(0, kBase)));
    std::optional<testing::UnwritableFolder> folder;
    if (inPlace) {
        folder.emplace(m_folder, m_path);
        ASSERT_TRUE(folder->ready());
    }
    auto inode = [&] {
        struct stat st {};
        ::stat(m_path.c_str(), &st);
        return st.st_ino;
    };
    const ino_t before = inode();

    // The readers are processes of the writer's user: the lock they take turns on is the user's own.
    const auto asWriter = [&](const std::function<int()>& body) {
        return inPlace ? testing::UnwritableFolder::AsWriter(body) : body;
    };
    std::vector<ChildProcess> readers;
    for (int r = 0; r < 2; ++r) {
        readers.emplace_back(asWriter([&] {
            // Reads until the last version shows; every read must be one whole version.
            const Clock::time_point limit = Clock::now() + std::chrono::seconds(30);
            for (;;) {
                std::optional<std::string> bytes = ReadProfileBytes(m_path);
                if (!bytes || !IsWholeVersion(*bytes, kBase)) return 1;
                if (*bytes == VersionOf(kVersions, kBase)) return 0;
                if (Clock::now() > limit) return 2;
            }
        }));
    }
    const int written = ChildProcess(asWriter([&] {
                            for (int version = 1; version <= kVersions; ++version) {
                                if (!WriteProfileString(m_path, "S", "v", ValueOf(version, kBase))) return 1;
                            }
                            return 0;
                        })).exitCode();
    EXPECT_EQ(written, 0);
    for (ChildProcess& reader : readers) {
        if (written != 0) reader.kill();  // the last version will not come
        EXPECT_EQ(reader.exitCode(), 0) << "1: a torn read, 2: the last version never showed";
    }
    EXPECT_EQ(ReadFileBytes(m_path), VersionOf(kVersions, kBase));
    if (inPlace) {
        EXPECT_EQ(inode(), before);  // (a replaced file may get the freed number again)
    }
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ReplacedOrInPlace, ProfileReaders, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "InPlace" : "Replaced";
                         });

}  // namespace
}  // namespace quorvanta

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "files.h"
#include "profile_store.h"

namespace quorvanta {
namespace {
namespace fs = std::filesystem;

class ProfileStress : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("quorvanta-stress-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        m_path = (m_folder / "quorvanta.ini").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
    std::string m_path;
};

TEST_F(ProfileStress, ConcurrentWritersLoseNoKey) {
    constexpr int kWriters = 6;
    constexpr int kKeysEach = 40;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int k = 0; k < kKeysEach; ++k) {
                // Half the writers share a section, so inserts into one section race too.
                std::string section = (w % 2 == 0) ? "Shared" : "Skin " + std::to_string(w);
                WriteProfileString(m_path, section, "w" + std::to_string(w) + "_" + std::to_string(k),
                                   std::to_string(k));
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int w = 0; w < kWriters; ++w) {
        std::string section = (w % 2 == 0) ? "Shared" : "Skin " + std::to_string(w);
        for (int k = 0; k < kKeysEach; ++k) {
            EXPECT_EQ(ReadProfileString(m_path, section, "w" + std::to_string(w) + "_" + std::to_string(k)),
                      std::to_string(k))
                << "writer " << w << " key " << k;
        }
    }
}

TEST_F(ProfileStress, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    // Each version of the file holds one long value of a single repeated letter; a torn file would
    // show a mix of letters, a cut value or a missing line.
    const std::size_t kLength = 200000;
    auto content = [&](char letter) { return "[S]\r\nv=" + std::string(kLength, letter) + "\r\nend=1\r\n"; };
    ASSERT_TRUE(ReplaceFileAtomically(m_path, content('a')));
    // A write's length depends on the disk and the build (the sanitizers make it several times
    // longer), so the kills spread over a few writes' time measured here, not a fixed span.
    auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(WriteProfileString(m_path, "S", "v", std::string(kLength, 'a')));
    auto oneWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
    const auto killSpan = static_cast<unsigned>(4 * oneWrite.count() + 1);

    std::mt19937 random(12345);
    std::set<char> lettersSeen;
    for (int round = 0; round < 25; ++round) {
        int firstWriteDone[2];
        ASSERT_EQ(::pipe(firstWriteDone), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 1;; ++i) {
                WriteProfileString(m_path, "S", "v", std::string(kLength, static_cast<char>('a' + i % 26)));
                if (i == 1) (void)!::write(firstWriteDone[1], "", 1);
            }
        }
        // From the writer's second write on, every moment of a write is a candidate for the kill.
        char done = 0;
        (void)!::read(firstWriteDone[0], &done, 1);
        ::close(firstWriteDone[0]);
        ::close(firstWriteDone[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % killSpan));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        std::optional<std::string> bytes = ReadFileBytes(m_path);
        ASSERT_TRUE(bytes);
        ASSERT_EQ(bytes->size(), content('a').size()) << "round " << round;
        char letter = (*bytes)[7];
        ASSERT_EQ(*bytes, content(letter)) << "round " << round;
        lettersSeen.insert(letter);
    }
    // The kills fell after different numbers of whole writes, not all at one point of the cycle.
    EXPECT_GT(lettersSeen.size(), 1u);
}

}  // namespace
}  // namespace quorvanta

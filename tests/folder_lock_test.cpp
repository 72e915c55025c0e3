// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "child_process.h"
#include "fake_platform.h"
#include "files.h"
#include "platform.h"
#include "profile_store.h"
#include "scoped_variable.h"
#include "unwritable_folder.h"

namespace quorvanta {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::ChildProcess;
using testing::ScopedVariable;
using testing::UnwritableFolder;

constexpr std::chrono::seconds kWait{kLockWaitSeconds};

// One byte from a child process to the test, through a pipe.
class ChildSignal {
public:
    ChildSignal() {
        if (::pipe(m_fds) != 0) m_fds[0] = m_fds[1] = -1;
    }
    ~ChildSignal() {
        for (int fd : m_fds) {
            if (fd >= 0) ::close(fd);
        }
    }
    ChildSignal(const ChildSignal&) = delete;
    ChildSignal& operator=(const ChildSignal&) = delete;

    // In the child.
    void tell(char byte) { (void)!::write(m_fds[1], &byte, 1); }

    // In the test, once the child is started: its byte, or '\0' when it ended without one or
    // gave none within ten seconds.
    char wait() {
        if (m_fds[1] >= 0) ::close(m_fds[1]);
        m_fds[1] = -1;
        pollfd ready{m_fds[0], POLLIN, 0};
        char byte = '\0';
        if (::poll(&ready, 1, 10000) == 1 && ::read(m_fds[0], &byte, 1) != 1) byte = '\0';
        return byte;
    }

private:
    int m_fds[2];
};

// In a child that waits until it is killed: it goes with the test program even when that is ended
// by a HangGuard, which runs no destructor.
void EndWithTheTest() { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }

// What the holder's program is called; a message that fills in its placeholders leaves this one.
constexpr const char* kHolderName = "holder %1";

// A child process, named kHolderName, that holds the folder's lock until it is killed.
ChildProcess HoldLock(const fs::path& folder) {
    ChildSignal held;
    ChildProcess holder([&] {
        EndWithTheTest();
        ::prctl(PR_SET_NAME, kHolderName);
        const FolderLock lock(folder.string());
        held.tell('h');
        for (;;) ::pause();
        return 0;
    });
    EXPECT_EQ(held.wait(), 'h') << "the holder did not take the lock";
    return holder;
}

// Ends the test program when a wait outlasts the given time, rather than letting it hang.
class HangGuard {
public:
    explicit HangGuard(std::chrono::seconds limit) { ::alarm(static_cast<unsigned>(limit.count())); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

std::string ThisUser() {
    const passwd* account = ::getpwuid(::geteuid());
    return account ? account->pw_name : std::to_string(::geteuid());
}

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quorvanta-lock-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_base = pattern;
        m_folder = m_base / "settings";
        fs::create_directories(m_folder);
        m_path = (m_folder / "quorvanta.ini").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_base, ec);
    }

    fs::path m_base;
    fs::path m_folder;
    std::string m_path;
};

TEST_F(FolderLockTest, AnotherUserCanNeitherOpenTheLockFileNorMakeAWriteWait) {
    if (::geteuid() != 0) GTEST_SKIP() << "running a process as another user needs root";
    // Open to all, as the settings folder used to be made, inside a folder others may enter.
    ASSERT_EQ(::chmod(m_base.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    { const FolderLock made(m_folder.string()); }
    const std::string lockFile = LockFileOf(m_folder.string());
    ASSERT_NE(lockFile, "");
    struct stat info {};
    EXPECT_EQ(::stat(lockFile.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_uid, ::geteuid());

    // The other user locks what it can open: the folder itself, and the lock file if it could.
    ChildSignal locked;
    ChildProcess other(UnwritableFolder::AsWriter([&] {
        EndWithTheTest();  // (a new user clears what the child was told before)
        const int folder = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int file = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (folder >= 0) ::flock(folder, LOCK_EX);
        if (file >= 0) ::flock(file, LOCK_EX);
        locked.tell(folder < 0 ? 'n' : file >= 0 ? 'f' : 'd');
        for (;;) ::pause();
        return 0;
    }));
    ASSERT_EQ(locked.wait(), 'd') << "n: it could not lock the folder, f: it could open the lock file";

    // The write runs in a child, so that one that waits without end is stopped.
    const Clock::time_point start = Clock::now();
    const int written = ChildProcess([&] {
                            ::alarm(3 * kLockWaitSeconds);
                            std::string told;
                            SetLockNotice([&](const std::string& text) { told += text; });
                            return WriteProfileString(m_path, "S", "a", "1") && told.empty() ? 0 : 1;
                        }).exitCode();
    EXPECT_EQ(written, 0) << "-1: the write waited until it was stopped, 1: it failed or told of a lock";
    EXPECT_LT(Clock::now() - start, kWait / 2);
    EXPECT_EQ(ReadProfileString(m_path, "S", "a"), "1");
}

TEST_F(FolderLockTest, ALockKeptPastTheWaitIsGoneOnWithoutAndToldOfOnce) {
    const HangGuard guard(kWait * 6);
    testing::FakePlatform platform;  // the notice shows in its message box
    ChildProcess holder = HoldLock(m_folder);
    ::testing::internal::CaptureStderr();
    const Clock::time_point start = Clock::now();
    {
        const ProfileLock lock(platform.storage(), m_path);
        EXPECT_GE(Clock::now() - start, kWait);
        EXPECT_LT(Clock::now() - start, kWait * 2);
        EXPECT_TRUE(platform.storage().WritePrivateProfileString("S", "a", "1", m_path));
        EXPECT_EQ(platform.messages, std::vector<std::string>{}) << "told while this process holds a lock";
    }
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string& told = platform.messages[0];
    for (const std::string& part : {m_folder.string(), LockFileOf(m_folder.string()),
                                    "process " + std::to_string(holder.pid()) + " (" + kHolderName + ")",
                                    "user " + ThisUser()}) {
        EXPECT_NE(told.find(part), std::string::npos) << part << " is not in: " << told;
    }
    EXPECT_EQ(standardError, told + "\n");

    // While the lock is not had, it is not waited for again, nor told of again.
    Clock::time_point again = Clock::now();
    EXPECT_TRUE(platform.storage().WritePrivateProfileString("S", "b", "2", m_path));
    EXPECT_LT(Clock::now() - again, kWait / 2);
    holder.kill();
    EXPECT_TRUE(platform.storage().WritePrivateProfileString("S", "c", "3", m_path));

    // Once had, it is waited for again.
    ChildProcess next = HoldLock(m_folder);
    again = Clock::now();
    EXPECT_TRUE(platform.storage().WritePrivateProfileString("S", "d", "4", m_path));
    EXPECT_GE(Clock::now() - again, kWait);
    EXPECT_EQ(platform.messages.size(), 1u);
    next.kill();
    EXPECT_EQ(ReadProfileBytes(m_path), "[S]\r\na=1\r\nb=2\r\nc=3\r\nd=4\r\n");
}

TEST_F(FolderLockTest, TheLockFileLiesWhereOnlyTheUserCanGo) {
    const std::string user = std::to_string(::geteuid());
    const fs::path runtime = m_base / "runtime";
    const fs::path temp = m_base / "temp";
    fs::create_directories(runtime);
    fs::create_directories(temp);
    ::chmod(runtime.c_str(), 0700);
    {
        const ScopedVariable variable("XDG_RUNTIME_DIR", runtime.string());
        const std::string file = LockFileOf(m_folder.string());
        EXPECT_EQ(fs::path(file).parent_path(), runtime);
        // What has the file's name is not followed, nor waited for.
        fs::create_symlink(m_base / "elsewhere", file);
        const Clock::time_point start = Clock::now();
        { const FolderLock lock(m_folder.string()); }
        EXPECT_LT(Clock::now() - start, kWait / 2);
        EXPECT_FALSE(fs::exists(m_base / "elsewhere"));
    }
    const ScopedVariable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedVariable tempFolder("TMPDIR", temp.string());
    {
        const std::string file = LockFileOf(m_folder.string());
        EXPECT_EQ(fs::path(file).parent_path(), temp / ("quorvanta-locks-" + user));
        { const FolderLock lock(m_folder.string()); }
        EXPECT_EQ(fs::status(temp / ("quorvanta-locks-" + user)).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user in the temporary folder needs root";
    // Another user got the name first: neither that folder nor a link there is used.
    fs::remove_all(temp / ("quorvanta-locks-" + user));
    fs::create_directories(temp / ("quorvanta-locks-" + user));
    ASSERT_EQ(::chown((temp / ("quorvanta-locks-" + user)).c_str(), UnwritableFolder::kNobody, 0), 0);
    ::chmod((temp / ("quorvanta-locks-" + user)).c_str(), 0700);
    EXPECT_EQ(LockFileOf(m_folder.string()), "");
    fs::remove_all(temp / ("quorvanta-locks-" + user));
    fs::create_directory_symlink(runtime, temp / ("quorvanta-locks-" + user));
    EXPECT_EQ(LockFileOf(m_folder.string()), "");
    EXPECT_TRUE(WriteProfileString(m_path, "S", "a", "1"));  // unlocked, as where no lock file is to be had
}

}  // namespace
}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "fake_platform.h"
#include "layout.h"
#include "scoped_variable.h"

namespace quorvanta {
namespace {

// The fake platform's folder holds skins/, so ChooseLayout treats it as portable and keeps every
// path inside it. The same folder's usr/bin has no skins beside it, so that call gives the
// installed layout. Settings then live in the user's config folder, and shared files live in a
// share folder that sits beside bin. The autostart file comes from the user's config folder in
// both layouts.
TEST(Layout, AProgramFolderWithSkinsIsPortableAndAnyOtherIsInstalled) {
    testing::FakePlatform platform;  // a temporary folder holding skins/
    const std::string folder = platform.folder.string();
    // The installed case needs a real program folder that has no skins/ of its own.
    std::filesystem::create_directories(platform.folder / "usr/bin");
    // Fixed user folders keep the expected paths independent of the environment the test runs in.
    const UserFolders user{"/home/u/.config", "/home/u/.local/share"};

    const ProgramLayout portable = ChooseLayout(folder, user);
    EXPECT_FALSE(portable.installed);
    EXPECT_EQ(portable.baseFolder, folder);
    EXPECT_EQ(portable.settingsFolder, folder);
    EXPECT_EQ(portable.skinsFolders, std::vector<std::string>{folder + "/skins"});
    EXPECT_EQ(portable.docsFolder, folder + "/docs");
    EXPECT_EQ(portable.launcherProgram, folder + "/quorvanta");
    EXPECT_EQ(portable.editorProgram, folder + "/editor");
    EXPECT_EQ(portable.autostartFile, "/home/u/.config/autostart/quorvanta.desktop");

    // Trace: folder/usr/bin goes up to folder/usr, then into share/quorvanta for the base folder
    // and share/doc/quorvanta for the docs.
    const ProgramLayout installed = ChooseLayout(folder + "/usr/bin", user);
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.baseFolder, folder + "/usr/share/quorvanta");
    EXPECT_EQ(installed.settingsFolder, "/home/u/.config/quorvanta");
    // The order matters: the user's own data folder is searched before the shared skins.
    EXPECT_EQ(installed.skinsFolders,
              (std::vector<std::string>{"/home/u/.local/share/quorvanta/skins", folder + "/usr/share/quorvanta/skins"}));
    EXPECT_EQ(installed.docsFolder, folder + "/usr/share/doc/quorvanta");
    EXPECT_EQ(installed.launcherProgram, folder + "/usr/bin/quorvanta");
    // The installed editor carries the quorvanta- prefix, where the portable one is plain
    // "editor".
    EXPECT_EQ(installed.editorProgram, folder + "/usr/bin/quorvanta-editor");
    EXPECT_EQ(installed.autostartFile, "/home/u/.config/autostart/quorvanta.desktop");
}

using testing::ScopedVariable;

// HOME is fixed so the fallbacks are predictable. A relative path ("relative/conf", "./data") or
// an empty value for either XDG variable is ignored just like an unset one, and each falls back to
// a folder under HOME.
TEST(Layout, UserFoldersIgnoreRelativeAndEmptyXdgVariables) {
    const ScopedVariable home("HOME", "/home/u");
    struct Case {
        std::optional<std::string> config, data;
        std::string wantConfig, wantData;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "/home/u/.config", "/home/u/.local/share"},
        {"/x/conf", "/x/data", "/x/conf", "/x/data"},
        {"relative/conf", "./data", "/home/u/.config", "/home/u/.local/share"},
        {"", "", "/home/u/.config", "/home/u/.local/share"},
    };
    for (const Case& c : cases) {
        // A nullopt value stands for an unset variable, as the "(unset)" label in the failure
        // messages shows.
        const ScopedVariable config("XDG_CONFIG_HOME", c.config);
        const ScopedVariable data("XDG_DATA_HOME", c.data);
        const UserFolders folders = UserFoldersFromEnvironment();
        // The streamed text names the input that failed, so one loop can cover all the cases.
        EXPECT_EQ(folders.config, c.wantConfig) << c.config.value_or("(unset)");
        EXPECT_EQ(folders.data, c.wantData) << c.data.value_or("(unset)");
    }
}

// XDG_RUNTIME_DIR is taken only when it names an absolute, existing folder with no group or other
// permission bits. Every refused case expects the same fallback, which is worked out here
// independently of the code under test.
TEST(Layout, TheRuntimeFolderIsOnlyAnAbsoluteFolderOfTheUsersOwn) {
    testing::FakePlatform platform;
    const std::filesystem::path own = platform.folder / "run", open = platform.folder / "open";
    std::filesystem::create_directories(own);
    std::filesystem::create_directories(open);
    ::chmod(own.c_str(), 0700);
    ::chmod(open.c_str(), 0755);
    // This names the acceptable 0700 folder, but relatively, so it must still be refused.
    const std::string relative = std::filesystem::relative(own).string();
    // Without a folder of its own in the variable, the session's, where the system has one.
    const std::string session = "/run/user/" + std::to_string(::getuid());
    // The fallback follows the same rule for /run/user/<uid>: it must be a directory owned by
    // getuid() with (st_mode & 077) == 0. For example, 0700 & 077 is 0 and passes, while 0755 &
    // 077 is 055 and fails. Where no such folder exists, the expected result is "".
    struct stat info {};
    const std::string other = ::stat(session.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
                                      info.st_uid == ::getuid() && (info.st_mode & 077) == 0
                                  ? session
                                  : "";
    struct Case {
        std::optional<std::string> value;
        std::string want;
    };
    const Case cases[] = {
        {own.string(), own.string()},
        {std::nullopt, other},
        {relative, other},  // the same folder, named relatively
        {open.string(), other},  // others may enter it
        {(platform.folder / "none").string(), other},
    };
    for (const Case& c : cases) {
        const ScopedVariable runtime("XDG_RUNTIME_DIR", c.value);
        EXPECT_EQ(UserRuntimeFolder(), c.want) << c.value.value_or("(unset)");
    }
}

}  // namespace
}  // namespace quorvanta

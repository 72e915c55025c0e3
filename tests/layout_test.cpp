#include <gtest/gtest.h>

#include <filesystem>

#include "fake_platform.h"
#include "layout.h"

namespace quorvanta {
namespace {

TEST(Layout, AProgramFolderWithSkinsIsPortableAndAnyOtherIsInstalled) {
    testing::FakePlatform platform;  // a temporary folder holding skins/
    const std::string folder = platform.folder.string();
    std::filesystem::create_directories(platform.folder / "usr/bin");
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

    const ProgramLayout installed = ChooseLayout(folder + "/usr/bin", user);
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.baseFolder, folder + "/usr/share/quorvanta");
    EXPECT_EQ(installed.settingsFolder, "/home/u/.config/quorvanta");
    EXPECT_EQ(installed.skinsFolders,
              (std::vector<std::string>{"/home/u/.local/share/quorvanta/skins", folder + "/usr/share/quorvanta/skins"}));
    EXPECT_EQ(installed.docsFolder, folder + "/usr/share/doc/quorvanta");
    EXPECT_EQ(installed.launcherProgram, folder + "/usr/bin/quorvanta");
    EXPECT_EQ(installed.editorProgram, folder + "/usr/bin/quorvanta-editor");
    EXPECT_EQ(installed.autostartFile, "/home/u/.config/autostart/quorvanta.desktop");
}

}  // namespace
}  // namespace quorvanta

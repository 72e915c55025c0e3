// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quorvanta {

// The user's folders as the desktop names them: $XDG_CONFIG_HOME and $XDG_DATA_HOME, or their
// defaults ~/.config and ~/.local/share.
struct UserFolders {
    std::string config;
    std::string data;
};

// Where the programs keep and find their files. Portable: everything in the program folder
// beside the executable. Installed: settings and new skins per user, the rest in the installed
// tree, found relative to the executable so that the tree can be moved.
struct ProgramLayout {
    bool installed = false;
    // The folder that relative launch targets start from and launched programs run in: the
    // program folder, or the installed data folder.
    std::string baseFolder;
    std::string settingsFolder;             // holds quorvanta.ini
    std::vector<std::string> skinsFolders;  // looked up in this order; new skins go to the first
    std::string docsFolder;                 // holds the manual, readme.html
    std::string launcherProgram;
    std::string editorProgram;
    std::string autostartFile;  // the entry that starts the launcher at login
};

// The manual, readme.html in the docs folder.
std::string ManualPath(const ProgramLayout& layout);

// A program folder holding skins/ is portable; any other is an installed one.
ProgramLayout ChooseLayout(const std::string& programFolder, const UserFolders& user);

// The user's folders from the environment. A relative or empty $XDG_CONFIG_HOME or
// $XDG_DATA_HOME is ignored, as the desktop's rules say; the home folder is $HOME when absolute,
// else the account's.
UserFolders UserFoldersFromEnvironment();

// The user's runtime folder, $XDG_RUNTIME_DIR, when it is an absolute path to a folder that only
// the user owns and can enter (a relative one, another user's or a group's is not the user's own),
// else /run/user/<uid> when that is the user's own; "" when there is none.
std::string UserRuntimeFolder();

}  // namespace quorvanta

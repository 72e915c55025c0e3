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

// A program folder holding skins/ is portable; any other is an installed one.
ProgramLayout ChooseLayout(const std::string& programFolder, const UserFolders& user);

}  // namespace quorvanta

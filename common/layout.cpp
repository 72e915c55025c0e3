#include "layout.h"

#include <filesystem>

#include "storage_constants.h"

// Where the installed tree keeps data and documents, relative to its executables (from the
// install directories the build was configured with).
#ifndef QUORVANTA_BIN_TO_DATA
#define QUORVANTA_BIN_TO_DATA "../share"
#endif
#ifndef QUORVANTA_BIN_TO_DOC
#define QUORVANTA_BIN_TO_DOC "../share/doc/quorvanta"
#endif

namespace fs = std::filesystem;

namespace quorvanta {
namespace {

std::string Join(const std::string& folder, const std::string& relative) {
    return (fs::path(folder) / relative).lexically_normal().string();
}

std::string AutostartFile(const UserFolders& user) {
    return Join(user.config, std::string("autostart/") + kLauncherProgram + ".desktop");
}

ProgramLayout PortableLayout(const std::string& programFolder, const UserFolders& user) {
    ProgramLayout layout;
    layout.baseFolder = programFolder;
    layout.settingsFolder = programFolder;
    layout.skinsFolders = {programFolder + "/" + kSkinsFolder};
    layout.docsFolder = programFolder + "/docs";
    layout.launcherProgram = programFolder + "/" + kLauncherProgram;
    layout.editorProgram = programFolder + "/" + kPortableEditorProgram;
    layout.autostartFile = AutostartFile(user);
    return layout;
}

ProgramLayout InstalledLayout(const std::string& programFolder, const UserFolders& user) {
    const std::string data = Join(programFolder, std::string(QUORVANTA_BIN_TO_DATA) + "/" + kLauncherProgram);
    ProgramLayout layout;
    layout.installed = true;
    layout.baseFolder = data;
    layout.settingsFolder = Join(user.config, kLauncherProgram);
    layout.skinsFolders = {Join(user.data, std::string(kLauncherProgram) + "/" + kSkinsFolder),
                           data + "/" + kSkinsFolder};
    layout.docsFolder = Join(programFolder, QUORVANTA_BIN_TO_DOC);
    layout.launcherProgram = programFolder + "/" + kLauncherProgram;
    layout.editorProgram = programFolder + "/" + kInstalledEditorProgram;
    layout.autostartFile = AutostartFile(user);
    return layout;
}

}  // namespace

ProgramLayout ChooseLayout(const std::string& programFolder, const UserFolders& user) {
    std::error_code ec;
    const bool portable = fs::is_directory(fs::path(programFolder) / kSkinsFolder, ec);
    return portable ? PortableLayout(programFolder, user) : InstalledLayout(programFolder, user);
}

}  // namespace quorvanta

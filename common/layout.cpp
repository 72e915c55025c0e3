// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

// Appends and then normalizes lexically, so ".." cancels the component before it without following
// symlinks: "/opt/q/bin" joined with "../share/x" gives "/opt/q/share/x". By std::filesystem's
// rules, an absolute relative replaces folder entirely.
std::string Join(const std::string& folder, const std::string& relative) {
    return (fs::path(folder) / relative).lexically_normal().string();
}

// Both layouts use the same entry, under the user's config folder: a config of "/home/u/.config"
// gives "/home/u/.config/autostart/" plus the launcher name and ".desktop".
std::string AutostartFile(const UserFolders& user) {
    return Join(user.config, std::string("autostart/") + kLauncherProgram + ".desktop");
}

// Portable paths are glued with "/" and not normalized, so they keep programFolder's own spelling.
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
    // The installed data folder is the build's data path, taken from the executable's folder, plus
    // the launcher's name. With the default "../share", "/usr/bin" gives "/usr/share/" plus that
    // name.
    const std::string data = Join(programFolder, std::string(QUORVANTA_BIN_TO_DATA) + "/" + kLauncherProgram);
    ProgramLayout layout;
    layout.installed = true;
    layout.baseFolder = data;
    layout.settingsFolder = Join(user.config, kLauncherProgram);
    // The user's own skins folder comes first, so lookups prefer it and new skins are written
    // where the user can write; the installed tree is only the fallback.
    layout.skinsFolders = {Join(user.data, std::string(kLauncherProgram) + "/" + kSkinsFolder),
                           data + "/" + kSkinsFolder};
    layout.docsFolder = Join(programFolder, QUORVANTA_BIN_TO_DOC);
    layout.launcherProgram = programFolder + "/" + kLauncherProgram;
    layout.editorProgram = programFolder + "/" + kInstalledEditorProgram;
    layout.autostartFile = AutostartFile(user);
    return layout;
}

}  // namespace

namespace {

// An environment variable that names an absolute path, or "".
std::string AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A null, empty or relative value all come out as "", so callers test emptiness alone.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) {
        // The account database is asked only when $HOME is not absolute, and a null pw_dir is
        // skipped.
        if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) home = account->pw_dir;
    }
    // "/" is the last resort, so the result is never empty.
    return home.empty() ? std::string("/") : home;
}

}  // namespace

UserFolders UserFoldersFromEnvironment() {
    std::string config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    std::string data = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (config.empty()) config = Join(HomeFolder(), ".config");
    if (data.empty()) data = Join(HomeFolder(), ".local/share");
    return {config, data};
}

std::string UserRuntimeFolder() {
    auto own = [](const std::string& folder) {
        struct stat info {};
        // The folder must be a directory owned by this uid with no group or other permission bits:
        // 0700 passes, while 0750 or 0711 fail.
        return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
               info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
    };
    if (const std::string folder = AbsoluteFromEnvironment("XDG_RUNTIME_DIR"); own(folder)) return folder;
    // A process started outside the session (by cron, su or ssh) still finds the session's folder.
    if (const std::string folder = "/run/user/" + std::to_string(::getuid()); own(folder)) return folder;
    return {};
}

ProgramLayout ChooseLayout(const std::string& programFolder, const UserFolders& user) {
    std::error_code ec;
    // The error_code form keeps a missing or unreadable folder from throwing; any error counts as
    // not portable and picks the installed layout.
    const bool portable = fs::is_directory(fs::path(programFolder) / kSkinsFolder, ec);
    return portable ? PortableLayout(programFolder, user) : InstalledLayout(programFolder, user);
}

std::string ManualPath(const ProgramLayout& layout) { return layout.docsFolder + "/" + kManualFile; }

}  // namespace quorvanta

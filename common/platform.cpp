#include "platform.h"

#include <cmath>
#include <filesystem>

#include "files.h"
#include "profile_store.h"

namespace quorvanta {

MenuItem MenuEntry(const std::string& command, const std::string& caption, bool enabled) {
    MenuItem entry;
    entry.command = command;
    entry.caption = caption;
    entry.enabled = enabled;
    return entry;
}

MenuItem MenuCheckEntry(const std::string& command, const std::string& caption, bool checked) {
    MenuItem entry = MenuEntry(command, caption);
    entry.checkable = true;
    entry.checked = checked;
    return entry;
}

MenuItem MenuSeparator() {
    MenuItem entry;
    entry.separator = true;
    return entry;
}

PixelSize PlatformServices::largestMonitorSize() const {
    const ScreenMetrics screen = screenMetrics();
    return {static_cast<int>(std::lround(screen.width / screen.twipsPerPixelX)),
            static_cast<int>(std::lround(screen.height / screen.twipsPerPixelY))};
}

std::string PlatformServices::GetPrivateProfileString(const std::string& section, const std::string& key,
                                                      const std::string& path) const {
    return ReadProfileString(path, section, key);
}

bool PlatformServices::WritePrivateProfileString(const std::string& section, const std::string& key,
                                                 const std::string& value, const std::string& path) {
    return WriteProfileString(path, section, key, value);
}

ProfileText PlatformServices::readProfileFile(const std::string& path) const {
    return ProfileText(ReadFileBytes(path).value_or(std::string()));
}

bool PlatformServices::editProfileFile(const std::string& path, bool startEmpty,
                                       const std::function<void(ProfileText&)>& edit) {
    return EditProfileFile(path, startEmpty, edit);
}

std::string PlatformServices::findFirstFile(const std::string& pathPattern) const {
    return FindFirstFile(pathPattern);
}

bool PlatformServices::fileExists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool PlatformServices::saveFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(path), ec);
    return ReplaceFileAtomically(path, bytes);
}

bool PlatformServices::deleteFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

ProgramLayout PlatformServices::layout() const {
    return ChooseLayout(programFolder(), userFolders());
}

}  // namespace quorvanta

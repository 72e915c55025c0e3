#include "platform.h"

#include <filesystem>

#include "files.h"
#include "profile_store.h"

namespace quorvanta {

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

bool PlatformServices::deleteFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace quorvanta

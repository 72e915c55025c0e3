#include "platform.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "files.h"
#include "profile_store.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

std::vector<PlatformServices*> g_platforms;  // alive, the newest last

}  // namespace

PlatformServices::PlatformServices() {
    g_platforms.push_back(this);
    SetLockNotice([](const std::string& text) {
        if (!g_platforms.empty()) g_platforms.back()->showLockNotice(text);
    });
}

PlatformServices::~PlatformServices() {
    std::erase(g_platforms, this);
    if (g_platforms.empty()) SetLockNotice(nullptr);
}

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
    if (WriteProfileString(path, section, key, value)) return true;
    reportWriteFailure(path);
    return false;
}

bool PlatformServices::writeProfileKeys(const std::string& path, const std::function<void(ProfileText&)>& edit) {
    if (editProfileFile(path, false, edit)) return true;
    reportWriteFailure(path);
    return false;
}

void PlatformServices::reportWriteFailure(const std::string& path) {
    if (m_reportedFailures.count(path) != 0) return;
    if (m_profileLocks > 0) {
        m_unreportedFailures.insert(path);
        return;
    }
    m_reportedFailures.insert(path);
    messageBox(kMsgNotWrittenStart + path + kMsgNotWrittenEnd);
}

ProfileLock::ProfileLock(PlatformServices& platform, const std::string& path) : m_platform(platform) {
    m_lock.emplace(LockFolderOf(path));
    ++m_platform.m_profileLocks;
}

ProfileLock::~ProfileLock() {
    m_lock.reset();  // other processes go on before a message waits for the user
    if (--m_platform.m_profileLocks > 0) return;
    std::set<std::string> failures;
    failures.swap(m_platform.m_unreportedFailures);
    for (const std::string& path : failures) m_platform.reportWriteFailure(path);
}

ProfileText PlatformServices::readProfileFile(const std::string& path, std::size_t limit) const {
    return ProfileText(ReadProfileBytes(path, limit).value_or(std::string()));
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

PathKind PlatformServices::pathKind(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    switch (status.type()) {
        case std::filesystem::file_type::regular: return PathKind::file;
        case std::filesystem::file_type::directory: return PathKind::folder;
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::none: return PathKind::missing;
        default: return PathKind::other;
    }
}

bool PlatformServices::saveFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(path), ec);
    return ReplaceFileContent(path, bytes);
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

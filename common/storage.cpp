// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage.h"

#include <filesystem>

#include "storage_constants.h"

namespace quorvanta {

// Storage passes profile reads and writes on to the profile_store functions, and file checks,
// saves and deletions on to std::filesystem and the file helpers. A failed write goes to
// reportWriteFailure, which tells each path at most once per Storage. ProfileLock takes the
// profile folder's lock and raises m_profileLocks. While any lock is held, failures wait in
// m_unreportedFailures. The outermost lock's destructor releases its folder lock and only then
// reports the waiting paths.
std::string Storage::GetPrivateProfileString(const std::string& section, const std::string& key,
                                             const std::string& path) const {
    return ReadProfileString(path, section, key);
}

bool Storage::WritePrivateProfileString(const std::string& section, const std::string& key,
                                        const std::string& value, const std::string& path) {
    if (WriteProfileString(path, section, key, value)) return true;
    reportWriteFailure(path);
    return false;
}

ProfileText Storage::readProfileFile(const std::string& path, std::size_t limit) const {
    return ProfileText(ReadProfileBytes(path, limit).value_or(std::string()));
}

bool Storage::editProfileFile(const std::string& path, bool startEmpty,
                              const std::function<void(ProfileText&)>& edit) {
    return EditProfileFile(path, startEmpty, edit);
}

bool Storage::writeProfileKeys(const std::string& path, const std::function<void(ProfileText&)>& edit) {
    // startEmpty is false here, so the edit is applied to the file's existing content instead of
    // replacing it.
    if (editProfileFile(path, false, edit)) return true;
    reportWriteFailure(path);
    return false;
}

std::string Storage::findFirstFile(const std::string& pathPattern) const {
    return FindFirstFile(pathPattern);
}

bool Storage::fileExists(const std::string& path) const {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as no file instead of
    // throwing.
    return std::filesystem::is_regular_file(path, ec);
}

PathKind Storage::pathKind(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    switch (status.type()) {
        case std::filesystem::file_type::regular: return PathKind::file;
        case std::filesystem::file_type::directory: return PathKind::folder;
        // A status that could not be found (none) is treated like a path that does not exist.
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::none: return PathKind::missing;
        default: return PathKind::other;
    }
}

bool Storage::saveFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    // A folder that could not be made is not reported here; ReplaceFileContent then fails, and its
    // result decides.
    std::filesystem::create_directories(FolderOf(path), ec);
    return ReplaceFileContent(path, bytes);
}

bool Storage::deleteFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // symlink_status does not follow links, so a link left behind counts as still there even when
    // its target is gone.
    return !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void Storage::reportWriteFailure(const std::string& path) {
    if (m_reportedFailures.count(path) != 0) return;
    // The path is not yet put in m_reportedFailures, so it is reported for real once the last lock
    // is released.
    if (m_profileLocks > 0) {
        m_unreportedFailures.insert(path);
        return;
    }
    m_reportedFailures.insert(path);
    if (m_report) m_report(path);
}

ProfileLock::ProfileLock(Storage& storage, const std::string& path) : m_storage(storage) {
    m_lock.emplace(LockFolderOf(path));
    ++m_storage.m_profileLocks;
}

ProfileLock::~ProfileLock() {
    m_lock.reset();  // other processes go on before a message waits for the user
    // Only the outermost of nested locks reports the waiting failures.
    if (--m_storage.m_profileLocks > 0) return;
    std::set<std::string> failures;
    // The pending set is emptied first, so each reportWriteFailure call, made with no locks held,
    // records and reports its path instead of queuing it again.
    failures.swap(m_storage.m_unreportedFailures);
    for (const std::string& path : failures) m_storage.reportWriteFailure(path);
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "files.h"
#include "profile_store.h"

namespace quorvanta {

enum class PathKind { missing, file, folder, other };  // other: a pipe, socket or device

// The programs' files on the real file system: profiles (see profile_store.h), the files they
// save and delete, and the files they look for. A failed write is reported once per file and
// process through the report given (the platform's message box); under a ProfileLock the report
// waits until the lock is released.
class Storage {
public:
    // Told the path of the file that was not written.
    using FailureReport = std::function<void(const std::string& path)>;

    Storage() = default;
    virtual ~Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // Where failed writes are told; without a report they are not told.
    void reportFailuresTo(FailureReport report) { m_report = std::move(report); }

    // Profile read and write; a read of a missing file, section or key is "".
    std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                        const std::string& path) const;
    bool WritePrivateProfileString(const std::string& section, const std::string& key,
                                   const std::string& value, const std::string& path);
    // The whole file at once, for reading many keys of one consistent version (empty when missing);
    // only its first limit bytes.
    virtual ProfileText readProfileFile(const std::string& path, std::size_t limit = std::string::npos) const;
    // Several writes replacing the file in one step; with startEmpty the old content is dropped.
    bool editProfileFile(const std::string& path, bool startEmpty,
                         const std::function<void(ProfileText&)>& edit);
    // Several keyed writes in one step, a failure reported as WritePrivateProfileString does.
    bool writeProfileKeys(const std::string& path, const std::function<void(ProfileText&)>& edit);

    // Directory listing (see files.h): the first normal file matching the pattern, or "".
    std::string findFirstFile(const std::string& pathPattern) const;
    virtual bool fileExists(const std::string& path) const;
    // What lies at path, a symbolic link followed.
    PathKind pathKind(const std::string& path) const;
    // Replaces the file in one step, making its folders first; false when it could not be written.
    bool saveFile(const std::string& path, const std::string& bytes);
    // False when the file is still there afterwards.
    bool deleteFile(const std::string& path);

private:
    friend class ProfileLock;
    void reportWriteFailure(const std::string& path);

    FailureReport m_report;
    int m_profileLocks = 0;
    std::set<std::string> m_unreportedFailures;  // met under a ProfileLock
    std::set<std::string> m_reportedFailures;
};

// Holds a sequence of reads and writes of one profile file together against other processes for
// as long as it lives: the file's folder lock (files.h), which the writes inside take again.
// Failed writes of the sequence are reported once it is released, so that no message box waits
// for the user while other processes wait for the lock.
class ProfileLock {
public:
    ProfileLock(Storage& storage, const std::string& path);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    Storage& m_storage;
    std::optional<FolderLock> m_lock;
};

}  // namespace quorvanta

#pragma once

#include <optional>
#include <string>

namespace quorvanta {

// The whole content of a regular file, or its first limit bytes; nullopt when it is missing,
// unreadable or not a regular file.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit = std::string::npos);

// Replaces the file at path with bytes in one step: written to a temporary file in the same
// folder, flushed to disk, then renamed over it. A symbolic link is followed, so the link stays.
// An existing file keeps its permissions. Returns false when nothing could be written.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// Holds an exclusive lock on a folder for as long as it lives; processes that lock the same
// folder take turns. Locking a folder rather than the file survives the file being replaced.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd = -1;
};

// The folder part of path ("." when it has none).
std::string FolderOf(const std::string& path);

// Directory listing: the name, without folder, of the first normal file (not hidden, not a
// folder) that matches the last component of pathPattern, compared without regard to ASCII
// letter case; '*' and '?' are wildcards. Names are taken in sorted order. "" when none matches.
std::string FindFirstFile(const std::string& pathPattern);

// The folder that holds the running executable, without a trailing separator.
std::string ExecutableFolder();

}  // namespace quorvanta

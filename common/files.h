// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorvanta {

// The whole content of a regular file, or its first limit bytes; nullopt when it is missing,
// unreadable or not a regular file.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit = std::string::npos);

// Gives the file at path exactly the content bytes, under the exclusive lock of its folder
// (FolderLock). The file is replaced in one step where its folder allows it: written to a
// temporary file beside it, flushed to disk, then renamed over it; temporaries of the same file
// that a killed writer left behind are removed first. Where no file can be made in the folder,
// an existing file is rewritten in place, and given back its old content if that fails midway;
// the user's readers that take the folder's shared lock see either version whole. A shorter
// content is then padded to the old length with kRewritePadding before the file is cut, so that
// a writer killed after its write leaves the new text followed by blanks. Symbolic links are
// followed, so a link stays, dangling or not; but only links that no one but the user and the
// superuser could have put there (in a folder one of them owns and, where others may write to
// that folder, a link one of them owns), so that another user cannot point the write at a file
// of the user's own. An existing file keeps its permissions. Nothing is written to a file of
// another user (the superuser's may be written), nor to a write-protected one (the system refuses the write, or its mode
// grants write permission to no one, which the superuser's own checks would pass over). Returns
// false when nothing was written.
bool ReplaceFileContent(const std::string& path, const std::string& bytes);

// What pads a shorter content rewritten in place: the files written are text, which every format
// here reads the same with blanks at its end.
inline constexpr char kRewritePadding = ' ';

enum class LockKind { shared, exclusive };

// How long a folder's lock is waited for before the process goes on without it (FolderLock).
inline constexpr int kLockWaitSeconds = 5;

// Holds a lock on a folder for as long as it lives. An exclusive lock waits for every other
// holder, a shared one for exclusive holders only; locking a folder rather than a file survives
// the file being replaced. The lock is taken on a lock file that only the user can open
// (LockFileOf), so another user can neither hold it nor make the process wait for it; the
// processes that take turns are the user's own that find the same lock file. Within a process the
// lock is re-entrant: a lock on a folder whose lock the process already holds goes through at
// once, as the kind held, so that a sequence of writes can be held together while each write locks
// too. Nothing is written under a shared lock, so none is taken exclusively inside one. Threads of
// the process take turns.
// No lock is waited for without end: one that another process keeps for kLockWaitSeconds (one that
// hangs, say) is gone on without, and then not waited for again until it has been had. That is
// told once per lock file, naming the file and, where the system shows it, the process holding it:
// on standard error at once, and to the notice (SetLockNotice) once the process holds no lock.
// Where no lock file is to be had, the folder is not locked.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder, LockKind kind = LockKind::exclusive);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    bool m_holds = false;  // false when there is no such folder: nothing to serialise against
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
};

// The file whose lock stands for the folder's, named by the folder's device and inode: in the
// user's runtime folder (UserRuntimeFolder), or where there is none, in a folder of the temporary
// folder that only the user can enter. "" when the folder is missing, or that folder is someone
// else's. FolderLock makes the file, 0600, and uses it only when it is a regular file of the user's.
std::string LockFileOf(const std::string& folder);

// Receives what FolderLock tells of a lock it went on without: a sentence naming the lock file and
// the process holding it where known. Called on the thread that lets go of the process's last
// lock; nullptr for none. translate gives the sentence's template in the user's language (see
// PlatformServices::translate); without it the sentence is English.
void SetLockNotice(std::function<void(const std::string& message)> notice,
                   std::function<std::string(const char* text)> translate = nullptr);

// Where the user's lock files are: the runtime folder (UserRuntimeFolder), or where there is none,
// a folder of the temporary folder that only the user can enter; "" when that name is taken by
// something else, which another user may have put there.
std::string UserLockFolder();

// The lock file at path, made 0600 if need be and opened without following a link; -1 with errno
// set when it cannot be opened or what has its name is not a regular file of the user's (EPERM).
int OpenLockFile(const std::string& path);

// The folder part of path ("." when it has none).
std::string FolderOf(const std::string& path);

// The folder whose lock serialises the writes of the file at path: that of the file it leads to
// through the links ReplaceFileContent follows.
std::string LockFolderOf(const std::string& path);

// Directory listing: the name, without folder, of the first normal file (not hidden, not a
// folder) that matches the last component of pathPattern, compared without regard to ASCII
// letter case; '*' and '?' are wildcards. Names are taken in sorted order. "" when none matches.
std::string FindFirstFile(const std::string& pathPattern);

// The folder that holds the running executable, without a trailing separator.
std::string ExecutableFolder();

}  // namespace quorvanta

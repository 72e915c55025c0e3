// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "layout.h"
#include "storage_constants.h"
#include "text.h"

namespace fs = std::filesystem;

namespace quorvanta {
namespace {

// Writes bytes at offset, going on after short writes.
bool WriteAllAt(int fd, const std::string& bytes, std::size_t offset) {
    std::size_t done = offset;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Up to limit bytes of an open regular file, from where fd stands; nothing for anything else.
std::optional<std::string> ReadRegularFile(int fd, std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes;
    bytes.resize(std::min(static_cast<std::size_t>(st.st_size), limit));
    std::size_t done = 0;
    for (;;) {
        if (done == limit) break;
        if (done == bytes.size())
            bytes.resize(std::min(bytes.size() + 4096, limit));  // the file may have grown
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary files of name are "." + name + "." + six letters or digits (mkstemp's pattern).
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(entry.end() - 6, entry.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

// Called under the folder's exclusive lock: every writer makes its temporary under that lock and
// removes or renames it before letting go, so one found now belongs to a writer that was killed.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!IsTemporaryOf(it->path().filename().string(), name) || !it->is_regular_file(typeEc)) continue;
        ::unlink(it->path().c_str());
    }
}

// Files and links another user cannot have made: the user's own or the superuser's (a file system
// without owners, such as a FAT stick mounted for everyone, shows every file as the superuser's).
bool IsTrustedOwner(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// Rewrites an existing file in place, from the first byte that changes. A shorter content is
// padded to the old length first and the file cut only once that is on disk: a writer killed
// before the cut leaves the new text followed by blanks, never by the end of the old one. On a
// failure midway the old bytes are put back, which fit in the space the file had.
bool RewriteInPlace(const std::string& target, const std::string& bytes) {
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    // The file opened is checked again: another file may have taken the name since.
    struct stat info {};
    const std::optional<std::string> old = ::fstat(fd, &info) == 0 && IsTrustedOwner(info.st_uid)
                                               ? ReadRegularFile(fd, std::string::npos)
                                               : std::nullopt;
    if (!old) {
        ::close(fd);
        return false;
    }
    std::string padded = bytes;
    if (padded.size() < old->size()) padded.resize(old->size(), kRewritePadding);
    std::size_t same = 0;
    while (same < padded.size() && same < old->size() && padded[same] == (*old)[same]) ++same;
    bool ok = WriteAllAt(fd, padded, same);
    if (ok && padded.size() != bytes.size()) {
        ok = ::fdatasync(fd) == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) {
        WriteAllAt(fd, *old, same);
        if (::ftruncate(fd, static_cast<off_t>(old->size())) == 0) ::fsync(fd);
    }
    ok = (::close(fd) == 0) && ok;
    return ok;
}

// The folders this process holds locks on; all of it belongs to the thread holding g_turns.
struct HeldFolder {
    unsigned long long device;
    unsigned long long inode;
    int fd;  // the lock file's, or -1 where the process goes on without the lock
    int depth;
};
std::recursive_mutex g_turns;
std::vector<HeldFolder> g_held;
std::set<std::string> g_notHad;   // lock files whose wait ran out, not waited for again until had
std::set<std::string> g_told;     // lock files whose wait has been told of
std::vector<std::string> g_untold;  // notices waiting until the process holds no lock
std::function<void(const std::string&)> g_notice;
std::function<std::string(const char*)> g_translate;

HeldFolder* FindHeld(unsigned long long device, unsigned long long inode) {
    for (HeldFolder& held : g_held) {
        if (held.device == device && held.inode == inode) return &held;
    }
    return nullptr;
}

constexpr std::chrono::milliseconds kLockPollLimit{10};  // the longest pause between tries

// A folder in the temporary folder that only the user can enter, for lock files where there is no
// runtime folder; "" when something else has the name, which another user may have put there.
std::string PrivateTemporaryFolder() {
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec) return {};
    const std::string folder = (temp / ("quorvanta-locks-" + std::to_string(::geteuid()))).string();
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

}  // namespace

int OpenLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

std::string UserLockFolder() {
    std::string place = UserRuntimeFolder();
    return place.empty() ? PrivateTemporaryFolder() : place;
}

namespace {

std::string LockFileFor(const struct stat& folder) {
    const std::string place = UserLockFolder();
    if (place.empty()) return {};
    return place + "/quorvanta-lock-" + std::to_string(folder.st_dev) + "-" + std::to_string(folder.st_ino);
}

enum class Locking { had, busy, failed };

Locking LockWithin(int fd, int operation, std::chrono::steady_clock::duration wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause{1};
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) return Locking::had;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return Locking::failed;
        if (std::chrono::steady_clock::now() >= end) return Locking::busy;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLockPollLimit);
    }
}

// The text with its placeholders %1 to %9 filled in, in one pass: a value may hold a '%' itself.
std::string Fill(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t n = at + 1 < text.size() && text[at] == '%' && IsAsciiDigit(text[at + 1])
                                  ? static_cast<std::size_t>(text[at + 1] - '0')
                                  : 0;
        if (n >= 1 && n <= values.size()) {
            filled += values[n - 1];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

struct LockHolder {
    long pid;
    std::string program;
    std::string user;
};

// A process holding a lock on the open file, as the system's list of locks shows it.
std::optional<LockHolder> HolderOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    char where[64];
    std::snprintf(where, sizeof where, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiting process has "->" after the number.
        std::istringstream fields(line);
        std::string number, kind, advisory, access, place;
        long pid = 0;
        if (!(fields >> number >> kind) || kind == "->") continue;
        if (!(fields >> advisory >> access >> pid >> place) || place != where || pid <= 0) continue;
        const std::string process = "/proc/" + std::to_string(pid);
        struct stat owner {};
        std::optional<std::string> program = ReadFileBytes(process + "/comm", 64);
        if (!program || ::stat(process.c_str(), &owner) != 0) continue;  // gone meanwhile
        if (!program->empty() && program->back() == '\n') program->pop_back();
        std::string user = std::to_string(owner.st_uid);
        passwd account {};
        passwd* found = nullptr;
        char buffer[1024];
        if (::getpwuid_r(owner.st_uid, &account, buffer, sizeof buffer, &found) == 0 && found) {
            user = found->pw_name;
        }
        return LockHolder{pid, *program, user};
    }
    return std::nullopt;
}

// Tells that the wait for the lock file of folder ran out: on standard error at once, to the
// notice once the process holds no lock.
void TellOfLockNotHad(const std::string& folder, const std::string& lockFile, int fd) {
    const std::string seconds = std::to_string(kLockWaitSeconds);
    const std::optional<LockHolder> holder = HolderOf(fd);
    const std::string text =
        holder ? Fill(g_translate ? g_translate(kMsgLockHeldBy) : kMsgLockHeldBy,
                      {folder, lockFile, seconds, std::to_string(holder->pid), holder->program, holder->user})
               : Fill(g_translate ? g_translate(kMsgLockHeld) : kMsgLockHeld, {folder, lockFile, seconds});
    std::fprintf(stderr, "%s\n", text.c_str());
    g_untold.push_back(text);
}

// The lock file of folder, locked; -1 when the process goes on without it: there is no lock
// file to be had, or another process kept it past the wait.
int TakeLockFile(const std::string& folder, const struct stat& info, LockKind kind) {
    const std::string path = LockFileFor(info);
    const int fd = path.empty() ? -1 : OpenLockFile(path);
    if (fd < 0) return -1;
    const std::chrono::seconds wait(g_notHad.count(path) ? 0 : kLockWaitSeconds);
    switch (LockWithin(fd, kind == LockKind::exclusive ? LOCK_EX : LOCK_SH, wait)) {
        case Locking::had:
            g_notHad.erase(path);
            return fd;
        case Locking::busy:
            g_notHad.insert(path);
            if (g_told.insert(path).second) TellOfLockNotHad(folder, path, fd);
            break;
        case Locking::failed:
            break;
    }
    ::close(fd);
    return -1;
}

// Whether the link, of the given lstat, can have been put where it is only by the user or the
// superuser: it lies in a folder one of them owns and, where others may write to that folder too,
// one of them owns the link.
bool IsTrustedLink(const std::string& link, const struct stat& info) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0 || !IsTrustedOwner(folder.st_uid)) return false;
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0 || IsTrustedOwner(info.st_uid);
}

// Puts the components of path on pending, the first one last.
void PushComponents(const std::string& path, std::vector<std::string>& pending) {
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t end = std::min(path.find('/', at), path.size());
        if (end > at) parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The path of the file that path leads to once the symbolic links in all its components are
// followed; when the last link leads nowhere, the path where its file would be. nullopt when the
// links loop, or when one of them is not trusted (IsTrustedLink): another user could otherwise
// point a write at a file of the user's own.
std::optional<std::string> ResolveTrustedLinks(const std::string& path) {
    std::vector<std::string> pending;
    PushComponents(path, pending);
    std::string done = path.starts_with('/') ? "/" : "";
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part == ".") continue;
        if (part == "..") {
            // What is done holds no link, so its parent is the folder ".." leads to.
            const std::size_t slash = done.rfind('/');
            if (done.empty() || done == ".." || done.ends_with("/..")) {
                done = JoinPath(done, part);
            } else if (done != "/") {
                done = slash == std::string::npos ? "" : done.substr(0, std::max<std::size_t>(slash, 1));
            }
            continue;
        }
        const std::string next = JoinPath(done, part);
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            // Nothing there to follow: the rest stands as it is, and a write that needs it fails.
            done = next;
            while (!pending.empty()) {
                done = JoinPath(done, pending.back());
                pending.pop_back();
            }
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            done = next;
            continue;
        }
        std::error_code ec;
        const std::string target = fs::read_symlink(next, ec).string();
        if (ec || ++links > 40 || !IsTrustedLink(next, info)) return std::nullopt;
        if (target.starts_with('/')) done.assign(1, '/');  // GCC 12 warns of a false overlap on = "/"
        PushComponents(target, pending);
    }
    return done.empty() ? std::string(".") : done;
}

// The file at path, of the given mode, may not be written: the system refuses it, or its mode
// grants write permission to no one.
bool IsWriteProtected(const std::string& path, mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit) {
    // Anything but a regular file is left unopened: opening a pipe would release its writer.
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
    // Non-blocking all the same, so that a pipe put there since cannot hang the program.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadRegularFile(fd, limit);
    ::close(fd);
    return bytes;
}

bool ReplaceFileContent(const std::string& path, const std::string& bytes) {
    const std::optional<std::string> resolved = ResolveTrustedLinks(path);
    if (!resolved) return false;
    const std::string& target = *resolved;
    const std::string folder = FolderOf(target);
    const std::string name = fs::path(target).filename().string();
    FolderLock lock(folder);

    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || !IsTrustedOwner(old.st_uid) || IsWriteProtected(target, old.st_mode))) {
        return false;
    }
    RemoveStaleTemporaries(folder, name);

    std::string temp = folder + "/." + name + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return exists && RewriteInPlace(target, bytes);  // a folder we may not add files to

    const mode_t mode = exists ? (old.st_mode & 07777) : NewFileMode();
    bool ok = WriteAllAt(fd, bytes, 0) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

void SetLockNotice(std::function<void(const std::string& message)> notice,
                   std::function<std::string(const char* text)> translate) {
    const std::lock_guard<std::recursive_mutex> turn(g_turns);
    g_notice = std::move(notice);
    g_translate = std::move(translate);
}

std::string LockFileOf(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
    return LockFileFor(info);
}

FolderLock::FolderLock(const std::string& folder, LockKind kind) {
    g_turns.lock();
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;  // the write itself will fail
    m_device = static_cast<unsigned long long>(info.st_dev);
    m_inode = static_cast<unsigned long long>(info.st_ino);
    m_holds = true;
    // A second flock of the lock file would wait for this process's own lock.
    if (HeldFolder* held = FindHeld(m_device, m_inode)) {
        ++held->depth;
        return;
    }
    g_held.push_back({m_device, m_inode, TakeLockFile(folder, info, kind), 1});
}

FolderLock::~FolderLock() {
    if (m_holds) {
        HeldFolder* held = FindHeld(m_device, m_inode);
        if (held && --held->depth == 0) {
            if (held->fd >= 0) ::close(held->fd);  // closing releases the lock
            g_held.erase(g_held.begin() + (held - g_held.data()));
        }
    }
    // A message waits for the user: not while other processes may wait for a lock of this one.
    std::vector<std::string> untold;
    if (g_held.empty()) untold.swap(g_untold);
    const std::function<void(const std::string&)> notice = untold.empty() ? nullptr : g_notice;
    g_turns.unlock();
    if (notice) {
        for (const std::string& text : untold) notice(text);
    }
}

std::string FolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string LockFolderOf(const std::string& path) { return FolderOf(ResolveTrustedLinks(path).value_or(path)); }

std::string FindFirstFile(const std::string& pathPattern) {
    const fs::path pattern(pathPattern);
    const std::string wanted = pattern.filename().string();
    if (wanted.empty()) return {};
    fs::path folder = pattern.parent_path();
    if (folder.empty()) folder = ".";

    std::error_code ec;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // hidden
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (MatchesWildcard(wanted, name)) names.push_back(std::move(name));
    }
    if (names.empty()) return {};
    return *std::min_element(names.begin(), names.end());
}

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

}  // namespace quorvanta

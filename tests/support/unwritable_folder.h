#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace quorvanta::testing {

// A folder in which a writer may not make files while it may write one file already there. The
// superuser passes over permissions, so as root the file is handed to the unprivileged user
// "nobody" and the writer runs as that user in a child process (RunAsWriter); otherwise the
// folder loses its write permission until the object goes.
class UnwritableFolder {
public:
    static constexpr uid_t kNobody = 65534;

    UnwritableFolder(std::filesystem::path folder, const std::filesystem::path& file)
        : m_folder(std::move(folder)) {
        if (::geteuid() == 0) {
            m_ready = ::chown(file.c_str(), kNobody, kNobody) == 0 && ::chmod(m_folder.c_str(), 0755) == 0;
        } else {
            m_ready = ::chmod(m_folder.c_str(), 0555) == 0;
        }
    }
    ~UnwritableFolder() { ::chmod(m_folder.c_str(), 0755); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool ready() const { return m_ready; }

    // In a child process: makes it the writer. False when that failed.
    static bool BecomeWriter() {
        return ::geteuid() != 0 ||
               (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    }

    // Runs body in a child process as the writer and returns its exit status; -1 when the child
    // did not end normally or could not become the writer.
    static int RunAsWriter(const std::function<int()>& body) {
        const pid_t pid = ::fork();
        if (pid < 0) return -1;
        if (pid == 0) ::_exit(BecomeWriter() ? body() : 255);
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
        return WEXITSTATUS(status);
    }

private:
    std::filesystem::path m_folder;
    bool m_ready = false;
};

}  // namespace quorvanta::testing

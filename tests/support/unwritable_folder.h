// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "child_process.h"

namespace quorvanta::testing {

// A folder in which a writer may not make files while it may write one file already there. The
// superuser passes over permissions, so as root the file is handed to the unprivileged user
// "nobody" and the writer runs as that user in a child process (AsWriter); otherwise the folder
// loses its write permission until the object goes.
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

    static constexpr int kNoWriter = 255;  // the exit code of a child that could not become the writer

    // body, to run in a child process as the writer.
    static std::function<int()> AsWriter(std::function<int()> body) {
        return [body = std::move(body)] { return BecomeWriter() ? body() : kNoWriter; };
    }

    // Runs body in a child process as the writer and returns its exit code; -1 when the child
    // did not end normally or could not become the writer.
    static int RunAsWriter(const std::function<int()>& body) {
        const int code = ChildProcess(AsWriter(body)).exitCode();
        return code == kNoWriter ? -1 : code;
    }

private:
    // In the child: drops the superuser's rights, which would pass over the folder's.
    static bool BecomeWriter() {
        return ::geteuid() != 0 ||
               (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    }

    std::filesystem::path m_folder;
    bool m_ready = false;
};

}  // namespace quorvanta::testing

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <utility>

namespace quorvanta::testing {

// A child process that runs body and ends with what body returns as its exit code. One still
// running when the object goes is killed, so a test that stops early leaves no process behind.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body) : m_pid(::fork()) {
        if (m_pid != 0) return;
        int code = kThrew;
        try {
            code = body();
        } catch (...) {
            // Carried out of here, the exception would run the rest of the tests in the child.
        }
        ::_exit(code);
    }
    ~ChildProcess() { kill(); }
    ChildProcess(ChildProcess&& other) noexcept
        : m_pid(std::exchange(other.m_pid, -1)), m_exitCode(other.m_exitCode) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;

    static constexpr int kThrew = 254;  // the exit code of a body that threw

    pid_t pid() const { return m_pid; }

    // Waits for the child: its exit code, or -1 when it was killed or never started.
    int exitCode() {
        if (!m_exitCode) {
            int status = 0;
            pid_t ended = -1;
            if (m_pid > 0) {
                do ended = ::waitpid(m_pid, &status, 0);
                while (ended < 0 && errno == EINTR);
            }
            m_exitCode = ended == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return *m_exitCode;
    }

    // Ends the child at once, unless it has been waited for already.
    void kill() {
        if (m_pid > 0 && !m_exitCode) ::kill(m_pid, SIGKILL);
        exitCode();
    }

private:
    pid_t m_pid;
    std::optional<int> m_exitCode;
};

}  // namespace quorvanta::testing

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace quorvanta::testing {

// A named pipe that tells whether anyone opened it for reading. A reader blocked on it is seen by
// a writer that can open it; that writer also releases the reader (it reads the end at once), so
// that a fault fails the test instead of hanging it.
class PipeWatch {
public:
    explicit PipeWatch(std::string path) : m_path(std::move(path)) {
        made = ::mkfifo(m_path.c_str(), 0600) == 0;
        m_writer = std::thread([this] {
            while (!m_done) {
                const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_readerSeen = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~PipeWatch() { stop(); }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Whether a reader opened the pipe; call once the code under test has returned.
    bool readerSeen() {
        stop();
        return m_readerSeen;
    }

    bool made = false;

private:
    void stop() {
        m_done = true;
        if (m_writer.joinable()) m_writer.join();
    }

    std::string m_path;
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_readerSeen = false;
    std::thread m_writer;
};

}  // namespace quorvanta::testing

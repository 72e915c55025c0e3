// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace quorvanta {
namespace {

// False when the path does not fit an address (about 107 bytes).
bool Address(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

}  // namespace

CallSocket::CallSocket() = default;

CallSocket::~CallSocket() { close(); }

bool CallSocket::listen(const std::string& path, std::function<void()> called) {
    close();
    sockaddr_un address;
    if (!Address(path, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ::unlink(path.c_str());
    // Made in the user's own folder; its mode keeps it the user's wherever that folder is.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_socket = fd;
    m_path = path;
    m_called = std::move(called);
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { accept(); });
    return true;
}

void CallSocket::accept() {
    bool came = false;
    for (int peer; (peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(peer);
        came = true;
    }
    // A burst of calls brings the window forward once.
    if (came && m_called) m_called();
}

void CallSocket::close() {
    if (m_socket < 0) return;
    m_notifier.reset();
    ::close(m_socket);
    ::unlink(m_path.c_str());
    m_socket = -1;
    m_path.clear();
}

bool CallSocketAt(const std::string& path, int timeoutMs) {
    sockaddr_un address;
    if (!Address(path, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A full queue refuses at once rather than making the caller wait: try again until the time is up.
    bool connected = false;
    for (int waited = 0;; waited += 10) {
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        if (connected || errno != EAGAIN || waited >= timeoutMs) break;
        ::poll(nullptr, 0, 10);
    }
    ::close(fd);
    return connected;
}

}  // namespace quorvanta

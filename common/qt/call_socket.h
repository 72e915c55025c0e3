// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace quorvanta {

// The socket by which a later start calls the running copy of an instance: a connection is the
// whole message. Plain POSIX with a notifier, since Qt's local sockets would load the network
// module and the dozen libraries behind it at every start.
class CallSocket {
public:
    CallSocket();
    ~CallSocket();
    CallSocket(const CallSocket&) = delete;
    CallSocket& operator=(const CallSocket&) = delete;

    // Listens at path, only for the user, replacing a socket left there: the caller holds the
    // claim that makes the name its own. called runs on the event loop once for the connections
    // that came since it last ran.
    bool listen(const std::string& path, std::function<void()> called);
    // Stops listening and removes the socket by its name.
    void close();

private:
    void accept();

    int m_socket = -1;
    std::string m_path;
    std::function<void()> m_called;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Connects to the socket at path and lets go at once; false when nobody took the connection
// within timeoutMs.
bool CallSocketAt(const std::string& path, int timeoutMs);

}  // namespace quorvanta

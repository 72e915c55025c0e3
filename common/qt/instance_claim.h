// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quorvanta {

// The claims of this process on instances of the program (PlatformServices::claimInstance): a lock
// file's flock, and a local server on which a later start calls the running copy.
class InstanceClaims {
public:
    InstanceClaims();
    ~InstanceClaims();
    InstanceClaims(const InstanceClaims&) = delete;
    InstanceClaims& operator=(const InstanceClaims&) = delete;

    // Claims instance number of the program in programFolder, as claimInstance promises.
    bool claim(int number, bool call, const std::string& programFolder);
    // What this process does when a later start calls an instance it claimed.
    void whenCalled(std::function<void()> handler) { m_called = std::move(handler); }
    // Does what a later start's call does.
    void call() const {
        if (m_called) m_called();
    }

private:
    struct Claim;

    std::map<int, std::unique_ptr<Claim>> m_claims;
    std::function<void()> m_called;
};

}  // namespace quorvanta

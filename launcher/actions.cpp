// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"

#include <utility>

#include "text.h"

namespace quorvanta {
namespace {

// Addresses begin with a scheme and a colon: a letter, then letters, digits, "+", "-" or ".".
// A single letter before the colon is a drive, not a scheme.
bool HasAddressScheme(const std::string& target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string::npos || colon < 2 || !IsAsciiLetter(target[0])) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = target[i];
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

void LaunchFile(PlatformServices& platform, const std::string& file, LaunchDone done) {
    // A web address given as a file opens as that address, unless the folder that relative
    // targets start from holds a file of that very name.
    if (HasAddressScheme(file) && !platform.storage().fileExists(platform.layout().baseFolder + "/" + file)) {
        platform.openUrl(file, std::move(done));
        return;
    }
    platform.openFile(file, std::move(done));
}

void LaunchURL(PlatformServices& platform, const std::string& address, LaunchDone done) {
    platform.openUrl(address, std::move(done));
}

void OpenFolder(PlatformServices& platform, const std::string& path, LaunchDone done) {
    platform.openFolder(path, std::move(done));
}

void LaunchDUN(PlatformServices& platform, const std::string& connection, LaunchDone done) {
    platform.connectNetwork(connection, std::move(done));
}

std::string LaunchFailureText(const PlatformServices& platform, const char* notice, const std::string& target,
                              const LaunchResult& result) {
    return FillPlaceholders(platform.translate(notice), {{"%TARGET%", target}, {"%REASON%", result.reason}});
}

bool IsConnection(const std::string& type) { return TrimSpaces(type) == "dun"; }

void Launch(PlatformServices& platform, const std::string& type, const std::string& path, LaunchDone done) {
    const std::string_view kind = TrimSpaces(type);
    if (kind == "fil") {
        LaunchFile(platform, path, std::move(done));
    } else if (IsConnection(type)) {
        LaunchDUN(platform, path, std::move(done));
    } else if (kind == "url") {
        LaunchURL(platform, path, std::move(done));
    } else if (kind == "dir") {
        OpenFolder(platform, path, std::move(done));
    } else {
        LaunchFile(platform, path, std::move(done));
    }
}

}  // namespace quorvanta

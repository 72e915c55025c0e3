// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform.h"

namespace quorvanta {

// The launch operations. None waits for what it starts; each reports through done whether its
// target started. The target is always handed over as one argument, never through a shell.
// A file whose name begins with an address's scheme ("https:", "mailto:") opens as an address.
void LaunchFile(PlatformServices& platform, const std::string& file, LaunchDone done);
void LaunchURL(PlatformServices& platform, const std::string& address, LaunchDone done);
void OpenFolder(PlatformServices& platform, const std::string& path, LaunchDone done);
void LaunchDUN(PlatformServices& platform, const std::string& connection, LaunchDone done);

// The words on a launch that did not start: notice (a template such as kNoticeOpen) in the user's
// language, with the target and why not.
std::string LaunchFailureText(const PlatformServices& platform, const char* notice, const std::string& target,
                              const LaunchResult& result);

// Whether a hotspot of this kind brings up a network connection.
bool IsConnection(const std::string& type);

// Selects the operation by the hotspot's kind: its 3 characters with spaces trimmed, compared
// exactly; anything unknown launches as a file.
void Launch(PlatformServices& platform, const std::string& type, const std::string& path, LaunchDone done);

}  // namespace quorvanta

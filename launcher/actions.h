#pragma once

#include <string>

#include "platform.h"

namespace quorvanta {

// The launch operations. None waits for what it starts, none reports failure; the target is
// always handed over as one argument, never through a shell.
void LaunchFile(PlatformServices& platform, const std::string& file);
void LaunchURL(PlatformServices& platform, const std::string& address);
void OpenFolder(PlatformServices& platform, const std::string& path);
void LaunchDUN(PlatformServices& platform, const std::string& connection);

// Selects the operation by the hotspot's kind: its 3 characters with spaces trimmed, compared
// exactly; anything unknown launches as a file.
void Launch(PlatformServices& platform, const std::string& type, const std::string& path);

}  // namespace quorvanta

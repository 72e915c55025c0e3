// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "launcher_constants.h"
#include "platform.h"

namespace quorvanta {

// Starting the launcher at login, as desktops do it (XDG autostart): a desktop entry in the
// user's autostart folder that starts this launcher's executable.

// Whether the entry is there.
bool StartsAtLogin(const PlatformServices& platform);
// Writes or removes the entry; false when that failed.
bool SetStartAtLogin(PlatformServices& platform, bool start);

// The entry's text for the given executable, with comment for what it is; nullopt for a path
// that desktops could not read from an entry: one that is not UTF-8, holds a control character
// other than tab, line feed and carriage return, or holds "%".
std::optional<std::string> AutostartEntry(const std::string& program, const std::string& comment = kDesktopComment);
// One argument of a desktop entry's Exec key, quoted so that any path reads back as itself.
std::string DesktopExecArgument(const std::string& argument);

}  // namespace quorvanta

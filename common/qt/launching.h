// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "platform.h"

namespace quorvanta {

// Where a launch target lies: a leading "~" stands for the home folder, and a relative path
// is taken from the layout's base folder, the launcher's working folder.
std::string LaunchTargetPath(const std::string& path, const std::string& baseFolder);

// The launches of PlatformServices, each reporting as it promises there. A relative target is
// taken from baseFolder (LaunchTargetPath), where the programs started also start.
void OpenFile(const std::string& path, const std::string& baseFolder, const LaunchDone& done);
void OpenUrl(const std::string& address, const LaunchDone& done);
void OpenFolder(const std::string& path, const std::string& baseFolder, const LaunchDone& done);
// The helper process is a child of helpers while it runs.
void ConnectNetwork(const std::string& name, QObject& helpers, LaunchDone done);
LaunchResult OpenDocument(const std::string& path);
LaunchResult OpenInTextEditor(const std::string& path);
LaunchResult StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                          const std::string& baseFolder);

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvanta {

// A program's command line, as its --help tells it.
struct ProgramUsage {
    const char* name;         // the command as typed
    const char* description;  // a line on what the program is
    bool takesFile = false;   // an optional file argument
    bool offersShow = false;  // --show, for a desktop's shortcut: any start brings the launcher out
};

// What the command line asks for. Read before any window, as the usual tools read it: --help
// and --version are answered on standard output, and a mistake said on standard error, after
// which the program ends with exitStatus.
struct CommandLineRequest {
    std::optional<int> exitStatus;
    std::vector<std::string> files;  // as the bytes they were given in
    // Qt's -platform and -display, which choose the display as QT_QPA_PLATFORM and DISPLAY do.
    std::string platform, display;
};
CommandLineRequest ReadCommandLine(int argc, char** argv, const ProgramUsage& usage);

// Why no window can be shown, in a line, or nothing when the display the program will use
// answers. Asked after the display platform is chosen: Qt would abort on a display it cannot open.
std::optional<std::string> DisplayProblem(const CommandLineRequest& request);

}  // namespace quorvanta

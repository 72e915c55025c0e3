// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_at_login.h"

#include <string_view>

#include "launcher_constants.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

// The length of the UTF-8 sequence at the start of text, 0 when it is not one: overlong forms,
// surrogates and code points past U+10FFFF are refused, as GLib refuses them.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char least = 0x80, most = 0xBF;  // the second byte's range
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < least || byte(1) > most) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// Whether an entry can hold text as a string value: entries are UTF-8, and of the control
// characters only tab, line feed and carriage return have escapes.
bool FitsDesktopEntry(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) return false;
        const unsigned char c = static_cast<unsigned char>(text[0]);
        if (length == 1 && (c < 0x20 || c == 0x7F) && c != '\t' && c != '\n' && c != '\r') return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

bool StartsAtLogin(const PlatformServices& platform) {
    return platform.storage().fileExists(platform.layout().autostartFile);
}

bool SetStartAtLogin(PlatformServices& platform, bool start) {
    const ProgramLayout layout = platform.layout();
    if (!start) return platform.storage().deleteFile(layout.autostartFile);
    // The entry is the user's own: it says what it is in the user's language.
    const std::optional<std::string> entry =
        AutostartEntry(layout.launcherProgram, platform.translate(kDesktopComment));
    return entry && platform.storage().saveFile(layout.autostartFile, *entry);
}

std::optional<std::string> AutostartEntry(const std::string& program, const std::string& comment) {
    // GIO looks for the program an entry names before it turns "%%" back into "%", so it never
    // finds one whose path holds "%"; only a shell named first could run it, and no start of
    // ours goes through a shell.
    if (!FitsDesktopEntry(program) || program.find('%') != std::string::npos) return std::nullopt;
    return std::string("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=") +
           kLauncherTitle + "\n" + "Comment=" + comment + "\n" +
           "Exec=" + DesktopExecArgument(program) + "\n" +
           "Icon=" + kLauncherProgram + "\n" +
           "Terminal=false\n";
}

std::string DesktopExecArgument(const std::string& argument) {
    // Quoting comes first: inside double quotes ", `, $ and \ take a backslash. Then the rules
    // of every string value: a backslash doubles and control characters are escaped. A percent
    // sign is doubled, or it would start a field code.
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        switch (c) {
            case '\\': value += "\\\\"; break;
            case '\n': value += "\\n"; break;
            case '\t': value += "\\t"; break;
            case '\r': value += "\\r"; break;
            case '%': value += "%%"; break;
            default: value += c;
        }
    }
    return value;
}

}  // namespace quorvanta

#include "start_at_login.h"

#include "launcher_constants.h"
#include "storage_constants.h"

namespace quorvanta {

bool StartsAtLogin(const PlatformServices& platform) {
    return platform.fileExists(platform.layout().autostartFile);
}

bool SetStartAtLogin(PlatformServices& platform, bool start) {
    const ProgramLayout layout = platform.layout();
    if (!start) return platform.deleteFile(layout.autostartFile);
    return platform.saveFile(layout.autostartFile, AutostartEntry(layout.launcherProgram));
}

std::string AutostartEntry(const std::string& program) {
    return std::string("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=") +
           kLauncherTitle + "\n" + "Comment=" + kDesktopComment + "\n" +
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

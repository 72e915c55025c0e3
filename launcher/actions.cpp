#include "actions.h"

#include "text.h"

namespace quorvanta {
void LaunchFile(PlatformServices& platform, const std::string& file) { platform.openFile(file); }

void LaunchURL(PlatformServices& platform, const std::string& address) { platform.openUrl(address); }

void OpenFolder(PlatformServices& platform, const std::string& path) { platform.openFolder(path); }

void LaunchDUN(PlatformServices& platform, const std::string& connection) { platform.connectNetwork(connection); }

void Launch(PlatformServices& platform, const std::string& type, const std::string& path) {
    const std::string_view kind = TrimSpaces(type);
    if (kind == "fil") {
        LaunchFile(platform, path);
    } else if (kind == "dun") {
        LaunchDUN(platform, path);
    } else if (kind == "url") {
        LaunchURL(platform, path);
    } else if (kind == "dir") {
        OpenFolder(platform, path);
    } else {
        LaunchFile(platform, path);
    }
}

}  // namespace quorvanta

#include "actions.h"

namespace quorvanta {
namespace {

std::string TrimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void LaunchFile(PlatformServices& platform, const std::string& file) { platform.openFile(file); }

void LaunchURL(PlatformServices& platform, const std::string& address) { platform.openUrl(address); }

void OpenFolder(PlatformServices& platform, const std::string& path) { platform.openFolder(path); }

void LaunchDUN(PlatformServices& platform, const std::string& connection) { platform.connectNetwork(connection); }

void Launch(PlatformServices& platform, const std::string& type, const std::string& path) {
    const std::string kind = TrimSpaces(type);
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

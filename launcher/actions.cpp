#include "actions.h"

#include <utility>

#include "text.h"

namespace quorvanta {

void LaunchFile(PlatformServices& platform, const std::string& file, LaunchDone done) {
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

void Launch(PlatformServices& platform, const std::string& type, const std::string& path, LaunchDone done) {
    const std::string_view kind = TrimSpaces(type);
    if (kind == "fil") {
        LaunchFile(platform, path, std::move(done));
    } else if (kind == "dun") {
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

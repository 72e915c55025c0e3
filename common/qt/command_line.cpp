// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvanta {
namespace {

// The options Qt's own application reads from the same command line; taken and passed over here.
constexpr const char* kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "geometry",
                                           "qwindowgeometry", "qwindowtitle", "qwindowicon", "session",
                                           "display", "name", "style", "stylesheet", "qmljsdebugger"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

std::string Bytes(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

}  // namespace

CommandLineRequest ReadCommandLine(int argc, char** argv, const ProgramUsage& usage) {
    CommandLineRequest request;
    if (argc <= 1) return request;  // the usual start: nothing to read, and no application made for it
    // The parser's texts need an application; this one is gone before the program makes its own,
    // and has a copy of the arguments, which it may shorten.
    std::vector<char*> copied(argv, argv + argc);
    copied.push_back(nullptr);
    int copiedCount = argc;
    QCoreApplication core(copiedCount, copied.data());
    QCoreApplication::setApplicationName(QString::fromLatin1(usage.name));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANTA_VERSION));
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform, as Qt reads it
    parser.setApplicationDescription(QString::fromUtf8(usage.description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Bring out the running launcher, or start it when none runs."));
    if (usage.offersShow) parser.addOption(show);
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    if (usage.takesFile) {
        parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A skin description (.qs) to open."),
                                     QStringLiteral("[file]"));
    }
    const QString command = QString::fromLatin1(usage.name);
    auto mistake = [&](const QString& what) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", usage.name, Bytes(what).c_str(),
                     usage.name);
        request.exitStatus = 1;
        return request;
    };
    if (!parser.parse(QCoreApplication::arguments())) return mistake(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(Bytes(parser.helpText()).c_str(), stdout);
        request.exitStatus = 0;
        return request;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", usage.name, QUORVANTA_VERSION);
        request.exitStatus = 0;
        return request;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > (usage.takesFile ? 1 : 0))
        return mistake(QStringLiteral("unexpected argument '%1'").arg(positional.at(usage.takesFile ? 1 : 0)));
    // Each file as the bytes it was given in, which a name in no encoding keeps.
    std::vector<bool> taken(std::size_t(argc), false);
    for (const QString& file : positional) {
        std::string found = QFile::encodeName(file).toStdString();
        for (int i = 1; i < argc; ++i) {
            if (!taken[std::size_t(i)] && QFile::decodeName(argv[i]) == file) {
                taken[std::size_t(i)] = true;
                found = argv[i];
                break;
            }
        }
        request.files.push_back(std::move(found));
    }
    request.show = usage.offersShow && parser.isSet(show);
    request.platform = Bytes(parser.value(QStringLiteral("platform")));
    request.display = Bytes(parser.value(QStringLiteral("display")));
    return request;
}

namespace {

std::optional<std::string> X11Problem(const std::string& given) {
    const char* variable = std::getenv("DISPLAY");
    const std::string display = !given.empty() ? given : variable ? variable : "";
    if (display.empty()) return "no display: DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "cannot open the display " + display;
    return std::nullopt;
}

std::optional<std::string> WaylandProblem() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::string path = name && *name ? name : "wayland-0";
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr || *runtime == '\0') return "no Wayland display: XDG_RUNTIME_DIR is not set";
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return "cannot open the Wayland display " + path;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered = socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (socket >= 0) ::close(socket);
    if (!answered) return "cannot open the Wayland display " + path;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DisplayProblem(const CommandLineRequest& request) {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platforms = !request.platform.empty() ? request.platform
                                  : chosen && *chosen      ? chosen
                                                           : "xcb";  // Qt's own choice on this system
    std::optional<std::string> first;
    std::size_t from = 0;
    while (from <= platforms.size()) {
        const std::size_t end = std::min(platforms.find(';', from), platforms.size());
        const std::string entry = platforms.substr(from, end - from);
        const std::string name = entry.substr(0, entry.find(':'));
        from = end + 1;
        if (name.find_first_not_of(" \t") == std::string::npos) continue;  // "xcb;" names no second one
        std::optional<std::string> problem;
        if (name == "xcb") {
            problem = X11Problem(request.display);
        } else if (name.starts_with("wayland")) {
            problem = WaylandProblem();
        }
        if (!problem) return std::nullopt;  // one that answers, or one needing no display server
        if (!first) first = problem;
    }
    return first;
}

}  // namespace quorvanta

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

#include "text.h"
#include "text_conversions.h"
#include "translations.h"
#include "x11_window_system.h"

namespace quorvanta {
namespace {

// The options Qt's own application reads from the same command line; taken and passed over here.
constexpr const char* kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "geometry",
                                           "qwindowgeometry", "qwindowtitle", "qwindowicon", "session",
                                           "display", "name", "style", "stylesheet", "qmljsdebugger"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

constexpr const char* kHelpOption = QT_TRANSLATE_NOOP("Quorvanta", "Show this help and exit.");
constexpr const char* kVersionOption = QT_TRANSLATE_NOOP("Quorvanta", "Show the version and exit.");
constexpr const char* kShowOption =
    QT_TRANSLATE_NOOP("Quorvanta", "Bring out the running launcher, or start it when none runs.");
// The editor's file argument, as its --help names it.
constexpr const char* kFileArgument = QT_TRANSLATE_NOOP("Quorvanta", "file");
constexpr const char* kFileArgumentHelp = QT_TRANSLATE_NOOP("Quorvanta", "A skin description (.qs) to open.");
constexpr const char* kUnexpectedArgument = QT_TRANSLATE_NOOP("Quorvanta", "unexpected argument '%ARGUMENT%'");
constexpr const char* kTryHelp = QT_TRANSLATE_NOOP("Quorvanta", "Try '%COMMAND% --help' for more information.");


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
    InstallTranslations();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform, as Qt reads it
    parser.setApplicationDescription(Translated(usage.description));
    // Options of their own rather than Qt's, whose descriptions not every language's Qt catalogue has.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Translated(kHelpOption));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, Translated(kVersionOption));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption show(QStringLiteral("show"),
                                  Translated(kShowOption));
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
        parser.addPositionalArgument(Translated(kFileArgument), Translated(kFileArgumentHelp),
                                     QLatin1Char('[') + Translated(kFileArgument) + QLatin1Char(']'));
    }
    const QString command = QString::fromLatin1(usage.name);
    auto mistake = [&](const QString& what) {
        std::fprintf(stderr, "%s: %s\n%s\n", usage.name, ToLocal(what).c_str(),
                     ToLocal(Translated(kTryHelp).replace(QLatin1String("%COMMAND%"), command)).c_str());
        request.exitStatus = 1;
        return request;
    };
    if (!parser.parse(QCoreApplication::arguments())) return mistake(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(ToLocal(parser.helpText()).c_str(), stdout);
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
        return mistake(Translated(kUnexpectedArgument).replace(QLatin1String("%ARGUMENT%"),
                                                                positional.at(usage.takesFile ? 1 : 0)));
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
    request.platform = ToLocal(parser.value(QStringLiteral("platform")));
    request.display = ToLocal(parser.value(QStringLiteral("display")));
    return request;
}

namespace {

// Why a display cannot be used: a sentence, with the display where it names one (%DISPLAY%).
struct Problem {
    const char* text;
    std::string display;
};

constexpr const char* kNoX11Display =
    QT_TRANSLATE_NOOP("Quorvanta", "no display: DISPLAY is not set; start it in a desktop session.");
constexpr const char* kX11DisplayClosed =
    QT_TRANSLATE_NOOP("Quorvanta", "cannot open the display %DISPLAY%; start it in a desktop session.");
constexpr const char* kNoWaylandDisplay = QT_TRANSLATE_NOOP(
    "Quorvanta", "no Wayland display: XDG_RUNTIME_DIR is not set; start it in a desktop session.");
constexpr const char* kWaylandDisplayClosed =
    QT_TRANSLATE_NOOP("Quorvanta", "cannot open the Wayland display %DISPLAY%; start it in a desktop session.");

std::optional<Problem> X11Problem(const std::string& given) {
    const char* variable = std::getenv("DISPLAY");
    const std::string display = !given.empty() ? given : variable ? variable : "";
    if (display.empty()) return Problem{kNoX11Display, {}};
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return Problem{kX11DisplayClosed, display};
    return std::nullopt;
}

std::optional<Problem> WaylandProblem() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::string path = name && *name ? name : "wayland-0";
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr || *runtime == '\0') return Problem{kNoWaylandDisplay, {}};
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return Problem{kWaylandDisplayClosed, path};
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered = socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (socket >= 0) ::close(socket);
    if (!answered) return Problem{kWaylandDisplayClosed, path};
    return std::nullopt;
}

// The problem in the user's language. No application exists yet, as Qt would abort making one
// on this display; a core application, which needs none, carries the translations meanwhile.
std::string Said(const Problem& problem) {
    int count = 1;
    char name[] = "quorvanta";
    char* arguments[] = {name, nullptr};
    QCoreApplication core(count, arguments);
    InstallTranslations();
    return FillPlaceholder(ToLocal(Translated(problem.text)), "%DISPLAY%", problem.display);
}

}  // namespace

std::optional<std::string> DisplayProblem(const CommandLineRequest& request) {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platforms = !request.platform.empty() ? request.platform
                                  : chosen && *chosen      ? chosen
                                                           : X11WindowSystem::kQtPlatform;  // Qt's own choice on this system
    std::optional<Problem> first;
    std::size_t from = 0;
    while (from <= platforms.size()) {
        const std::size_t end = std::min(platforms.find(';', from), platforms.size());
        const std::string entry = platforms.substr(from, end - from);
        const std::string name = entry.substr(0, entry.find(':'));
        from = end + 1;
        if (name.find_first_not_of(" \t") == std::string::npos) continue;  // "xcb;" names no second one
        std::optional<Problem> problem;
        if (name == X11WindowSystem::kQtPlatform) {
            problem = X11Problem(request.display);
        } else if (name.starts_with("wayland")) {
            problem = WaylandProblem();
        }
        if (!problem) return std::nullopt;  // one that answers, or one needing no display server
        if (!first) first = problem;
    }
    if (!first) return std::nullopt;
    return Said(*first);
}

}  // namespace quorvanta

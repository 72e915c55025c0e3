// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launching.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include "gio_calls.h"
#include "text.h"
#include "text_conversions.h"

namespace quorvanta {
namespace {

// Why a launch did not start, each a sentence that follows "Quorvanta can't open <target>: ".
constexpr const char* kReasonMissing = QT_TRANSLATE_NOOP("Quorvanta", "it does not exist.");
constexpr const char* kReasonNoHandler = QT_TRANSLATE_NOOP("Quorvanta", "no program is set to open it.");
constexpr const char* kReasonNoGio =
    QT_TRANSLATE_NOOP("Quorvanta", "GIO, which opens files with the desktop's programs, could not be loaded.");
constexpr const char* kReasonNoTextEditor = QT_TRANSLATE_NOOP("Quorvanta", "no program is set to open plain text.");
constexpr const char* kReasonNoProgram =
    QT_TRANSLATE_NOOP("Quorvanta", "its desktop entry names no program that can be started.");
// %WHY% is the system's reason.
constexpr const char* kReasonNotStarted = QT_TRANSLATE_NOOP("Quorvanta", "it could not be started: %WHY%.");
constexpr const char* kReasonNotAddress = QT_TRANSLATE_NOOP("Quorvanta", "it is not an address.");
constexpr const char* kReasonNotFolder = QT_TRANSLATE_NOOP("Quorvanta", "it is not a folder.");
constexpr const char* kReasonNoNmcli =
    QT_TRANSLATE_NOOP("Quorvanta", "nmcli, which brings up network connections, could not be started.");
constexpr const char* kReasonNmcliCrashed = QT_TRANSLATE_NOOP("Quorvanta", "nmcli stopped unexpectedly.");
// %WHY% is nmcli's own last line.
constexpr const char* kReasonNmcliSaid = QT_TRANSLATE_NOOP("Quorvanta", "nmcli: %WHY%");
constexpr const char* kReasonNmcliCode = QT_TRANSLATE_NOOP("Quorvanta", "nmcli ended with code %CODE%.");

// Starts a program, detached, in folder. GLib takes the path, the arguments and the folder as bytes.
// why, when given, receives GLib's reason for a failure.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& folder, std::string* why = nullptr) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<gchar*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    GError* error = nullptr;
    const gboolean started =
        g_spawn_async(folder.c_str(), argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error);
    if (error && why) *why = error->message;
    g_clear_error(&error);
    return started;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A marked reason in the user's language, its placeholders filled.
LaunchResult Failed(const char* reason,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> fills = {}) {
    return {false, FillPlaceholders(ToLocal(Translated(reason)), fills)};
}

// GIO says "not supported" when nothing handles an address or a file's type.
LaunchResult GioResult(const GioCalls& gio, gboolean launched, GError* error) {
    if (launched) return {};
    // GIO's own message is in the user's language already.
    LaunchResult result = Failed(kReasonNoHandler);
    if (error && !g_error_matches(error, gio.ioErrorQuark(), G_IO_ERROR_NOT_SUPPORTED))
        result.reason = error->message + std::string(".");
    g_clear_error(&error);
    return result;
}

// With the program the desktop's associations choose, as a file manager opens it; unlike
// xdg-open, GIO tells at once when there is none.
LaunchResult OpenWithHandler(const std::string& uri) {
    const GioCalls* gio = Gio();
    if (!gio) return Failed(kReasonNoGio);
    GError* error = nullptr;
    const gboolean launched = gio->launchDefaultForUri(uri.c_str(), nullptr, &error);
    return GioResult(*gio, launched, error);
}

// nmcli's own last word on the failure, when it gave one.
LaunchResult NmcliFailure(const QByteArray& errors, QProcess::ExitStatus status, int code) {
    if (status == QProcess::CrashExit) return Failed(kReasonNmcliCrashed);
    const QByteArray last = errors.trimmed().split('\n').last().trimmed();
    if (!last.isEmpty()) return Failed(kReasonNmcliSaid, {{"%WHY%", last.toStdString()}});
    return Failed(kReasonNmcliCode, {{"%CODE%", std::to_string(code)}});
}

}  // namespace

std::string LaunchTargetPath(const std::string& path, const std::string& baseFolder) {
    std::string target = path;
    if (target == "~" || target.starts_with("~/")) {
        target.replace(0, 1, QFile::encodeName(QDir::homePath()).toStdString());
    }
    if (target.empty() || target.front() != '/') target = baseFolder + "/" + target;
    return target;
}

void OpenFile(const std::string& path, const std::string& baseFolder, const LaunchDone& done) {
    const std::string target = LaunchTargetPath(path, baseFolder);
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return done(Failed(kReasonMissing));
    const bool isFile = S_ISREG(info.st_mode);
    if (isFile && ::access(target.c_str(), X_OK) == 0) {
        std::string why;
        if (SpawnDetached(target, {}, baseFolder, &why)) return done(LaunchResult());
        return done(Failed(kReasonNotStarted, {{"%WHY%", why}}));
    }
    if (isFile && target.ends_with(".desktop")) {
        // Started as a file manager starts it: the application the entry describes. GIO refuses
        // an entry whose program it cannot find; one without any is ours to refuse.
        const GioCalls* gio = Gio();
        if (!gio) return done(Failed(kReasonNoGio));
        // A desktop application's information is an application's information: no checked cast,
        // whose type lookup would be one more function to load.
        auto* app = reinterpret_cast<GAppInfo*>(gio->desktopAppInfoFromFile(target.c_str()));
        if (app && !gio->commandLine(app)) {
            gio->unref(app);
            app = nullptr;
        }
        if (!app) return done(Failed(kReasonNoProgram));
        GError* error = nullptr;
        const gboolean launched = gio->launch(app, nullptr, nullptr, &error);
        gio->unref(app);
        return done(GioResult(*gio, launched, error));
    }
    done(OpenWithHandler(FileUrl(target).toEncoded().toStdString()));
}

void OpenUrl(const std::string& address, const LaunchDone& done) {
    const QUrl url = QUrl::fromUserInput(FromLocal(address));
    if (!url.isValid() || url.isEmpty()) return done(Failed(kReasonNotAddress));
    if (url.isLocalFile()) {
        const std::string target = QFile::encodeName(url.toLocalFile()).toStdString();
        if (::access(target.c_str(), F_OK) != 0) return done(Failed(kReasonMissing));
        return done(OpenWithHandler(FileUrl(target).toEncoded().toStdString()));
    }
    done(OpenWithHandler(url.toEncoded().toStdString()));
}

void OpenFolder(const std::string& path, const std::string& baseFolder, const LaunchDone& done) {
    const std::string target = LaunchTargetPath(path, baseFolder);
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return done(Failed(kReasonMissing));
    if (!S_ISDIR(info.st_mode)) return done(Failed(kReasonNotFolder));
    done(OpenWithHandler(FileUrl(target).toEncoded().toStdString()));
}

void ConnectNetwork(const std::string& name, QObject& helpers, LaunchDone done) {
    // nmcli ends when the connection is up or has failed; its exit code is the only word on it.
    auto* process = new QProcess(&helpers);
    auto finish = [process, done = std::move(done)](const LaunchResult& result) {
        process->disconnect();
        process->deleteLater();
        done(result);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish(Failed(kReasonNoNmcli));
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, finish](int code, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && code == 0) return finish(LaunchResult());
                         finish(NmcliFailure(process->readAllStandardError(), status, code));
                     });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start("nmcli", {"connection", "up", "id", FromLocal(name)});
}

LaunchResult OpenDocument(const std::string& path) {
    // A missing document cannot be opened, whatever the desktop's handler would say.
    if (!IsRegularFile(path)) return Failed(kReasonMissing);
    return OpenWithHandler(FileUrl(path).toEncoded().toStdString());
}

LaunchResult OpenInTextEditor(const std::string& path) {
    if (!IsRegularFile(path)) return Failed(kReasonMissing);
    // The handler of plain text, whatever type the file's name suggests (".qs" is taken for a
    // query language).
    const GioCalls* gio = Gio();
    if (!gio) return Failed(kReasonNoGio);
    GAppInfo* editor = gio->defaultForType("text/plain", FALSE);
    if (!editor) return Failed(kReasonNoTextEditor);
    GFile* file = gio->fileForPath(path.c_str());
    GList* files = g_list_append(nullptr, file);
    GError* error = nullptr;
    const gboolean opened = gio->launch(editor, files, nullptr, &error);
    g_list_free(files);
    gio->unref(file);
    gio->unref(editor);
    return GioResult(*gio, opened, error);
}

LaunchResult StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                          const std::string& baseFolder) {
    if (::access(path.c_str(), F_OK) != 0) return Failed(kReasonMissing);
    std::string why;
    if (SpawnDetached(path, arguments, baseFolder, &why)) return {};
    return Failed(kReasonNotStarted, {{"%WHY%", why}});
}

}  // namespace quorvanta

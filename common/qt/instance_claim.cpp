// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_claim.h"

#include <sys/file.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QCryptographicHash>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "call_socket.h"
#include "files.h"
#include "text.h"
#include "text_conversions.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

// Where the claim of an instance lives: the user's runtime folder, a name made of the program
// folder and the instance number, without an extension; "" without a runtime folder.
std::string ClaimPath(int number, const std::string& programFolder) {
    // Only a folder of the user's own: in a shared one, such as /tmp, another user could take the
    // claim first and stop every start.
    const std::string place = UserLockFolder();
    if (place.empty()) return {};
    // The folder's bytes: a name that is no valid text must not share its key with another.
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(programFolder, ec);
    const std::string folder = ec ? programFolder : canonical.string();
    const QByteArray key =
        QCryptographicHash::hash(QByteArrayView(folder.data(), qsizetype(folder.size())), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return place + "/" + kLauncherProgram + "-" + key.toStdString() + "-" + std::to_string(number);
}

}  // namespace

struct InstanceClaims::Claim {
    ~Claim() {
        // The socket first: closing it removes it by name, which once the claim is gone may be the
        // next copy's.
        socket.close();
        if (lock >= 0) ::close(lock);  // closing lets the claim go
    }
    int lock = -1;
    CallSocket socket;
};

InstanceClaims::InstanceClaims() = default;

InstanceClaims::~InstanceClaims() = default;

namespace {

// What a start says of its claim on standard error; %NUMBER% is the instance, %WHY% the reason.
constexpr const char* kRunsUnclaimed =
    QT_TRANSLATE_NOOP("Quorvanta", "instance %NUMBER% runs without a claim on a single copy: %WHY%");
constexpr const char* kNoClaimFolder =
    QT_TRANSLATE_NOOP("Quorvanta", "there is no folder for it that only the user can write.");
constexpr const char* kAlreadyRuns =
    QT_TRANSLATE_NOOP("Quorvanta", "instance %NUMBER% already runs in another process; this start ends.");
constexpr const char* kAlreadyRunsCalled = QT_TRANSLATE_NOOP(
    "Quorvanta", "instance %NUMBER% already runs in another process, which was called to the front; this start ends.");
constexpr const char* kAlreadyRunsSilent = QT_TRANSLATE_NOOP(
    "Quorvanta", "instance %NUMBER% already runs in another process, which did not answer the call; this start ends.");

void Say(const char* text, int number, const std::string& why = {}) {
    const std::string line =
        FillPlaceholders(ToLocal(Translated(text)), {{"%NUMBER%", std::to_string(number)}, {"%WHY%", why}});
    std::fprintf(stderr, "%s: %s\n", kLauncherProgram, line.c_str());
}

}  // namespace

bool InstanceClaims::claim(int number, bool call, const std::string& programFolder) {
    if (m_claims.count(number)) return true;
    const std::string path = ClaimPath(number, programFolder);
    // A claim that cannot be made says nothing of another copy: rather run than not.
    auto unclaimed = [number](const std::string& why) {
        Say(kRunsUnclaimed, number, why);
        return true;
    };
    if (path.empty()) return unclaimed(ToLocal(Translated(kNoClaimFolder)));
    auto claim = std::make_unique<Claim>();
    // The lock is the file's flock, which ends with its process however it ends, so whatever a
    // file left behind holds, garbage or nothing, is no claim. Its name sits in the user's own
    // folder; a link put there is not followed.
    const std::string lockFile = path + ".lock";
    claim->lock = OpenLockFile(lockFile);
    if (claim->lock < 0) return unclaimed(lockFile + ": " + std::strerror(errno) + ".");
    if (::flock(claim->lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return unclaimed(lockFile + ": " + std::strerror(errno) + ".");
        // Being called is all the message: the running copy knows what to do.
        Say(!call ? kAlreadyRuns : CallSocketAt(path + ".socket", 2000) ? kAlreadyRunsCalled : kAlreadyRunsSilent,
            number);
        return false;
    }
    // The lock is ours, so a socket left there is a crashed copy's, and is replaced.
    claim->socket.listen(path + ".socket", [this] { this->call(); });
    m_claims[number] = std::move(claim);
    return true;
}

}  // namespace quorvanta

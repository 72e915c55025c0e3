// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "portal_shortcut.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "gio_calls.h"
#include "text.h"
#include "text_conversions.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kShortcuts = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
constexpr const char* kShortcutId = "show-launcher";
// As the desktop's shortcut settings list it.
constexpr const char* kShortcutDescription = QT_TRANSLATE_NOOP("Quorvanta", "Show launcher");

// Shared by every callback below: shown runs on each press, bus is set once connected, and session
// stays empty until CreateSession's answer brings a handle.
struct Offer {
    std::function<void()> shown;
    GDBusConnection* bus = nullptr;
    std::string session;
};

// The path the portal answers a request on, known before the request is made, so that the
// answer cannot come before the program listens for it.
std::string RequestPath(GDBusConnection* bus, const char* token) {
    // The portal names the request path after the caller's unique bus name, without its leading
    // colon and with dots as underscores: ":1.42" gives ".../request/1_42/quorvanta_session".
    std::string sender = Gio()->uniqueName(bus);
    if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
    for (char& c : sender) {
        if (c == '.') c = '_';
    }
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

void Activated(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
               gpointer data) {
    auto* offer = static_cast<Offer*>(data);
    const char* session = nullptr;
    const char* id = nullptr;
    // The session handle and shortcut id are borrowed with "&", so nothing is freed here. Only a
    // press of our id in our own session calls shown.
    g_variant_get_child(parameters, 0, "&o", &session);
    g_variant_get_child(parameters, 1, "&s", &id);
    if (session && id && offer->session == session && std::string(id) == kShortcutId) offer->shown();
}

void Bind(Offer* offer) {
    GVariantBuilder shortcuts;
    // One shortcut, "show-launcher", with its translated description. g_variant_new consumes the
    // builders in the BindShortcuts call.
    g_variant_builder_init(&shortcuts, G_VARIANT_TYPE("a(sa{sv})"));
    GVariantBuilder details;
    g_variant_builder_init(&details, G_VARIANT_TYPE("a{sv}"));
    const QByteArray description = Translated(kShortcutDescription).toUtf8();
    g_variant_builder_add(&details, "{sv}", "description", g_variant_new_string(description.constData()));
    g_variant_builder_add(&shortcuts, "(sa{sv})", kShortcutId, &details);
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string("quorvanta_bind"));
    // Subscribed before BindShortcuts is sent, so a press right after binding still reaches
    // Activated. The call's reply is not waited for.
    Gio()->subscribe(offer->bus, kPortal, kShortcuts, "Activated", kPortalPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                     Activated, offer, nullptr);
    Gio()->call(offer->bus, kPortal, kPortalPath, kShortcuts, "BindShortcuts",
                g_variant_new("(oa(sa{sv})sa{sv})", offer->session.c_str(), &shortcuts, "", &options), nullptr,
                G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
}

void SessionCreated(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                    gpointer data) {
    auto* offer = static_cast<Offer*>(data);
    // The Response subscription stays in place. Once a session is set, later answers are ignored,
    // so Bind runs at most once.
    if (!offer->session.empty()) return;  // answered already
    // Starting at 1 makes an answer that cannot be read count as a refusal; only 0 means the
    // session was made.
    guint32 response = 1;
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &response, &results);
    const char* session = nullptr;
    if (response == 0 && results && g_variant_lookup(results, "session_handle", "&s", &session) && session) {
        offer->session = session;
        Bind(offer);
    }
    // "@a{sv}" handed out its own reference to the results, which is dropped here.
    if (results) g_variant_unref(results);
}

void Connected(GObject*, GAsyncResult* result, gpointer data) {
    auto* offer = static_cast<Offer*>(data);
    offer->bus = Gio()->busGetFinish(result, nullptr);
    // Without a bus, nothing further happens and shown is never called.
    if (!offer->bus) return;
    // Without a sandbox, the portal knows the program by the identity it registers.
    Gio()->call(offer->bus, kPortal, kPortalPath, "org.freedesktop.host.portal.Registry", "Register",
                g_variant_new("(s@a{sv})", kLauncherProgram, g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0)),
                nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    constexpr const char* kToken = "quorvanta_session";
    // Made before CreateSession, on the path that RequestPath predicts from the same token as the
    // handle_token below, so the Response cannot be missed.
    Gio()->subscribe(offer->bus, kPortal, kRequest, "Response", RequestPath(offer->bus, kToken).c_str(), nullptr,
                     G_DBUS_SIGNAL_FLAGS_NONE, SessionCreated, offer, nullptr);
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(kToken));
    g_variant_builder_add(&options, "{sv}", "session_handle_token", g_variant_new_string("quorvanta"));
    Gio()->call(offer->bus, kPortal, kPortalPath, kShortcuts, "CreateSession", g_variant_new("(a{sv})", &options),
                nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
}

// Whether the session has a bus to ask on: GIO would otherwise start one of its own.
bool SessionBusKnown() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An address in the environment is enough. Otherwise the usual socket, $XDG_RUNTIME_DIR/bus,
    // has to exist.
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

}  // namespace

void OfferShowShortcut(std::function<void()> shown) {
    // Without a known bus or without Gio, nothing is offered.
    if (!SessionBusKnown() || !Gio()) return;
    // Lives as long as the program: the portal may call at any time.
    auto* offer = new Offer{std::move(shown), nullptr, {}};
    // Everything after this happens in callbacks, in this order: Connected, then SessionCreated,
    // then Bind, then Activated on each press.
    Gio()->busGet(G_BUS_TYPE_SESSION, nullptr, Connected, offer);
}

}  // namespace quorvanta

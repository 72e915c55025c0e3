// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <cmath>
#include <vector>

#include "files.h"
#include "storage_constants.h"
#include "text.h"

namespace quorvanta {
namespace {

// Platforms alive now, in construction order; the lock-notice handlers use the newest.
std::vector<PlatformServices*> g_platforms;  // alive, the newest last

}  // namespace

PlatformServices::PlatformServices() : PlatformServices(std::make_unique<Storage>()) {}

PlatformServices::PlatformServices(std::unique_ptr<Storage> storage) : m_storage(std::move(storage)) {
    // Fills %FILE% after translating, so each language can place the path where its word order
    // needs.
    m_storage->reportFailuresTo(
        [this](const std::string& path) { messageBox(FillPlaceholder(translate(kMsgNotWritten), "%FILE%", path)); });
    g_platforms.push_back(this);
    // Replaces any handlers set before: notices and their translation go to whichever platform is
    // newest when they occur; with none alive, text stays untranslated and notices are dropped.
    SetLockNotice(
        [](const std::string& text) {
            if (!g_platforms.empty()) g_platforms.back()->showLockNotice(text);
        },
        [](const char* text) { return g_platforms.empty() ? std::string(text) : g_platforms.back()->translate(text); });
}

PlatformServices::~PlatformServices() {
    std::erase(g_platforms, this);
    // Destroying an older platform leaves the handlers pointing at the newest one left; only the
    // last one clears them.
    if (g_platforms.empty()) SetLockNotice(nullptr, nullptr);
}

MenuItem MenuEntry(const std::string& command, const std::string& caption, bool enabled) {
    MenuItem entry;
    entry.command = command;
    entry.caption = caption;
    entry.enabled = enabled;
    return entry;
}

MenuItem MenuCheckEntry(const std::string& command, const std::string& caption, bool checked) {
    // A checkable entry is always enabled.
    MenuItem entry = MenuEntry(command, caption);
    entry.checkable = true;
    entry.checked = checked;
    return entry;
}

MenuItem MenuSeparator() {
    MenuItem entry;
    entry.separator = true;
    return entry;
}

PixelSize PlatformServices::largestMonitorSize() const {
    const ScreenMetrics screen = screenMetrics();
    // Twips divided by twips per pixel, rounded: 28800 twips at 15 per pixel gives 1920.
    return {static_cast<int>(std::lround(screen.width / screen.twipsPerPixelX)),
            static_cast<int>(std::lround(screen.height / screen.twipsPerPixelY))};
}

ProgramLayout PlatformServices::layout() const {
    return ChooseLayout(programFolder(), userFolders());
}

}  // namespace quorvanta

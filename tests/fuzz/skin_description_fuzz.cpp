// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's and the editor's readings of any skin description.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fake_platform.h"
#include "skin_description.h"
#include "storage_constants.h"

namespace {

// Every skin description is there, and holds the bytes given.
class BytesStorage : public quorvanta::Storage {
public:
    // Returns the fuzz bytes for any path, cut at the limit the reader asks for, so an input
    // longer than that limit reaches the reader shortened.
    quorvanta::ProfileText readProfileFile(const std::string&, std::size_t limit) const override {
        return quorvanta::ProfileText(bytes.substr(0, limit));
    }
    // Every path exists, so neither reading stops at a missing file and both always reach the
    // bytes.
    bool fileExists(const std::string&) const override { return true; }
    std::string bytes;
};

class BytesPlatform : public quorvanta::testing::FakePlatform {
public:
    BytesPlatform() : FakePlatform(std::make_unique<BytesStorage>()) {}
    // The cast holds because the constructor handed FakePlatform a BytesStorage, the object
    // storage() then gives back.
    std::string& bytes() { return static_cast<BytesStorage&>(storage()).bytes; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once for all inputs; each call replaces the bytes before either reading.
    static BytesPlatform platform;
    platform.bytes().assign(reinterpret_cast<const char*>(data), size);
    quorvanta::LauncherSkinRead launcher = quorvanta::ReadSkinForLauncher(platform, "skin.qs");
    if (launcher.skin.hotspots.size() > 64) __builtin_trap();
    // Both readings must flag a description as too large exactly when the whole input exceeds
    // kSkinDescriptionLimit.
    const bool tooLarge = size > quorvanta::kSkinDescriptionLimit;
    if ((launcher.error == quorvanta::SkinReadError::tooLarge) != tooLarge) __builtin_trap();
    for (const quorvanta::HotspotEntry& hotspot : launcher.skin.hotspots) {
        if (hotspot.hotspot_type.size() != 3 || hotspot.hotspot_path.size() > 199) __builtin_trap();
    }
    // The same bytes read for the editor, whose hotspot count stays within 40 rather than the
    // launcher's 64.
    quorvanta::EditorSkinRead editor = quorvanta::ReadSkinForEditor(platform, "skin.qs");
    if (editor.hotspots.size() > 40 || editor.tooLarge != tooLarge) __builtin_trap();
    return 0;
}

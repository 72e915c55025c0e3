// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The old skin reader on any file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "old_skin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<quorvanta::OldSkinRecord> records = quorvanta::ReadOldSkin(in, 40);
    if (records.empty() || records.size() > 40) __builtin_trap();
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        // Only the last record may end the list.
        for (const auto& number : records[i].numbers) {
            if (!number) __builtin_trap();
        }
        if (records[i].bitmap.empty()) __builtin_trap();
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace quorvanta {

// The old skin format: records of exactly 410 bytes, text padded with blanks.
inline constexpr std::size_t kOldRecordSize = 410;

// One record with its text fields trimmed of blanks; bytes pass through unchanged.
struct OldSkinRecord {
    std::string bitmap;                          // blank marks the end of the list
    std::array<std::optional<float>, 4> numbers;  // left, top, width, height in pixels; nullopt: not a number
    std::string path;
};

// Splits one record (a short one is padded with blanks, as a read past the end yields).
OldSkinRecord ParseOldSkinRecord(std::string_view record);

// Reads records from the start of in until the list ends: at the first record with a field
// that is not a number (which is how the end of the file shows), after the first record with a
// blank bitmap name, or after limit records. The records are returned as read; the last one
// may be incomplete, as the loop that takes them in decides.
std::vector<OldSkinRecord> ReadOldSkin(std::istream& in, std::size_t limit);

}  // namespace quorvanta

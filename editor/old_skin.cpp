// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "old_skin.h"

#include "numbers.h"
#include "text.h"

namespace quorvanta {
OldSkinRecord ParseOldSkinRecord(std::string_view bytes) {
    // A short read is padded to the full 410 bytes, so every field taken below lies inside the
    // string.
    std::string record(bytes.substr(0, kOldRecordSize));
    record.resize(kOldRecordSize, ' ');
    struct Field {
        std::size_t offset, length;
    };
    // The bitmap name is bytes 0 to 199, then come the numbers at 200-202, 203-205, 206-207 and
    // 208-209, and the path at 210 to 409.
    constexpr Field numbers[] = {{200, 3}, {203, 3}, {206, 2}, {208, 2}};
    OldSkinRecord parsed;
    parsed.bitmap = std::string(TrimSpaces(std::string_view(record).substr(0, 200)));
    for (std::size_t i = 0; i < 4; ++i) {
        parsed.numbers[i] =
            ReadRealNumber(TrimSpaces(std::string_view(record).substr(numbers[i].offset, numbers[i].length)));
    }
    parsed.path = std::string(TrimSpaces(std::string_view(record).substr(210, 200)));
    return parsed;
}

std::vector<OldSkinRecord> ReadOldSkin(std::istream& in, std::size_t limit) {
    std::vector<OldSkinRecord> records;
    std::string buffer(kOldRecordSize, ' ');
    // A limit of 0 yields no records. Once the stream fails, got stays 0 and the record parses
    // from blanks only.
    while (records.size() < limit) {
        std::size_t got = 0;
        if (in) {
            in.read(buffer.data(), std::streamsize(kOldRecordSize));
            got = std::size_t(in.gcount());
        }
        OldSkinRecord record = ParseOldSkinRecord(std::string_view(buffer.data(), got));
        const bool complete = record.numbers[0] && record.numbers[1] && record.numbers[2] && record.numbers[3];
        // The record that ends the list is still pushed before the loop stops.
        const bool last = !complete || record.bitmap.empty();
        records.push_back(std::move(record));
        if (last) break;
    }
    return records;
}

}  // namespace quorvanta

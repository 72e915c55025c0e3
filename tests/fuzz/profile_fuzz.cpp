// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The profile store on any file: reads never fail, and a write is read back as written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "profile_store.h"

namespace {

// Turns fuzz bytes into a name or value the callers could pass: one line, no surrounding blanks.
std::string Clean(std::string_view bytes, bool isKey, std::size_t limit = std::string::npos) {
    std::string text;
    for (char c : bytes) {
        if (c == '\r' || c == '\n' || c == '\0') continue;
        if (isKey && (c == '=' || c == '[' || c == ']')) continue;
        text += c;
    }
    text = text.substr(0, limit);  // cut before trimming, so the cut leaves no trailing blanks
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(0, 1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The file, then a section, key and value, separated by 0x01 bytes.
    const std::size_t a = input.find('\x01');
    const std::size_t b = a == std::string_view::npos ? a : input.find('\x01', a + 1);
    const std::size_t c = b == std::string_view::npos ? b : input.find('\x01', b + 1);
    quorvanta::ProfileText file{std::string(input.substr(0, a))};
    if (c == std::string_view::npos) {
        (void)file.read("Init Skin", "launcher_build");
        return 0;
    }
    const std::string section = Clean(input.substr(a + 1, b - a - 1), true);
    const std::string key = Clean(input.substr(b + 1, c - b - 1), true);
    const std::string value = Clean(input.substr(c + 1), false, quorvanta::kProfileReadLimit);
    if (section.empty() || key.empty()) return 0;
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (quoted) return 0;  // a read takes one pair of quotes off: such a value does not come back as written

    const std::string before = file.bytes();
    file.write(section, key, value);
    if (file.read(section, key) != value) __builtin_trap();
    // Only the line concerned changes: what the write took away lies within one line.
    const std::string& after = file.bytes();
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed = std::string_view(before).substr(prefix, before.size() - prefix - suffix);
    if (removed.find_first_of("\r\n") != std::string_view::npos) __builtin_trap();
    return 0;
}

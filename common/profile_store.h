// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvanta {

// A read yields at most this many bytes; longer values are cut.
inline constexpr std::size_t kProfileReadLimit = 199;

// True when bytes are text of 16 or 32 bits a character (with or without a byte-order mark),
// in which the profile store finds no key and writes none.
bool IsWideText(std::string_view bytes);

// The bytes of one INI-style profile file, read and edited one key at a time.
// Editing changes only the line concerned; every other byte (comments, blank lines,
// spacing, line endings, bytes outside ASCII, a UTF-8 byte-order mark) stays as it was.
// The byte-order mark is no part of the first line.
class ProfileText {
public:
    ProfileText() = default;
    explicit ProfileText(std::string bytes);

    // The value stored under section/key, trimmed of blanks, with one pair of matching
    // quotes removed and cut to kProfileReadLimit; nullopt when the section or key is missing.
    std::optional<std::string> read(std::string_view section, std::string_view key) const;

    // Sets section/key to value, adding the key or the section when missing.
    void write(std::string_view section, std::string_view key, std::string_view value);

    const std::string& bytes() const { return m_bytes; }

private:
    struct SectionStart {
        std::size_t nameBegin;
        std::size_t nameLength;
        std::size_t bodyBegin;
    };

    std::string m_bytes;
    mutable std::vector<SectionStart> m_sections;  // headers in file order, rebuilt after a write
    mutable bool m_indexed = false;
};

// The bytes of the profile file at path, or its first limit bytes, read under its folder's shared
// lock (see FolderLock), so that a write in place is seen either not at all or whole; nullopt when
// missing or unreadable.
std::optional<std::string> ReadProfileBytes(const std::string& path, std::size_t limit = std::string::npos);

// The value of section/key in the file at path; "" when the file, the section or the key is missing.
std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key);

// Writes one key. The file is replaced in one step (written beside it, then renamed; in place
// where its folder takes no new file, see ReplaceFileContent) and the read-modify-write is
// serialised with other processes, so concurrent writers lose nothing and a crash while the file
// is replaced leaves either the old or the new file. Returns false when the file could not be
// written: it is there but unreadable, write-protected or wide text, or the folder refuses it.
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// Applies several edits as one replacement of the file, under the same lock as
// WriteProfileString. With startEmpty the edits start from an empty file instead of the
// current content (a wide-text or unreadable file is then replaced too). The file is left
// untouched when the edits change no byte. Spaces that end the file, the padding a writer killed
// while it rewrote the file in place may have left (see ReplaceFileContent), are no part of the
// content: the first edit that changes it drops them.
bool EditProfileFile(const std::string& path, bool startEmpty, const std::function<void(ProfileText&)>& edit);

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_store.h"

#include <filesystem>

#include "files.h"
#include "text.h"

namespace quorvanta {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Where the text proper begins: a UTF-8 byte-order mark stays in the file but is no part of its
// first line.
std::size_t TextStart(const std::string& bytes) {
    return std::string_view(bytes).substr(0, kUtf8Mark.size()) == kUtf8Mark ? kUtf8Mark.size() : 0;
}

// One line of the file: [begin, end) is its text, [end, next) its line ending (empty on a
// last line without one).
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

// The line that starts at begin (begin < bytes.size()).
Line LineAt(const std::string& bytes, std::size_t begin) {
    std::size_t end = begin;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    if (end == bytes.size()) return {begin, end, end};
    std::size_t next = end + 1;
    if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
    return {begin, end, next};
}

std::string_view TextOf(const std::string& bytes, const Line& line) {
    return std::string_view(bytes.data() + line.begin, line.end - line.begin);
}

// The file's own line ending, taken from its first line; CRLF for a file without one.
std::string_view LineEndingOf(const std::string& bytes) {
    std::size_t at = bytes.find_first_of("\r\n");
    if (at == std::string::npos) return "\r\n";
    if (bytes[at] == '\n') return "\n";
    return (at + 1 < bytes.size() && bytes[at + 1] == '\n') ? std::string_view("\r\n") : "\r";
}

// The section name of a header line "[name]", or nullopt for any other line.
std::optional<std::string_view> SectionNameOf(std::string_view text) {
    std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    std::size_t close = trimmed.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(trimmed.substr(1, close - 1));
}

struct KeyLine {
    std::string_view name;
    std::string_view value;  // trimmed, quotes still on
};

std::optional<KeyLine> KeyLineOf(std::string_view text) {
    std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{TrimBlanks(text.substr(0, eq)), TrimBlanks(text.substr(eq + 1))};
}

bool IsBlankLine(std::string_view text) { return TrimBlanks(text).empty(); }

// The bytes without the padding a writer killed while it rewrote the file in place may have left
// at its end (see ReplaceFileContent): read as blanks, it would otherwise stay with every edit.
std::string WithoutPadding(std::string bytes) {
    while (!bytes.empty() && bytes.back() == kRewritePadding) bytes.pop_back();
    return bytes;
}

// Where a section and a key stand in the file. Only the first section of a name counts, and
// in it only the first key of a name.
struct Location {
    std::optional<Line> lastNonBlank;  // the section's last non-blank line (its header at least)
    std::optional<Line> keyLine;
};

// Looks for key in the section whose body starts at from; stops at the next header.
void FindKey(const std::string& bytes, std::size_t from, std::string_view key, Location& where) {
    for (std::size_t at = from; at < bytes.size();) {
        Line line = LineAt(bytes, at);
        std::string_view text = TextOf(bytes, line);
        if (SectionNameOf(text)) return;
        if (!IsBlankLine(text)) where.lastNonBlank = line;
        if (auto keyLine = KeyLineOf(text); keyLine && EqualsIgnoringCase(keyLine->name, key)) {
            where.keyLine = line;
            return;
        }
        at = line.next;
    }
}

Location Locate(const std::string& bytes, std::string_view section, std::string_view key) {
    Location where;
    for (std::size_t at = TextStart(bytes); at < bytes.size();) {
        Line line = LineAt(bytes, at);
        if (auto name = SectionNameOf(TextOf(bytes, line)); name && EqualsIgnoringCase(*name, section)) {
            where.lastNonBlank = line;
            FindKey(bytes, line.next, key, where);
            return where;
        }
        at = line.next;
    }
    return where;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The value a read yields from a key line.
std::string ValueOf(const std::string& bytes, const Line& keyLine) {
    std::string_view value = Unquote(KeyLineOf(TextOf(bytes, keyLine))->value);
    return std::string(value.substr(0, kProfileReadLimit));
}

}  // namespace

bool IsWideText(std::string_view bytes) {
    if (bytes.size() < 2) return false;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return true;
    // Without a byte-order mark: a NUL byte among the first two, which no 8-bit text has.
    return bytes[0] == '\0' || bytes[1] == '\0';
}

ProfileText::ProfileText(std::string bytes) : m_bytes(std::move(bytes)) {}

std::optional<std::string> ProfileText::read(std::string_view section, std::string_view key) const {
    if (!m_indexed) {
        // Reads outnumber writes by far (a skin is read key by key), so the section headers are
        // found once and each read scans only its own section.
        m_sections.clear();
        for (std::size_t at = TextStart(m_bytes); at < m_bytes.size();) {
            Line line = LineAt(m_bytes, at);
            if (auto name = SectionNameOf(TextOf(m_bytes, line))) {
                m_sections.push_back({static_cast<std::size_t>(name->data() - m_bytes.data()), name->size(), line.next});
            }
            at = line.next;
        }
        m_indexed = true;
    }
    for (const SectionStart& start : m_sections) {
        if (!EqualsIgnoringCase(std::string_view(m_bytes).substr(start.nameBegin, start.nameLength), section)) continue;
        Location where;
        FindKey(m_bytes, start.bodyBegin, key, where);
        if (!where.keyLine) return std::nullopt;
        return ValueOf(m_bytes, *where.keyLine);
    }
    return std::nullopt;
}

void ProfileText::write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view eol = LineEndingOf(m_bytes);
    Location where = Locate(m_bytes, section, key);
    m_indexed = false;

    if (where.keyLine) {
        const Line& line = *where.keyLine;
        KeyLine existing = *KeyLineOf(TextOf(m_bytes, line));
        if (existing.value == value) return;
        std::string replacement = std::string(existing.name) + "=" + std::string(value);
        m_bytes.replace(line.begin, line.end - line.begin, replacement);
        return;
    }

    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (where.lastNonBlank) {
        const Line& after = *where.lastNonBlank;
        std::string insert;
        if (after.next == after.end) insert += eol;  // the last line had no line ending
        insert += keyLine;
        insert += eol;
        m_bytes.insert(after.next, insert);
        return;
    }

    if (m_bytes.size() > TextStart(m_bytes) && m_bytes.back() != '\n' && m_bytes.back() != '\r') {
        m_bytes += eol;
    }
    m_bytes += "[";
    m_bytes += section;
    m_bytes += "]";
    m_bytes += eol;
    m_bytes += keyLine;
    m_bytes += eol;
}

std::optional<std::string> ReadProfileBytes(const std::string& path, std::size_t limit) {
    // A file rewritten in place changes under the writer's exclusive lock; this waits for it.
    FolderLock lock(LockFolderOf(path), LockKind::shared);
    return ReadFileBytes(path, limit);
}

std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key) {
    std::optional<std::string> bytes = ReadProfileBytes(path);
    if (!bytes) return {};
    // One read: scanning up to the section beats indexing every header first.
    Location where = Locate(*bytes, section, key);
    if (!where.keyLine) return {};
    return ValueOf(*bytes, *where.keyLine);
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return EditProfileFile(path, false, [&](ProfileText& text) { text.write(section, key, value); });
}

bool EditProfileFile(const std::string& path, bool startEmpty, const std::function<void(ProfileText&)>& edit) {
    FolderLock lock(LockFolderOf(path));
    std::optional<std::string> current = ReadFileBytes(path);
    std::error_code ec;
    // A file that is there but cannot be read must not be replaced by one holding only the edit,
    // nor a wide-character file get 8-bit lines appended.
    if (!startEmpty && (current ? IsWideText(*current) : std::filesystem::exists(path, ec))) return false;
    const std::string before = current ? WithoutPadding(*current) : std::string();
    ProfileText text(startEmpty ? std::string() : before);
    edit(text);
    if (current && text.bytes() == before) return true;
    return ReplaceFileContent(path, text.bytes());
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a profile-store script (one operation a line, fields separated by TAB) in the current
// folder and prints what each operation gives, so recorded reference cases can be compared byte
// for byte. Usage: profile_script SCRIPT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "files.h"
#include "profile_store.h"

namespace {

using quorvanta::ReadFileBytes;

// The escapes are \\, \t, \n, \r, \s for a space, and \x followed by two hex digits. An unknown
// escape is kept as the backslash plus its character, and a backslash at the very end is kept as
// it is. For example, "a\sb" becomes "a b".
std::string Unescape(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 >= field.size()) {
            out += field[i];
            continue;
        }
        char c = field[++i];
        switch (c) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 's': out += ' '; break;
            case 'x':
                if (i + 2 < field.size()) {
                    // i points at the 'x', so the two digits are at i+1 and i+2. Skipping them
                    // here plus the loop's own ++i lands on the byte after them.
                    out += static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                }
                break;
            default: out += '\\'; out += c;
        }
    }
    return out;
}

// Output stays on one line per value so it can be compared byte for byte. Printable ASCII passes
// through, NUL is written as \0, and other bytes as uppercase \xHH, so 0xE9 is written \xE9.
std::string Escape(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c >= 0x20 && c < 0x7f) {
                    out += static_cast<char>(c);
                } else {
                    // "\xFF" plus its terminating NUL needs 5 bytes, so 8 is enough.
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02X", c);
                    out += hex;
                }
        }
    }
    return out;
}

// getline keeps empty fields in the middle but drops a trailing one, so it is added back here.
// Example: "R\ta\tb\t" gives four fields, the last one empty.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// The file is printed as its size, then one '|' line per piece ending in a line feed, plus any
// last piece without one. Each piece is escaped so CR and LF stay visible.
void Dump(const std::string& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        std::cout << "missing\n";
        return;
    }
    std::cout << bytes->size() << " bytes\n";
    std::size_t begin = 0;
    while (begin < bytes->size()) {
        std::size_t lf = bytes->find('\n', begin);
        std::size_t end = (lf == std::string::npos) ? bytes->size() : lf + 1;
        std::cout << '|' << Escape(bytes->substr(begin, end - begin)) << '\n';
        begin = end;
    }
}

}  // namespace

// Blank lines and '#' lines are echoed unchanged. Every other line is echoed after "> " before its
// result. The operation name is not unescaped, only its arguments. R takes a file, section and
// key, and prints the value's length and the escaped value. W also takes a value and prints ok or
// FAIL. DUMP prints a file. A usage error, an unreadable script or an unknown line exits with 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: profile_script SCRIPT\n";
        return 2;
    }
    // Binary mode does no newline conversion, so a CR before the LF stays at the end of the line's
    // last field.
    std::ifstream script(argv[1], std::ios::binary);
    if (!script) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    std::string line;
    while (std::getline(script, line)) {
        if (line.empty() || line[0] == '#') {
            std::cout << line << '\n';
            continue;
        }
        std::cout << "> " << line << '\n';
        std::vector<std::string> fields = SplitTabs(line);
        for (std::size_t i = 1; i < fields.size(); ++i) fields[i] = Unescape(fields[i]);
        const std::string& op = fields[0];
        if (op == "R" && fields.size() == 4) {
            std::string value = quorvanta::ReadProfileString(fields[1], fields[2], fields[3]);
            std::cout << value.size() << " [" << Escape(value) << "]\n";
        } else if (op == "W" && fields.size() == 5) {
            bool ok = quorvanta::WriteProfileString(fields[1], fields[2], fields[3], fields[4]);
            std::cout << (ok ? "ok" : "FAIL") << '\n';
        } else if (op == "DUMP" && fields.size() == 2) {
            Dump(fields[1]);
        } else {
            std::cerr << "bad script line: " << line << "\n";
            return 2;
        }
    }
    return 0;
}

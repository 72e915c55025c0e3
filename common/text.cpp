// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

namespace quorvanta {
namespace {

// Byte-wise ASCII helpers for the file formats and messages: case folding for comparisons and
// wildcards, trimming of blanks or spaces, doubling of "&" for menu captions, and one-pass
// placeholder filling. Bytes outside ASCII letters are compared and copied unchanged.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// For "a*c" against "abc": 'a' matches; '*' records p=1, n=1; 'c' fails on 'b', so p returns to 2
// and n to 2; 'c' matches 'c'; the pattern is used up, so it matches.
bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    // Greedy matching with one back-tracking point for the last '*'.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string MenuLiteral(std::string_view text) {
    std::string literal;
    // "A&B" becomes "A&&B", which a menu shows as "A&B" without taking B as its key.
    for (const char c : text) literal += c == '&' ? std::string("&&") : std::string(1, c);
    return literal;
}

std::string FillPlaceholder(std::string_view message, std::string_view placeholder, std::string_view value) {
    return FillPlaceholders(message, {{placeholder, value}});
}

std::string FillPlaceholders(std::string_view message,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> fills) {
    // One pass over the message, so that a value (a path, a value from a file) that holds a
    // placeholder's name is never filled in turn.
    std::string filled;
    for (std::size_t at = 0; at < message.size();) {
        bool found = false;
        for (const auto& [placeholder, value] : fills) {
            // An empty placeholder is skipped, since it would match at every position without
            // moving on. When two placeholders both match at a position, the first one listed
            // wins.
            if (!placeholder.empty() && message.substr(at, placeholder.size()) == placeholder) {
                filled += value;
                at += placeholder.size();
                found = true;
                break;
            }
        }
        if (!found) filled += message[at++];
    }
    return filled;
}

}  // namespace quorvanta

// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Marks a text a user reads for the translators' catalogue, which Qt's lupdate gathers from this
// mark; the text itself stays English here and is translated where it is used
// (PlatformServices::translate), always in the context kTextContext. Qt's own definition is the same.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quorvanta {

inline constexpr const char* kTextContext = "Quorvanta";

// Whatever the locale: file and scheme names are judged by their ASCII bytes.
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks are space and tab, the only characters the file formats trim.
std::string_view TrimBlanks(std::string_view text);

// Spaces only, as fixed-width fields are padded.
std::string_view TrimSpaces(std::string_view text);

// Compares without regard to ASCII letter case; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Matches name against a pattern with '*' and '?', ignoring ASCII letter case.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// A message with every placeholder it holds (such as "%FILE%") replaced by its value.
std::string FillPlaceholders(std::string_view message,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> fills);
// Text from a file or a name, to be shown as it is in a menu caption, where "&" marks a key.
std::string MenuLiteral(std::string_view text);

// The same for a message of one placeholder.
std::string FillPlaceholder(std::string_view message, std::string_view placeholder, std::string_view value);

}  // namespace quorvanta

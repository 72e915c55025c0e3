// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvanta {

// Number reading shared by the settings and skin files. A number is decimal text with an
// optional sign and an optional fraction after "."; no blanks, exponents or other marks.
// Anything else, and any value out of range, is a read failure (nullopt).

// Rounded to the nearest whole number, an exact half going to the even neighbour; 16-bit signed.
std::optional<std::int16_t> ReadWholeNumber(std::string_view text);

// A real number in single precision.
std::optional<float> ReadRealNumber(std::string_view text);

// Rounds half to even into 16 bits; nullopt when the result does not fit.
std::optional<std::int16_t> RoundToWhole(double value);

}  // namespace quorvanta

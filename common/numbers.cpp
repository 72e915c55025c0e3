// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "text.h"

namespace quorvanta {
namespace {

std::optional<double> ReadDecimal(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    // The sign is taken off here, because std::from_chars accepts no "+".
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::size_t count = 0, points = 0;
    for (char c : digits) {
        if (IsAsciiDigit(c)) {
            ++count;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    // At least one digit is required, so "" and "." fail, while ".5" and "5." pass this check.
    if (count == 0 || points > 1) return std::nullopt;

    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::fixed);
    // An overflow such as a 400-digit number gives an error code here and so becomes nullopt.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<std::int16_t> RoundToWhole(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Under the default mode, 2.5 gives 2 and 3.5 gives 4.
    double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
    // The range is checked after rounding: 32767.4 fits, but 32767.5 rounds to 32768 and fails.
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> ReadWholeNumber(std::string_view text) {
    std::optional<double> value = ReadDecimal(text);
    if (!value) return std::nullopt;
    return RoundToWhole(*value);
}

std::optional<float> ReadRealNumber(std::string_view text) {
    std::optional<double> value = ReadDecimal(text);
    // Values beyond the float range are refused rather than turned into infinity.
    if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace quorvanta
